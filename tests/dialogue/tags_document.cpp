#include "tags_document.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/word_actions.h"
#include "analysis/word_classification.h"
#include "dialogue/acting.h"
#include "dialogue/completion_routes.h"
#include "intake/pos_tags.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "support/generated_doc.h"
#include "world/intake_state.h"

namespace quor::dialogue::testing {
namespace {

using intake::Component;
using intake::posTagList;

// A tag that no table or route names, standing for a letter's tags outside the list.
std::string unlistedTag(char letter) { return std::string(1, letter) + "?"; }
// A first letter that no route names: each component's route for any other letter.
constexpr std::string_view anyOtherLetter = "";

using quor::testing::joined;


bool listed(std::string_view tag) { return std::find(posTagList.begin(), posTagList.end(), tag) != posTagList.end(); }

std::string letterOf(std::string_view tag) { return std::string(tag.substr(0, 1)); }

// The first letters of the listed tags, in the order the list first has them.
std::vector<std::string> listedLetters() {
    std::vector<std::string> letters;
    for (std::string_view tag : posTagList)
        if (std::find(letters.begin(), letters.end(), letterOf(tag)) == letters.end()) letters.push_back(letterOf(tag));
    return letters;
}

// The word action.

std::optional<std::string_view> wordActionTable(std::string_view tag) {
    const auto table = analysis::routeByPosTag(letterOf(tag), tag);
    if (!table) return std::nullopt;
    return lexicon::senseTableTags[static_cast<std::size_t>(*table)];
}

std::size_t keysOf(lexicon::SenseTables& tables, std::string_view tableTag) {
    return tables.of(*lexicon::findSenseTable(tableTag)).size();
}

// "the table of T (N keys)"; an empty table says what its tokens print.
std::string tableText(lexicon::SenseTables& tables, std::string_view tableTag) {
    const std::size_t keys = keysOf(tables, tableTag);
    const std::string table = "the table of " + code(tableTag);
    if (keys == 0) return table + ", which holds no key (so every token prints \"no function0:\")";
    return table + " (" + std::to_string(keys) + (keys == 1 ? " key)" : " keys)");
}

std::string wordActionText(lexicon::SenseTables& tables, std::string_view tag) {
    const auto table = wordActionTable(tag);
    if (!table) return "none: nothing is sent, nothing printed";
    std::string text = tableText(tables, *table);
    if (tag == analysis::measureTag)
        text += "; then the numeral value becomes " + std::to_string(analysis::measureCount) + ", whatever the key did";
    return text;
}

// The category tables.

struct CategoryTableName {
    analysis::CategoryLookup lookup;
    std::string_view name;  // as docs/collocations.md names the table of its component
};

const std::array<CategoryTableName, 17> categoryTableNames{{
    {&lexicon::lookupCategorySubjectN, "tag n"},
    {&lexicon::lookupCategorySubjectV, "tag v"},
    {&lexicon::lookupCategorySubjectR, "tag r"},
    {&lexicon::lookupCategorySubjectA, "tag a"},
    {&lexicon::lookupCategorySubjectOther, "other tags"},
    {&lexicon::lookupCategoryObjectN, "tag n"},
    {&lexicon::lookupCategoryObjectR, "tag r"},
    {&lexicon::lookupCategoryObjectOther, "other tags"},
    {&lexicon::lookupCategoryPredicateV, "tag v"},
    {&lexicon::lookupCategoryPredicateA, "tag a"},
    {&lexicon::lookupCategoryPredicateOther, "other tags"},
    {&lexicon::lookupCategoryAttributiveA, "tag a"},
    {&lexicon::lookupCategoryAttributiveOther, "other tags"},
    {&lexicon::lookupCategoryAdverbialD, "tag d"},
    {&lexicon::lookupCategoryAdverbialOther, "other tags"},
    {&lexicon::lookupCategoryComplementA, "tag v or a"},
    {&lexicon::lookupCategoryComplementOther, "other tags"},
}};

// In the order of the sense digits' component codes.
constexpr std::array<std::pair<int, std::string_view>, 6> components{{
    {Component::subject, "subject"},
    {Component::predicate, "predicate"},
    {Component::object, "object"},
    {Component::attributive, "attributive"},
    {Component::adverbial, "adverbial"},
    {Component::complement, "complement"},
}};

std::string categoryTableText(int component, std::string_view letter) {
    const analysis::CategoryLookup lookup = analysis::categoryLookupOf(component, letter);
    for (const CategoryTableName& t : categoryTableNames)
        if (t.lookup == lookup) return std::string(t.name);
    throw std::logic_error("a component consults a category table that tests/dialogue/tags_doc.cpp does not name");
}

std::vector<std::string> categoryRow(std::string_view letter) {
    std::vector<std::string> row;
    for (const auto& [component, name] : components) row.push_back(categoryTableText(component, letter));
    return row;
}

// The letters to show: those of the listed tags, then any other that some component tells
// apart from a letter no route names.
std::vector<std::string> categoryLetters() {
    std::vector<std::string> letters = listedLetters();
    const std::vector<std::string> otherRow = categoryRow(anyOtherLetter);
    for (char c = 'A'; c <= 'z'; ++c) {
        const std::string letter(1, c);
        if (std::isalpha(static_cast<unsigned char>(c)) &&
            std::find(letters.begin(), letters.end(), letter) == letters.end() && categoryRow(letter) != otherRow)
            letters.push_back(letter);
    }
    return letters;
}

// The acting.

constexpr std::array<std::pair<ActedComponent, std::string_view>, 5> actedComponents{{
    {ActedComponent::predicate, "predicate"},
    {ActedComponent::adverbial, "adverbial"},
    {ActedComponent::complement, "complement"},
    {ActedComponent::subject, "subject"},
    {ActedComponent::object, "object"},
}};
constexpr int actedItems = 8;

std::string itemsText(int from, int to) {
    if (from == to) return "word " + std::to_string(from);
    return "words " + std::to_string(from) + "-" + std::to_string(to);
}

// Where the acting sends a word of this tag: "" when nowhere.
std::string actingText(std::string_view tag) {
    const std::string letter = letterOf(tag);
    std::vector<std::string> tables;  // in the order first met
    std::vector<std::vector<std::string>> parts;
    std::size_t routed = 0;
    for (const auto& [component, name] : actedComponents) {
        std::optional<std::string_view> runTable;
        int runFrom = 0;
        const auto close = [&](int runTo) {
            if (!runTable) return;
            const std::size_t i = static_cast<std::size_t>(
                std::find(tables.begin(), tables.end(), std::string(*runTable)) - tables.begin());
            if (i == tables.size()) {
                tables.emplace_back(*runTable);
                parts.emplace_back();
            }
            parts[i].push_back(itemsText(runFrom, runTo) + " of the " + std::string(name));
        };
        for (int k = 1; k <= actedItems; ++k) {
            const auto table = actingRoute(component, k, letter, tag);
            routed += table.has_value();
            if (table == runTable) continue;
            close(k - 1);
            runTable = table;
            runFrom = k;
        }
        close(actedItems);
    }
    if (routed == 0) return "";
    if (tables.size() == 1 && routed == actedComponents.size() * actedItems) {
        std::vector<std::string> names;
        for (const auto& [component, name] : actedComponents) names.emplace_back(name);
        return itemsText(1, actedItems) + " of the " + joined(names) + ", to the table of " + code(tables[0]);
    }
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < tables.size(); ++i) texts.push_back(joined(parts[i]) + ", to the table of " + code(tables[i]));
    return joined(texts, "; ", "; ");
}

// The completion.

std::vector<std::string> codes(const TagList& tags) {
    std::vector<std::string> texts;
    for (std::string_view tag : tags) texts.push_back(code(tag));
    return texts;
}

std::string completionRouteText(const CompletionRoute& route) {
    std::string text = "- " + completionWordText(route) + ": " + joined(codes(route.tags), ", ", " or ");
    if (route.actedOnly.begin() != route.actedOnly.end())
        text += " (" + joined(codes(route.actedOnly), ", ", " and ") + " only in sentence types 4 to 7)";
    return text + ";\n";
}

std::string completionText() {
    std::string text;
    for (const CompletionRoute& route : completionRoutes) text += completionRouteText(route);
    return text;
}

// The words that the completion sends to the table of a tag: "" when none.
std::string completionWordsOf(std::string_view tag) {
    std::vector<std::string> words;
    for (const CompletionRoute& route : completionRoutes)
        if (route.tags.contains(tag)) words.push_back(completionWordText(route));
    return joined(words, "; ", "; and ");
}

// The document.

std::string tagTable(lexicon::SenseTables& tables) {
    std::ostringstream out;
    out << "| # | tag | first letter | word action: the sense table a token goes to | the acting sends |\n"
           "|---|---|---|---|---|\n";
    for (std::size_t i = 0; i < posTagList.size(); ++i) {
        const std::string_view tag = posTagList[i];
        const std::string acting = actingText(tag);
        out << "| " << i + 1 << " | " << code(tag) << " | " << code(letterOf(tag)) << " | " << wordActionText(tables, tag)
            << " | " << (acting.empty() ? "nothing" : acting) << " |\n";
    }
    return out.str();
}

std::string letterTable() {
    std::ostringstream out;
    out << "| first letter | listed tags |";
    for (const auto& [component, name] : components) out << " " << name << " |";
    out << "\n|---|---|";
    for (std::size_t i = 0; i < components.size(); ++i) out << "---|";
    out << "\n";
    const auto row = [&](std::string_view shown, std::string_view tags, std::string_view letter) {
        out << "| " << shown << " | " << tags << " |";
        for (const std::string& cell : categoryRow(letter)) out << " " << cell << " |";
        out << "\n";
    };
    for (const std::string& letter : categoryLetters()) {
        std::vector<std::string> tags;
        for (std::string_view tag : posTagList)
            if (letterOf(tag) == letter) tags.push_back(code(tag));
        row(code(letter), tags.empty() ? "none" : joined(tags, ", ", ", "), letter);
    }
    row("any other", "none", anyOtherLetter);
    return out.str();
}

// The tables of tags outside the list, and whether a token of such a tag reaches one.
std::string unlistedTablesText(lexicon::SenseTables& tables) {
    std::vector<std::string> texts;
    for (std::string_view tag : lexicon::senseTableTags) {
        if (listed(tag)) continue;
        std::string text = tableText(tables, tag) + (wordActionTable(tag) ? ", which a token of that tag reaches"
                                                                         : ", which no token reaches in the word action");
        if (const std::string words = completionWordsOf(tag); !words.empty())
            text += "; the completion sends it " + words;
        texts.push_back(text);
    }
    if (texts.empty()) return "No sense table has a tag outside the list.";
    return "The sense tables of tags outside the list: " + joined(texts, "; ", "; ") + ".";
}

// What a word of this first letter sends where it has no route: "" when nothing.
std::string unroutedText(const std::string& letter) {
    const UnroutedFallback& fallback = unroutedVerbFallback;
    if (letter != fallback.tagLetter) return "";
    const auto named = std::find_if(actedComponents.begin(), actedComponents.end(),
                                    [&](const auto& c) { return c.first == fallback.component; });
    return "in a later sentence, in the place of " + itemsText(fallback.item, fallback.item) + " of the " +
           std::string(named->second) + ", the sentence's last token when it is tagged " + code(fallback.lastTokenTag) +
           ", to the table of " + code(fallback.table);
}

// Where the acting sends a tag outside the list, by its first letter.
std::string unlistedActingText() {
    std::vector<std::string> texts;
    for (char c = 'A'; c <= 'z'; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(c))) continue;
        if (wordActionTable(unlistedTag(c)))
            throw std::logic_error("the word action sends a tag outside the list to a table");
        std::vector<std::string> parts;
        for (const std::string& part : {actingText(unlistedTag(c)), unroutedText(std::string(1, c))})
            if (!part.empty()) parts.push_back(part);
        if (!parts.empty()) texts.push_back("- first letter " + code(std::string(1, c)) + ": " + joined(parts, "; ", "; ") + ";\n");
    }
    std::string text = "The acting sends such a word only by its first letter:\n\n";
    for (const std::string& t : texts) text += t;
    return text + "- any other first letter: nothing.\n";
}

}  // namespace

// Appended, not a literal + std::string: GCC 12 warns of a false overlap there (-Wrestrict)
// in an optimised build.
std::string code(std::string_view text) { return std::string("`").append(text).append("`"); }

std::string completionWordText(const CompletionRoute& route) {
    std::string text(route.what);
    if (!route.as.empty()) text.append(", as ").append(route.as);
    return text;
}

std::string tagsDocument() {
    lexicon::SenseTables tables;
    std::ostringstream out;
    out << "# Part-of-speech tags\n\n"
           "Generated by `tests/dialogue/tags_doc.cpp` from the program's own tables: the list of tags\n"
           "(`src/intake/pos_tags.h`), the routes of the word action (`src/analysis/word_actions.cpp`), the\n"
           "category tables that the word classification picks (`src/analysis/word_classification.cpp`),\n"
           "the routes of the acting (`src/dialogue/acting.cpp`) and of the completion\n"
           "(`src/dialogue/completion_routes.h`) and the sense tables (`src/lexicon/`): do not edit it.\n"
           "After a change to them, `"
        << tagsDocRegenerate
        << "`\n"
           "writes it again; until then the test `dialogue.tags-doc` fails.\n\n"
           "A token's tag is what stands between its eight sense digits and its `$`: `v` in\n"
           "`拿_ss00200400v$`. quor lists "
        << posTagList.size()
        << " tags, below in their order, and compares a token's tag with them\n"
           "byte for byte; a tag outside the list is no error (see \"A tag outside the list\"). A tag\n"
           "does not end a sentence or set its type: the counts file cuts the text into sentences, and\n"
           "digits 5 and 6 of the tokens give the dialogue kind and the sentence type.\n\n"
           "What the tag decides:\n"
           "- the word action: as each token is read, its sense key (the token without `$`) is sent to\n"
           "  the sense table of its tag, found in the group of the tag's first letter; a key that the\n"
           "  table lacks prints \"no function0:\" and the key. `docs/senses.md` lists the keys of every\n"
           "  table and what each does;\n"
           "- the category: for each component that the token fills (by its digits 2 to 4), the first\n"
           "  letter of its tag picks the category table of that component that gives the word its\n"
           "  category (\"Categories by first letter\"); `docs/collocations.md` lists the categories of\n"
           "  the proper phrases and their words;\n"
           "- the acting: a faultless statement, command or exclamation with a subject sends the words\n"
           "  of five components again, word 1 to 8 of each, to the sense table its route gives;\n"
           "- the completion: a one-word or phrase sentence of a virtual dialogue sends some of its\n"
           "  words again, to the sense table of their tag when their route takes it (\"The completion\n"
           "  of one-word and phrase sentences\").\n\n"
           "The dialogue blocks and the answers send words by their tags too: `docs/senses.md` names,\n"
           "for every key, who sends it.\n\n"
           "## The tags\n\n"
        << tagTable(tables)
        << "\n## Categories by first letter\n\n"
           "The category table of each component, named as `docs/collocations.md` names them, that a\n"
           "word of a tag with that first letter is looked up in; a word the table lacks has the\n"
           "category \"NULL\".\n\n"
        << letterTable()
        << "\n## A tag outside the list\n\n"
           "A token whose tag is not in the list reaches no sense table in the word action, so it\n"
           "prints nothing and does nothing there; its first letter still picks its category tables as\n"
           "above. "
        << unlistedTablesText(tables) << "\n\n"
        << unlistedActingText()
        << "\n## The completion of one-word and phrase sentences\n\n"
           "The completion of a one-word or phrase sentence of a virtual dialogue sends these words by\n"
           "their tags: a word goes to the sense table of the first tag of its route that equals its\n"
           "own, re-coded as said or else as it stands, and a word of another tag is not sent. Its\n"
           "placeholders, the verb 谓语00 and the figures 精灵0 and 精灵, go to the tables of `v` and `n`\n"
           "whatever the tags.\n\n"
        << completionText();
    return out.str();
}

}  // namespace quor::dialogue::testing
