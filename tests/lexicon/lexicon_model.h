// The category tables as a list, and a model of how the collocation checks judge a
// phrase, for tests that hold the lexicons against each other. A phrase is proper when it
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

inline bool canBeProper(World& world, const PhraseShape& shape, std::string_view phrase, std::string_view value) {
    std::function<bool(std::string_view, std::string_view, std::size_t, int)> fits =
        [&](std::string_view rest, std::string_view wanted, std::size_t group, int words) {
            if (rest.empty()) return wanted.empty() && group == 1 && words >= shape.groups[1].minWords;
            for (std::size_t end : characterEnds(rest)) {
                const std::string_view word = rest.substr(0, end);
                for (std::size_t g = group; g < 2; ++g) {
                    if (g != group && words < shape.groups[group].minWords) break;
                    const int count = g == group ? words + 1 : 1;
                    if (count > shape.groups[g].maxWords) continue;
                    for (const auto& table : categoryTables) {
                        if (table.label.substr(0, table.label.find('/')) != shape.groups[g].component) continue;
                        const std::string_view text = table.lookup(world, word);
                        if (text != nullText && wanted.starts_with(text) &&
                            fits(rest.substr(end), wanted.substr(text.size()), g, count))
                            return true;
                    }
                }
            }
            return false;
        };
    return fits(phrase, value, 0, 0);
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

}  // namespace quor::lexicon::testing
