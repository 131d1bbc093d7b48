// Writes docs/senses.md from the lexicon's sense tables: every sense key, grouped by its
// word, with its tag, what its eight digits say, what it does (the scene it plays, the
// script it writes, or the effect of its function) and who sends it to its table.
//   senses_doc FILE          writes the list to FILE
//   senses_doc --check FILE  fails when FILE differs from the list the tables give
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lexicon/sense_tables.h"
#include "sense_senders.h"
#include "support/generated_doc.h"

namespace quor::dialogue::testing {
namespace {

constexpr std::string_view regenerate = "cmake --build build --target senses-doc";

using namespace lexicon;

using quor::testing::joined;

std::string listed(const std::vector<std::string_view>& items) {
    return joined(std::vector<std::string>(items.begin(), items.end()), ", ", ", ");
}

std::string componentName(char digit) {
    constexpr std::array<std::string_view, 7> names{"", "subject", "predicate", "object", "attributive", "adverbial",
                                                    "complement"};
    const int code = digit - '0';
    return code < static_cast<int>(names.size()) ? std::string(names[static_cast<std::size_t>(code)])
                                                 : "component " + std::string(1, digit);
}

// The eight digits in words: clause kind; components; dialogue kind and sentence type;
// clause number and order where they are not 0.
std::string digitsText(std::string_view d) {
    std::vector<std::string> parts;
    const char clauseNumber = d[6];
    switch (d[0]) {
        case '0': parts.push_back("simple"); break;
        case '1': parts.push_back("clause " + std::string(1, clauseNumber) + " of a compound"); break;
        case '2': parts.push_back("one-word"); break;
        default: parts.push_back("clause kind " + std::string(1, d[0]));
    }
    std::vector<std::string> components;
    if (d[2] != '0') components.push_back(componentName(d[2]));
    if (d[1] != '0') components.push_back(componentName(d[1]) + (d[0] == '1' ? "" : " in a compound's clause"));
    if (d[3] != '0') components.push_back(componentName(d[3]) + " of its embedded clause");
    parts.push_back(components.empty() ? "no component" : joined(components, ", ", ", "));

    const std::string mode = d[4] == '0' ? "virtual" : d[4] == '1' ? "real" : "dialogue kind " + std::string(1, d[4]);
    constexpr std::array<std::string_view, 4> types{"statement", "question", "command", "exclamation"};
    std::string type = "type " + std::string(1, d[5]);
    if (d[5] >= '4' && d[5] <= '7') type = types[static_cast<std::size_t>(d[5] - '4')];
    else if (d[5] <= '3') type += " (outside dialogue)";
    parts.push_back(mode + ", " + type);

    if (d[0] != '1' && clauseNumber != '0') parts.push_back("clause number " + std::string(1, clauseNumber));
    if (d[7] != '0') parts.push_back("order " + std::string(1, d[7]));
    return joined(parts, "; ", "; ");
}

std::string arraysText(const ArraySet& arrays) {
    constexpr std::array<std::string_view, actionArrayCount> names{
        "subject",          "object",           "verb-object",      "fruit-object", "give-object",
        "drink",            "actor 1",          "actor 2",          "actor 3",      "actor 1's object",
        "actor 2's object", "actor 3's object", "posture 1",        "posture 2",    "unplayed posture"};
    std::vector<std::string> items;
    for (ActionArray array : arrays) items.emplace_back(names[static_cast<std::size_t>(array)]);
    return "the " + joined(items) + (items.size() == 1 ? " script" : " scripts");
}

std::string codesText(const Codes& codes) {
    std::vector<std::string> items;
    for (int code : codes) items.push_back(std::to_string(code));
    return joined(items, ", ", ", ");
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// What a script row writes, where, and what goes with it.
std::string scriptText(const ScriptRow& row) {
    const std::string position = std::to_string(row.start.position);
    std::vector<std::string> writes;
    for (const ScriptWrite& write : row.writes) writes.push_back(codesText(write.codes) + " into " + arraysText(write.arrays));
    std::string text = "writes the codes " + joined(writes) +
                       (row.start.oneFurther ? ", from one past the start of position " : ", from the start of position ") +
                       position;
    text += row.length == ownsLength ? "; position " + position + "'s length becomes " + std::to_string(scriptLength(row))
                                     : "; it leaves the lengths";
    const ScriptMark& mark = row.mark;
    if (mark.value != noPunctuationValue)
        text += "; when the punctuation mode is " + std::to_string(mark.value) + ", code " + std::to_string(mark.code) +
                (mark.placement == MarkPlacement::after ? " follows the codes" : " replaces the first code") +
                (mark.arrays.empty() ? "" : " of " + arraysText(mark.arrays));
    if (!row.trace.texts.empty()) {
        std::string printed;
        for (std::string_view t : row.trace.texts) printed += t;
        text += "; first prints " + quoted(printed) + (row.trace.lineEnd ? " and a line end" : "");
    }
    if (row.also.run) text += "; also " + std::string(row.also.what);
    return text;
}

std::string doesText(std::string_view key, const SenseHandler& handler) {
    switch (handler.kind) {
        case SenseHandler::Kind::scene: return "plays the scene `" + std::string(scenes::sceneName(handler.scene)) + "`";
        case SenseHandler::Kind::script: return scriptText(*handler.script);
        case SenseHandler::Kind::function: break;
    }
    if (handler.what.empty()) throw std::logic_error("the function of " + std::string(key) + " says nothing of what it does");
    return std::string(handler.what);
}

std::string cell(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '|') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A key with what it does, and the tables that hold it with that effect.
struct Entry {
    std::string_view key;
    std::string does;
    std::vector<std::string_view> tables;
};

struct Word {
    std::string_view word;
    std::vector<Entry> entries;
};

// Who sends the key to any of its tables, sender by sender, with the routes of each.
std::string sentByText(const Entry& e) {
    std::vector<SenderRoute> routes;
    for (std::string_view table : e.tables)
        for (const SenderRoute& r : routesTo(table, e.key))
            if (std::find_if(routes.begin(), routes.end(), [&](const SenderRoute& x) {
                    return x.sender == r.sender && x.what == r.what;
                }) == routes.end())
                routes.push_back(r);
    std::stable_sort(routes.begin(), routes.end(), [](const SenderRoute& a, const SenderRoute& b) { return a.sender < b.sender; });
    if (routes.empty()) return "nothing";
    std::vector<std::string> senders;
    for (std::size_t i = 0; i < routes.size();) {
        const Sender sender = routes[i].sender;
        std::vector<std::string> whats;
        for (; i < routes.size() && routes[i].sender == sender; ++i)
            if (!routes[i].what.empty()) whats.emplace_back(routes[i].what);
        senders.push_back(std::string(senderName(sender)) +
                          (whats.empty() ? "" : " (" + joined(whats, "; ", "; ") + ")"));
    }
    return joined(senders, "; ", "; ");
}

std::string tagText(const Entry& e, std::string_view tag) {
    if (e.tables.size() == 1 && e.tables[0] == tag) return std::string(tag);
    return std::string(tag) + " (in the " + (e.tables.size() == 1 ? "table of " : "tables of ") + listed(e.tables) + ")";
}

void add(std::vector<Word>& words, std::string_view word, std::string_view key, std::string does, std::string_view table) {
    auto w = std::find_if(words.begin(), words.end(), [&](const Word& x) { return x.word == word; });
    if (w == words.end()) w = words.insert(words.end(), Word{word, {}});
    const auto same = [&](const Entry& e) { return e.key == key && e.does == does; };
    if (const auto e = std::find_if(w->entries.begin(), w->entries.end(), same); e != w->entries.end())
        e->tables.push_back(table);
    else
        w->entries.push_back({key, std::move(does), {table}});
}

void writeEntries(std::ostream& out, std::vector<Entry> entries, bool parsed) {
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    out << (parsed ? "| key | tag | digits | what it does | sent by |\n|---|---|---|---|---|\n"
                   : "| key | tables | what it does |\n|---|---|---|\n");
    for (const Entry& e : entries) {
        out << "| `" << e.key << "` | ";
        if (const auto parts = partsOf(e.key)) out << tagText(e, parts->tag) << " | " << cell(digitsText(parts->digits));
        else out << cell(listed(e.tables));
        out << " | " << cell(e.does);
        if (parsed) out << " | " << cell(sentByText(e));
        out << " |\n";
    }
}

std::string document() {
    if (const std::vector<std::string> faults = routeFaults(); !faults.empty())
        throw std::logic_error("the senders send otherwise than the routes in tests/dialogue/sense_senders.cpp say:\n  " +
                               joined(faults, "\n  ", "\n  "));
    const SenseTables tables;
    std::vector<Word> words, unmatchable;
    for (std::size_t i = 0; i < senseTableCount; ++i) {
        for (const SenseRow& row : tables.rowsOf(static_cast<SenseTableId>(i))) {
            const auto parts = partsOf(row.key);
            add(parts ? words : unmatchable, parts ? parts->word : "", row.key, doesText(row.key, row.value),
                senseTableTags[i]);
        }
    }
    std::size_t keys = 0;
    for (const Word& w : words) keys += w.entries.size();
    std::vector<Entry> tests;
    for (const Word& w : unmatchable) tests.insert(tests.end(), w.entries.begin(), w.entries.end());
    for (const Entry& e : tests)
        for (std::string_view table : e.tables)
            if (!routesTo(table, e.key).empty())
                throw std::logic_error("the test key " + std::string(e.key) + " is sent to the table of " + std::string(table));
    std::size_t unsent = 0;
    for (const Word& w : words)
        for (const Entry& e : w.entries) unsent += sentByText(e) == "nothing";
    // The words as lines of at most about 100 bytes (a Chinese character takes three in UTF-8).
    std::string names;
    std::size_t lineWidth = 0;
    for (const Word& w : words) {
        const std::string item = std::string(w.word) + (&w == &words.back() ? "." : ",");
        const std::size_t width = item.size() * 3 / 2;
        if (lineWidth > 0 && lineWidth + 1 + width > 100) {
            names += "\n";
            lineWidth = 0;
        } else if (lineWidth > 0) {
            names += " ";
            ++lineWidth;
        }
        names += item;
        lineWidth += width;
    }

    std::ostringstream out;
    out << "# Sense keys\n\n"
           "Generated from the sense tables in `src/lexicon/` and the senders in `src/analysis/` and\n"
           "`src/dialogue/` by `tests/dialogue/senses_doc.cpp` (the senders' routes in\n"
           "`tests/dialogue/sense_senders.cpp`): do not edit it. After a change to the tables or the\n"
           "senders, `"
        << regenerate
        << "` writes it again; until then the test\n"
           "`dialogue.senses-doc` fails.\n\n"
           "A word does something only through its sense key, the token without its `$`: the token loop\n"
           "sends the key to the sense table of the token's tag, and the acting of a faultless sentence,\n"
           "the fragment completion, the dialogue blocks and the answers send keys to the tables too. A key\n"
           "that the table lacks prints \"no function0:\" and the key, and does nothing else. So a token\n"
           "acts only when it is one of the keys below, byte for byte, all eight digits and the tag.\n\n"
           "Each word's keys are listed with:\n"
           "- tag: the part-of-speech tag that ends the key; when a table of another tag holds the key,\n"
           "  that table is named;\n"
           "- digits: the eight sense digits (see\n"
           "  [Writing input from your own tagging process](input.md#writing-input-from-your-own-tagging-process)):\n"
           "  the clause kind (a simple sentence, clause N of a compound sentence, a one-word\n"
           "  sentence); the word's components (in a simple sentence or main clause, in its clause of a\n"
           "  compound sentence, and in the embedded clause that fills that component); the dialogue kind\n"
           "  (virtual or real) and the sentence type (statement, question, command, exclamation, or 0 to\n"
           "  3, outside dialogue); the clause number and the order (digit 8) where they are not 0;\n"
           "- what it does: a scene it plays, one step each time the key is sent (see [Scenes](scenes.md));\n"
           "  a script it writes, the codes that the subject, object and actor scenes then play\n"
           "  one by one; or what its function does, such as printing a line, setting a value that the\n"
           "  scenes read (the numeral value is the count that they draw), or nothing;\n"
           "- sent by: who sends the key to its table (see \"Who sends a key\" below), or nothing: such a\n"
           "  key is in its table, but no input makes the program run it.\n\n"
           "A script is written from the start of its position, 1 to 5 (position 1 starts at code 0, each\n"
           "later position behind the lengths of those before it), and the position's length becomes the\n"
           "number of its codes. The punctuation mode, which ？ and ！ set, decides whether a mark (code 30\n"
           "unless another is named) follows the codes or replaces the first. After a token tagged mq the\n"
           "token loop sets the numeral value to 2, whatever its key did.\n\n"
           "## Who sends a key\n\n"
           "A token goes to the table of its own tag, when that tag is a member of the group of its first\n"
           "letter: so a token never reaches a key that a table of another tag holds (他_ss00100000rr in\n"
           "the table of r: the token goes to the table of rr), nor the table of adj, a tag of no group.\n"
           "The acting sends the words of a faultless statement, command or exclamation again, to the\n"
           "table of their tag, but only those of the predicate, adverbial, complement, subject and\n"
           "object, and only tags of the letters r, n, t, s, f, v, a, m, q, e, y and x. Words 2 to 8 of\n"
           "the adverbial, complement and subject whose tag begins with a or x but has no route of its\n"
           "own (adj, for one) go to the table of a or x, and word 8 of the object likewise to the table\n"
           "of r or n; a later sentence whose first predicate has an unknown tag beginning with v hands\n"
           "its last token, when it is tagged vn, to the table of vn. The other senders, and the words\n"
           "each sends:\n\n"
        << routesInWords()
        << "\nA route is named for a key when some word that fits it (its component, tag and digits)\n"
           "becomes the key. Whether the sentence also has the collocations, the marker words and the\n"
           "sentence type that a case of the completion or of a dialogue block waits for is not checked\n"
           "here: a route named is one the key's tag and digits allow.\n\n"
           "The list holds "
        << keys << " keys of " << words.size() << " words (" << unsent << " of the keys sent by nothing), and "
        << tests.size() << " test keys that no token can match.\nThe words, in the order of their tables:\n\n"
        << names << "\n";
    for (const Word& w : words) {
        out << "\n## " << w.word << "\n\n";
        writeEntries(out, w.entries, true);
    }
    out << "\n## Test keys\n\n"
           "These keys have no \"_ss\" and eight digits, so no token that the input check lets through is\n"
           "one of them, and nothing else sends them.\n\n";
    writeEntries(out, tests, false);
    return out.str();
}

}  // namespace
}  // namespace quor::dialogue::testing

int main(int argc, char** argv) {
    using namespace quor::dialogue::testing;
    return quor::testing::writeOrCheckDoc(argc, argv, "senses_doc", regenerate, std::function<std::string()>(document));
}
