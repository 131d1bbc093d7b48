// Writes docs/collocations.md from the lexicon's own tables: for each check kind, the
// phrases that can be judged proper with their words' components, tag letters and
// categories, the ones that never can, and the words of each category used.
//   collocations_doc FILE          writes the list to FILE
//   collocations_doc --check FILE  fails when FILE differs from the list the tables give
#include <algorithm>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/generated_doc.h"
#include "lexicon_model.h"

namespace quor::lexicon::testing {
namespace {

// Goes into the document as well as to the writer, so changing the command changes the list and
// FILE has to be written again.
constexpr std::string_view regenerate = "cmake --build build --target collocations-doc";

// The tag letters that pick a table: "n" of "subject/n"; "other" picks what no letter does.
std::string tagLetters(const CategoryTableInfo& table) {
    // A label without a slash would be taken whole, because npos plus one is zero.
    std::string letters(table.label.substr(table.label.find('/') + 1));
    if (letters == "other") return "other tags";
    if (letters == "v-or-a") return "tag v or a";
    return "tag " + letters;
}

// The splits of a phrase; splits that differ only in the tables that give a word the same
// category are shown as one, with each table's tag letters.
std::string describe(const std::vector<PhraseSplit>& splits) {
    // shown[k] holds the letters for the split at kinds[k], so the two must grow together. kinds
    // points into splits, which outlives it.
    std::vector<std::vector<std::string>> shown;  // per split: each word's tag letters
    std::vector<const PhraseSplit*> kinds;
    for (const PhraseSplit& split : splits) {
        // Leaves the table out of the comparison, for that is the difference to be merged. The
        // size check comes first so that other has an element for each i.
        const auto same = [&](const PhraseSplit* other) {
            if (other->size() != split.size()) return false;
            for (std::size_t i = 0; i < split.size(); ++i)
                if (split[i].word != (*other)[i].word || split[i].category != (*other)[i].category) return false;
            return true;
        };
        const auto it = std::find_if(kinds.begin(), kinds.end(), same);
        if (it == kinds.end()) {
            kinds.push_back(&split);
            shown.emplace_back();
            for (const PhraseWord& w : split) shown.back().push_back(tagLetters(*w.table));
            continue;
        }
        auto& letters = shown[static_cast<std::size_t>(it - kinds.begin())];
        for (std::size_t i = 0; i < split.size(); ++i) {
            const std::string more = tagLetters(*split[i].table);
            // The search keeps a word whose table is the same in both splits from getting its
            // letters twice. 了 has the category 结果 in both complement tables, so its letters
            // become "tag v or a, or other tags" if the v-or-a split comes first.
            if (letters[i].find(more) == std::string::npos) letters[i] += ", or " + more;
        }
    }
    std::string text;
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        if (k > 0) text += "; or ";
        for (std::size_t i = 0; i < kinds[k]->size(); ++i) {
            const PhraseWord& w = (*kinds[k])[i];
            if (i > 0) text += " + ";
            text += std::string(w.word) + " (" + std::string(componentOf(*w.table)) + ", " + shown[k][i] + ": " +
                    std::string(w.category) + ")";
        }
    }
    return text;
}

// Words only groups of exactly one word and groups that run from one to two, three or four. A
// shape with other bounds needs its own wording here, as equal bounds are read as one word and the
// last branch takes all that is left.
std::string sideText(const PhraseShape::Group& g) {
    const std::string count = g.minWords == g.maxWords ? "one" : g.maxWords == 2 ? "one or two" : g.maxWords == 3
                                                                 ? "one to three"
                                                                 : "one to four";
    return count + " " + std::string(g.component) + (g.maxWords == 1 ? " word" : " words");
}

// A category of one component, as the phrases of a kind use it.
struct UsedCategory {
    std::string_view component;
    std::string_view category;
    // Both fields take part: 人类 of the subject and 人类 of the object are two entries, since their
    // words come from different tables.
    bool operator==(const UsedCategory&) const = default;
};

// Lists the words of the category in all tables of the component, also words that no phrase uses,
// and skips tables that do not give it. For the complement category 结果 the line has a part for tag
// v or a, then "; other tags: 了".
void listWords(std::ostream& out, const UsedCategory& used) {
    out << "- " << used.category << ":";
    bool first = true;
    for (const CategoryTableInfo& table : categoryTables) {
        if (componentOf(table) != used.component) continue;
        std::string words;
        for (const auto& row : table.rows)
            if (row.value.text == used.category) words += (words.empty() ? "" : ", ") + std::string(row.key);
        if (words.empty()) continue;
        out << (first ? " " : "; ") << tagLetters(table) << ": " << words;
        first = false;
    }
    out << "\n";
}

// Parts the rows of a table: those with a split under the built shape are written at once, the
// others are kept for the closing paragraphs. The categories are gathered on the way, so their
// word lists can only come after the phrases.
void writeKind(std::ostream& out, const CollocationTableInfo& kind) {
    const PhraseShape& shape = *kind.builtShape;
    out << "\n## " << kind.kind << " (" << kind.banner << ")\n\n"
        << "The phrase is " << sideText(shape.groups[0]) << ", then " << sideText(shape.groups[1]) << ".\n\n"
        << "| phrase | its words (component, tag letter: category) |\n|---|---|\n";
    std::vector<UsedCategory> used;
    std::vector<std::string> never, unbuilt;
    for (const auto& row : kind.rows) {
        const auto splits = splitsOf(shape, row.key, row.value.text);
        if (splits.empty()) {
            // An entry that fails the built shape but passes the kind's own shape goes to unbuilt;
            // one that fails both goes to never.
            const std::string entry = std::string(row.key) + " (" + std::string(row.value.text) + ")";
            (canBeProper(*kind.shape, row.key, row.value.text) ? unbuilt : never).push_back(entry);
            continue;
        }
        for (const PhraseSplit& split : splits) {
            for (const PhraseWord& w : split) {
                const UsedCategory u{componentOf(*w.table), w.category};
                // The search keeps each category once and in the order of its first use, so the
                // output follows the order of the rows.
                if (std::find(used.begin(), used.end(), u) == used.end()) used.push_back(u);
            }
        }
        out << "| " << row.key << " | " << describe(splits) << " |\n";
    }
    const auto joined = [](const std::vector<std::string>& entries) {
        std::string text;
        for (const auto& e : entries) text += (text.empty() ? "" : ", ") + e;
        return text;
    };
    if (!never.empty())
        out << "\nNever judged proper, though the table holds them, since no words of the category tables "
               "have the categories the table gives them: "
            << joined(never) << ".\n";
    if (!unbuilt.empty())
        out << "\nNever judged proper either, since the check joins the predicate with its first complement "
               "word only: "
            << joined(unbuilt) << ".\n";
    for (std::size_t side = 0; side < 2; ++side) {
        const std::string_view component = shape.groups[side].component;
        out << "\nThe " << component << " categories of these phrases, and their words:\n\n";
        // used mixes both sides of the phrases, so each side picks out its own component.
        for (const UsedCategory& u : used)
            if (u.component == component) listWords(out, u);
    }
}

// Builds the whole text in memory, so that the same string can be written to FILE or compared with
// it. A change of wording here therefore makes the check fail until FILE is written again.
std::string document() {
    std::ostringstream out;
    out << "# Proper collocations\n\n"
           "Generated from the tables in `src/lexicon/` by `tests/lexicon/collocations_doc.cpp`: do not\n"
           "edit it. After a change to the tables, `"
        << regenerate
        << "` writes it\n"
           "again; until then the test `lexicon.collocations-doc` fails.\n\n"
           "quor judges six kinds of collocation in every clause. A phrase is proper (\"搭配正确\") only when the\n"
           "collocation table of its kind holds the phrase (its words joined without separator) and the\n"
           "categories of its words, joined in the same order, are the text the table gives it. Any other\n"
           "phrase is improper (\"搭配不当\"), also one whose words have the categories of a proper one: the\n"
           "subject-predicate table holds 他拿 but not 他吃.\n\n"
           "A word's category comes from the category table of its component (digit 3 of its sense code;\n"
           "digit 4 in an embedded clause, digit 2 in a clause of a compound sentence), the table chosen by\n"
           "the first letter of the word's tag: \"tag n\" is the table of tags that start with n, \"other\n"
           "tags\" the component's table for every letter it has no table of its own for. A word that its\n"
           "table lacks has the category \"NULL\". Each phrase below is shown split into its words; a\n"
           "phrase that splits in more than one way shows each way.\n\n"
           "Whether a word of a proper phrase is also acted depends on its sense key, the whole token\n"
           "without `$`, in the sense table of its tag: `docs/senses.md` lists every key and what it does.\n";
    for (const CollocationTableInfo& kind : collocationTables) writeKind(out, kind);
    return out.str();
}

}  // namespace
}  // namespace quor::lexicon::testing

// The using directive also reaches the names in the unnamed namespace. The document is built in
// both modes, before the arguments are looked at.
int main(int argc, char** argv) {
    using namespace quor::lexicon::testing;
    return quor::testing::writeOrCheckDoc(argc, argv, "collocations_doc", regenerate, document());
}
