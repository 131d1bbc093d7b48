// The category and collocation tables as lists, and a model of how the collocation checks
// judge a phrase, for tests that hold the lexicons against each other and for the
// generated list of proper collocations (docs/collocations.md). A phrase is proper when it
// divides into words of its check's components, in order, whose category texts join into
// the value its collocation table gives; a word may get the text of any table of its
// component, since each table is picked by some tag letter.
#pragma once
#include <array>
#include <functional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "lexicon/word_tables.h"
#include "world/world.h"

namespace quor::lexicon::testing {

using Lookup = std::string_view (*)(World&, std::string_view);

struct CategoryTableInfo {
    std::string_view label;  // component/tag group
    std::span<const Row<LookupText>> rows;
    Lookup lookup;
    HandlerTable<LookupText> WordTables::*table;
};

inline const std::array<CategoryTableInfo, 17> categoryTables{{
    {"subject/n", categorySubjectNRows, lookupCategorySubjectN, &WordTables::categorySubjectN},
    {"subject/v", categorySubjectVRows, lookupCategorySubjectV, &WordTables::categorySubjectV},
    {"subject/r", categorySubjectRRows, lookupCategorySubjectR, &WordTables::categorySubjectR},
    {"subject/a", categorySubjectARows, lookupCategorySubjectA, &WordTables::categorySubjectA},
    {"subject/other", categorySubjectOtherRows, lookupCategorySubjectOther, &WordTables::categorySubjectOther},
    {"object/n", categoryObjectNRows, lookupCategoryObjectN, &WordTables::categoryObjectN},
    {"object/r", categoryObjectRRows, lookupCategoryObjectR, &WordTables::categoryObjectR},
    {"object/other", categoryObjectOtherRows, lookupCategoryObjectOther, &WordTables::categoryObjectOther},
    {"predicate/v", categoryPredicateVRows, lookupCategoryPredicateV, &WordTables::categoryPredicateV},
    {"predicate/a", categoryPredicateARows, lookupCategoryPredicateA, &WordTables::categoryPredicateA},
    {"predicate/other", categoryPredicateOtherRows, lookupCategoryPredicateOther,
     &WordTables::categoryPredicateOther},
    {"attributive/a", categoryAttributiveARows, lookupCategoryAttributiveA, &WordTables::categoryAttributiveA},
    {"attributive/other", categoryAttributiveOtherRows, lookupCategoryAttributiveOther,
     &WordTables::categoryAttributiveOther},
    {"adverbial/d", categoryAdverbialDRows, lookupCategoryAdverbialD, &WordTables::categoryAdverbialD},
    {"adverbial/other", categoryAdverbialOtherRows, lookupCategoryAdverbialOther,
     &WordTables::categoryAdverbialOther},
    {"complement/v-or-a", categoryComplementARows, lookupCategoryComplementA, &WordTables::categoryComplementA},
    {"complement/other", categoryComplementOtherRows, lookupCategoryComplementOther,
     &WordTables::categoryComplementOther},
}};

// Every category text that some category table gives.
inline std::set<std::string_view> categoryVocabulary() {
    std::set<std::string_view> texts;
    for (const auto& table : categoryTables)
        for (const auto& row : table.rows) texts.insert(row.value.text);
    return texts;
}

// Whether a text is a join of texts of the vocabulary.
inline bool joinsTexts(std::string_view text, const std::set<std::string_view>& vocabulary) {
    if (text.empty()) return true;
    for (std::string_view part : vocabulary)
        if (text.starts_with(part) && joinsTexts(text.substr(part.size()), vocabulary)) return true;
    return false;
}

// A phrase of one check kind: words of one component, then words of another.
struct PhraseShape {
    struct Group {
        std::string_view component;
        int minWords;
        int maxWords;
    };
    std::array<Group, 2> groups;
};

// The character boundaries of a GBK text.
inline std::vector<std::size_t> characterEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        at += static_cast<unsigned char>(text[at]) >= 0x81 ? 2 : 1;
        ends.push_back(at);
    }
    return ends;
}

// One word of a phrase as a check sees it: the word, the category table its component
// and tag letter pick, and the category that table gives it.
struct PhraseWord {
    std::string_view word;
    const CategoryTableInfo* table;
    std::string_view category;
};
using PhraseSplit = std::vector<PhraseWord>;

inline std::string_view componentOf(const CategoryTableInfo& table) {
    return table.label.substr(0, table.label.find('/'));
}

inline const LookupText* rowText(const CategoryTableInfo& table, std::string_view word) {
    for (const auto& row : table.rows)
        if (row.key == word) return &row.value;
    return nullptr;
}

// Every division of a phrase into words of its check's components, in order, whose
// category texts join into `value`.
inline std::vector<PhraseSplit> splitsOf(const PhraseShape& shape, std::string_view phrase, std::string_view value) {
    std::vector<PhraseSplit> splits;
    PhraseSplit words;
    std::function<void(std::string_view, std::string_view, std::size_t, int)> divide =
        [&](std::string_view rest, std::string_view wanted, std::size_t group, int count) {
            if (rest.empty()) {
                if (wanted.empty() && group == 1 && count >= shape.groups[1].minWords) splits.push_back(words);
                return;
            }
            for (std::size_t end : characterEnds(rest)) {
                const std::string_view word = rest.substr(0, end);
                for (std::size_t g = group; g < 2; ++g) {
                    if (g != group && count < shape.groups[group].minWords) break;
                    const int counted = g == group ? count + 1 : 1;
                    if (counted > shape.groups[g].maxWords) continue;
                    for (const auto& table : categoryTables) {
                        if (componentOf(table) != shape.groups[g].component) continue;
                        const LookupText* text = rowText(table, word);
                        if (!text || !wanted.starts_with(text->text)) continue;
                        words.push_back({word, &table, text->text});
                        divide(rest.substr(end), wanted.substr(text->text.size()), g, counted);
                        words.pop_back();
                    }
                }
            }
        };
    divide(phrase, value, 0, 0);
    return splits;
}

inline bool canBeProper(const PhraseShape& shape, std::string_view phrase, std::string_view value) {
    return !splitsOf(shape, phrase, value).empty();
}

// The words of a key of each check kind, as the tables list them, and as the checks
// build phrases: a predicate-complements phrase ends with its first complement word.
inline constexpr PhraseShape attrObjShape{{{{"attributive", 1, 2}, {"object", 1, 1}}}};
inline constexpr PhraseShape attrSubjShape{{{{"attributive", 1, 2}, {"subject", 1, 1}}}};
inline constexpr PhraseShape advPredShape{{{{"adverbial", 1, 4}, {"predicate", 1, 1}}}};
inline constexpr PhraseShape predComplKeyShape{{{{"predicate", 1, 2}, {"complement", 1, 3}}}};
inline constexpr PhraseShape predComplBuiltShape{{{{"predicate", 1, 2}, {"complement", 1, 1}}}};
inline constexpr PhraseShape subjPredShape{{{{"subject", 1, 1}, {"predicate", 1, 2}}}};
inline constexpr PhraseShape predObjShape{{{{"predicate", 1, 1}, {"object", 1, 2}}}};

// The six collocation tables, in the order collocation_tables.h lists them.
struct CollocationTableInfo {
    std::string_view kind;
    std::string_view banner;  // the kind as the log's check banners name it
    std::span<const Row<LookupText>> rows;
    Lookup lookup;
    HandlerTable<LookupText> WordTables::*table;
    const PhraseShape* shape;       // the words of its keys
    const PhraseShape* builtShape;  // the words of the phrases the checks build
};

inline const CollocationTableInfo collocationTables[] = {
    {"attributive-object", "定语-宾语", collocationAttrObjRows, lookupCollocationAttrObj,
     &WordTables::collocationAttrObj, &attrObjShape, &attrObjShape},
    {"attributive-subject", "定语-主语", collocationAttrSubjRows, lookupCollocationAttrSubj,
     &WordTables::collocationAttrSubj, &attrSubjShape, &attrSubjShape},
    {"adverbial-predicate", "状语-谓语", collocationAdvPredRows, lookupCollocationAdvPred,
     &WordTables::collocationAdvPred, &advPredShape, &advPredShape},
    {"predicate-complements", "谓语+多补语", collocationPredComplRows, lookupCollocationPredCompl,
     &WordTables::collocationPredCompl, &predComplKeyShape, &predComplBuiltShape},
    {"subject-predicate", "主语-谓语", collocationSubjPredRows, lookupCollocationSubjPred,
     &WordTables::collocationSubjPred, &subjPredShape, &subjPredShape},
    {"predicate-object", "谓语-宾语", collocationPredObjRows, lookupCollocationPredObj,
     &WordTables::collocationPredObj, &predObjShape, &predObjShape},
};

}  // namespace quor::lexicon::testing
