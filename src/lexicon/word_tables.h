// The category, collocation and follow-up tables of a run, and their access operations
// by name: lookups give a category text or an expected class phrase ("NULL" for an
// unknown key); dispatches run a follow-up entry or print "no function0:" and the key.
// Each table registers its rows on its first consultation.
#pragma once
#include <string_view>

#include "lexicon/category_tables.h"
#include "lexicon/collocation_tables.h"
#include "lexicon/follow_up_tables.h"
#include "lexicon/handler_table.h"

namespace quor {
// A declaration is enough here, since the functions below take World by reference. The source file
// includes world/world.h, as it reaches into the members.
struct World;
}

namespace quor::lexicon {

// Default member initializers tie each table to its row set, so a default-constructed WordTables
// needs no setup call. The members are not static: each object has its own tables. To add a table,
// add a member with its rows here and a function that passes its member pointer to lookupIn or
// dispatchIn.
struct WordTables {
    // The member name and the rows name must stay paired: tables of one kind share a type, so a
    // wrong pairing would still compile and only show up as wrong answers.
    HandlerTable<LookupText> categorySubjectN{categorySubjectNRows};
    HandlerTable<LookupText> categorySubjectV{categorySubjectVRows};
    HandlerTable<LookupText> categorySubjectR{categorySubjectRRows};
    HandlerTable<LookupText> categorySubjectA{categorySubjectARows};
    HandlerTable<LookupText> categorySubjectOther{categorySubjectOtherRows};
    // The components are not split alike: the subject has five tables, object and predicate three
    // each, and the remaining three components two each. A letter without a table of its own has
    // no function either.
    HandlerTable<LookupText> categoryObjectN{categoryObjectNRows};
    HandlerTable<LookupText> categoryObjectR{categoryObjectRRows};
    HandlerTable<LookupText> categoryObjectOther{categoryObjectOtherRows};
    HandlerTable<LookupText> categoryPredicateV{categoryPredicateVRows};
    HandlerTable<LookupText> categoryPredicateA{categoryPredicateARows};
    HandlerTable<LookupText> categoryPredicateOther{categoryPredicateOtherRows};
    HandlerTable<LookupText> categoryAttributiveA{categoryAttributiveARows};
    HandlerTable<LookupText> categoryAttributiveOther{categoryAttributiveOtherRows};
    HandlerTable<LookupText> categoryAdverbialD{categoryAdverbialDRows};
    HandlerTable<LookupText> categoryAdverbialOther{categoryAdverbialOtherRows};
    HandlerTable<LookupText> categoryComplementA{categoryComplementARows};
    HandlerTable<LookupText> categoryComplementOther{categoryComplementOtherRows};

    // Six tables, one for each pair of components checked, each giving text and changing nothing
    // in world.followUp.
    HandlerTable<LookupText> collocationAttrObj{collocationAttrObjRows};
    HandlerTable<LookupText> collocationAttrSubj{collocationAttrSubjRows};
    HandlerTable<LookupText> collocationAdvPred{collocationAdvPredRows};
    HandlerTable<LookupText> collocationPredCompl{collocationPredComplRows};
    HandlerTable<LookupText> collocationSubjPred{collocationSubjPredRows};
    HandlerTable<LookupText> collocationPredObj{collocationPredObjRows};

    // From here on the entries are actions, not texts. Of the six collocation pairs, AdvPred and
    // PredCompl have both an untagged and a tagged table, PredObj only this untagged one, and
    // SubjPred has none.
    HandlerTable<FollowUp> followUpPredObj{followUpPredObjRows};
    HandlerTable<FollowUp> followUpPredCompl{followUpPredComplRows};
    HandlerTable<FollowUp> followUpAdvPred{followUpAdvPredRows};
    // AttrObj and AttrSubj have follow-ups only in tagged form, so an untagged phrase of these
    // pairs has no table to go to.
    HandlerTable<FollowUp> taggedFollowUpAttrObj{taggedFollowUpAttrObjRows};
    HandlerTable<FollowUp> taggedFollowUpAttrSubj{taggedFollowUpAttrSubjRows};
    HandlerTable<FollowUp> taggedFollowUpAdvPred{taggedFollowUpAdvPredRows};
    HandlerTable<FollowUp> taggedFollowUpPredCompl{taggedFollowUpPredComplRows};
    HandlerTable<FollowUp> personSelector{personSelectorRows};
};

// Category of a word, by component and the first letter of its tag.
std::string_view lookupCategorySubjectN(World& world, std::string_view word);
// The tag is not a parameter: the caller reads its first letter and chooses the function, and
// nothing here checks that the choice suits the word.
std::string_view lookupCategorySubjectV(World& world, std::string_view word);
std::string_view lookupCategorySubjectR(World& world, std::string_view word);
std::string_view lookupCategorySubjectA(World& world, std::string_view word);
// The "NULL" given for an unknown key is a text of four characters, so a caller has to compare
// with it; testing the result for emptiness would take a miss for a category.
std::string_view lookupCategorySubjectOther(World& world, std::string_view word);
std::string_view lookupCategoryObjectN(World& world, std::string_view word);
std::string_view lookupCategoryObjectR(World& world, std::string_view word);
std::string_view lookupCategoryObjectOther(World& world, std::string_view word);
std::string_view lookupCategoryPredicateV(World& world, std::string_view word);
std::string_view lookupCategoryPredicateA(World& world, std::string_view word);
std::string_view lookupCategoryPredicateOther(World& world, std::string_view word);
std::string_view lookupCategoryAttributiveA(World& world, std::string_view word);
std::string_view lookupCategoryAttributiveOther(World& world, std::string_view word);
std::string_view lookupCategoryAdverbialD(World& world, std::string_view word);
std::string_view lookupCategoryAdverbialOther(World& world, std::string_view word);
std::string_view lookupCategoryComplementA(World& world, std::string_view word);
std::string_view lookupCategoryComplementOther(World& world, std::string_view word);

// Expected class phrase of a phrase, per check kind.
std::string_view lookupCollocationAttrObj(World& world, std::string_view phrase);
// A function answers for its own pair only. The same phrase may be known to one table and unknown
// to another, so a miss here says nothing about the other pairs.
std::string_view lookupCollocationAttrSubj(World& world, std::string_view phrase);
std::string_view lookupCollocationAdvPred(World& world, std::string_view phrase);
std::string_view lookupCollocationPredCompl(World& world, std::string_view phrase);
std::string_view lookupCollocationSubjPred(World& world, std::string_view phrase);
std::string_view lookupCollocationPredObj(World& world, std::string_view phrase);

// Follow-ups of a proper collocation, and the person selector.
void dispatchFollowUpPredObj(World& world, std::string_view phrase);
// Nothing is returned, so the caller cannot tell from the call whether an entry ran; a miss shows
// only in the printed line.
void dispatchFollowUpPredCompl(World& world, std::string_view phrase);
void dispatchFollowUpAdvPred(World& world, std::string_view phrase);
void dispatchTaggedFollowUpAttrObj(World& world, std::string_view taggedPhrase);
void dispatchTaggedFollowUpAttrSubj(World& world, std::string_view taggedPhrase);
// Works on a separate table from dispatchFollowUpAdvPred. Neither calls the other, so a caller
// that wants both effects makes both calls, each with its own form of key.
void dispatchTaggedFollowUpAdvPred(World& world, std::string_view taggedPhrase);
void dispatchTaggedFollowUpPredCompl(World& world, std::string_view taggedPhrase);
// Takes a single word where the other dispatches take a phrase.
void dispatchPersonSelector(World& world, std::string_view word);

}  // namespace quor::lexicon
