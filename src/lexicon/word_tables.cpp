/*
 * Routes a key to one table of the World's wordTables and either returns the text found or carries
 * out the entry found. Each public function names its table as a pointer to member and hands it to
 * lookupIn or dispatchIn, which apply that pointer to the World they are given. A lookup passes
 * text back to its caller, while a dispatch returns nothing and acts through perform, on the
 * console or on world.followUp. No state is kept here between calls, so whatever lasts lies in the
 * World.
 */
#include "lexicon/word_tables.h"

#include "world/world.h"

namespace quor::lexicon {
namespace {

using TextTable = HandlerTable<LookupText> WordTables::*;
using FollowUpTable = HandlerTable<FollowUp> WordTables::*;

// The member pointer picks the table and the World supplies the object, so one body serves every
// text table. World is taken non-const because a table registers its rows when first consulted,
// which changes it. The result is a view and owns no text: a caller that keeps it must make sure
// the text behind it lives as long.
std::string_view lookupIn(World& world, TextTable table, std::string_view key) {
    return lookup(world.wordTables.*table, world.os.console, key);
}

// Carries out one table entry. Which fields of the entry count depends on its kind, so a row has
// to fill the ones its case reads. There is no default case: a kind added to the enum does nothing
// until it gets a case here.
void perform(World& world, const FollowUp& followUp) {
    switch (followUp.kind) {
        case FollowUp::Kind::nothing:
            break;
        case FollowUp::Kind::testLine:
            world.os.console.writeLine(followUp.line);
            break;
        case FollowUp::Kind::setFlag:
            // The entry's flag is itself a pointer to a member of world.followUp, so a new flag
            // needs a new row and no new case. It must point to a member, as applying a null one
            // is undefined.
            world.followUp.*followUp.flag = followUp.value;
            break;
        case FollowUp::Kind::moveLeftHand:
            // For this kind value is the x coordinate. Both coordinates are set outright, not
            // added: an entry with value 3 and y 5 moves a hand at (10, 10) to (3, 5).
            world.followUp.leftHandPos.x = followUp.value;
            world.followUp.leftHandPos.y = followUp.y;
            break;
    }
}

// The lambda lends perform the World, which a table entry does not carry. It holds the World by
// reference, so it must not outlive this call's World.
void dispatchIn(World& world, FollowUpTable table, std::string_view key) {
    dispatch(world.wordTables.*table, world.os.console, key,
             [&world](const FollowUp& followUp) { perform(world, followUp); });
}

}  // namespace

std::string_view lookupCategorySubjectN(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categorySubjectN, word);
}
std::string_view lookupCategorySubjectV(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categorySubjectV, word);
}
std::string_view lookupCategorySubjectR(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categorySubjectR, word);
}
std::string_view lookupCategorySubjectA(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categorySubjectA, word);
}
// Plain lookup in a table of its own, not a fallback: a word missing from one of the other subject
// tables is not tried here unless the caller does so.
std::string_view lookupCategorySubjectOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categorySubjectOther, word);
}
std::string_view lookupCategoryObjectN(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryObjectN, word);
}
std::string_view lookupCategoryObjectR(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryObjectR, word);
}
std::string_view lookupCategoryObjectOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryObjectOther, word);
}
std::string_view lookupCategoryPredicateV(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryPredicateV, word);
}
std::string_view lookupCategoryPredicateA(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryPredicateA, word);
}
std::string_view lookupCategoryPredicateOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryPredicateOther, word);
}
std::string_view lookupCategoryAttributiveA(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryAttributiveA, word);
}
std::string_view lookupCategoryAttributiveOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryAttributiveOther, word);
}
std::string_view lookupCategoryAdverbialD(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryAdverbialD, word);
}
std::string_view lookupCategoryAdverbialOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryAdverbialOther, word);
}
std::string_view lookupCategoryComplementA(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryComplementA, word);
}
std::string_view lookupCategoryComplementOther(World& w, std::string_view word) {
    return lookupIn(w, &WordTables::categoryComplementOther, word);
}

// The phrase is passed on as given, with no trimming or joining, so the caller must build it in
// the form the rows use as keys.
std::string_view lookupCollocationAttrObj(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationAttrObj, phrase);
}
std::string_view lookupCollocationAttrSubj(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationAttrSubj, phrase);
}
std::string_view lookupCollocationAdvPred(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationAdvPred, phrase);
}
std::string_view lookupCollocationPredCompl(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationPredCompl, phrase);
}
std::string_view lookupCollocationSubjPred(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationSubjPred, phrase);
}
std::string_view lookupCollocationPredObj(World& w, std::string_view phrase) {
    return lookupIn(w, &WordTables::collocationPredObj, phrase);
}

void dispatchFollowUpPredObj(World& w, std::string_view phrase) {
    dispatchIn(w, &WordTables::followUpPredObj, phrase);
}
void dispatchFollowUpPredCompl(World& w, std::string_view phrase) {
    dispatchIn(w, &WordTables::followUpPredCompl, phrase);
}
void dispatchFollowUpAdvPred(World& w, std::string_view phrase) {
    dispatchIn(w, &WordTables::followUpAdvPred, phrase);
}
// Same path as the untagged dispatches; only the table and the form of key it expects differ.
void dispatchTaggedFollowUpAttrObj(World& w, std::string_view tagged) {
    dispatchIn(w, &WordTables::taggedFollowUpAttrObj, tagged);
}
void dispatchTaggedFollowUpAttrSubj(World& w, std::string_view tagged) {
    dispatchIn(w, &WordTables::taggedFollowUpAttrSubj, tagged);
}
void dispatchTaggedFollowUpAdvPred(World& w, std::string_view tagged) {
    dispatchIn(w, &WordTables::taggedFollowUpAdvPred, tagged);
}
void dispatchTaggedFollowUpPredCompl(World& w, std::string_view tagged) {
    dispatchIn(w, &WordTables::taggedFollowUpPredCompl, tagged);
}
// Selector entries are follow-ups too and run through perform, so they can have any of its
// effects.
void dispatchPersonSelector(World& w, std::string_view word) {
    dispatchIn(w, &WordTables::personSelector, word);
}

}  // namespace quor::lexicon
