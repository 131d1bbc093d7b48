// Writes docs/senses.md from the lexicon's sense tables: every sense key, grouped by its
// word, with its tag, what its eight digits say, and what it does: the scene it plays,
// the script it writes, or the effect of its function.
//   senses_doc FILE          writes the list to FILE
//   senses_doc --check FILE  fails when FILE differs from the list the tables give
#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "generated_doc.h"
#include "lexicon/sense_tables.h"

namespace quor::lexicon::testing {
namespace {

// Used both in the document's introduction and in the call from main, so changing the command
// changes the generated text too, and FILE must be written again before --check passes.
constexpr std::string_view regenerate = "cmake --build build --target senses-doc";

// A key cut into its parts: word, "_ss", eight digits, tag.
struct KeyParts {
    // All three are views into the key they were cut from and are valid only as long as its
    // characters are.
    std::string_view word;
    std::string_view digits;
    std::string_view tag;
};

// Compares plain chars, so a byte of a Chinese character that is negative as a char simply is not
// a digit.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Searched character by character, since "_" may be the second byte of a GBK character.
std::optional<KeyParts> partsOf(std::string_view key) {
    constexpr std::string_view marker = "_ss";
    // A byte from 0x81 up starts a two-byte character, so both bytes are stepped over; the cast is
    // needed because char may be signed. If a lone lead byte ends the key, the position passes the
    // end by one and the loop condition stops it before substr could throw.
    for (std::size_t at = 0; at < key.size(); at += static_cast<unsigned char>(key[at]) >= 0x81 ? 2 : 1) {
        if (!key.substr(at).starts_with(marker)) continue;
        const std::string_view rest = key.substr(at + marker.size());
        // The first marker decides; a later one is not tried. There must be a word before it and,
        // after the eight digits, at least one byte of tag. The size test comes first so that
        // begin() + 8 stays within the text. 走_ss00200001v gives 走, 00200001 and v, while
        // 走_ss00200001 has no tag and gives nothing.
        if (at == 0 || rest.size() <= 8 || !std::all_of(rest.begin(), rest.begin() + 8, isDigit)) return std::nullopt;
        return KeyParts{key.substr(0, at), rest.substr(0, 8), rest.substr(8)};
    }
    return std::nullopt;
}

// The items with `separator` between them, and `last` before the last one.
std::string joined(const std::vector<std::string>& items, std::string_view separator = ", ",
                   std::string_view last = " and ") {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The last item takes `last` in place of the separator, not in addition to it: three items
        // read "a, b and c", two read "a and b". One item stands alone and an empty list gives
        // empty text.
        if (i > 0) text += i + 1 == items.size() ? last : separator;
        text += items[i];
    }
    return text;
}

std::string listed(const std::vector<std::string_view>& items) {
    return joined(std::vector<std::string>(items.begin(), items.end()), ", ", ", ");
}

std::string componentName(char digit) {
    // Indexed by the digit's value. The entry for 0 is empty, so callers leave a 0 digit out
    // before asking. Digits from 7 up have no name and come out as "component 7" and so on.
    constexpr std::array<std::string_view, 7> names{"", "subject", "predicate", "object", "attributive", "adverbial",
                                                    "complement"};
    const int code = digit - '0';
    return code < static_cast<int>(names.size()) ? std::string(names[static_cast<std::size_t>(code)])
                                                 : "component " + std::string(1, digit);
}

// The eight digits in words: clause kind; components; dialogue kind and sentence type;
// clause number and order where they are not 0.
std::string digitsText(std::string_view d) {
    // The digits 12000410 read "clause 1 of a compound; predicate; virtual, statement", and
    // 00200001 reads "simple; predicate; virtual, type 0 (outside dialogue); order 1". The caller
    // passes digits that partsOf has checked, so all eight positions exist and hold '0' to '9'.
    std::vector<std::string> parts;
    const char clauseNumber = d[6];
    switch (d[0]) {
        case '0': parts.push_back("simple"); break;
        case '1': parts.push_back("clause " + std::string(1, clauseNumber) + " of a compound"); break;
        case '2': parts.push_back("one-word"); break;
        default: parts.push_back("clause kind " + std::string(1, d[0]));
    }
    std::vector<std::string> components;
    // The third digit is named before the second. The second is a component within a compound's
    // clause, which goes without saying when the first digit is 1 and is spelled out otherwise.
    if (d[2] != '0') components.push_back(componentName(d[2]));
    if (d[1] != '0') components.push_back(componentName(d[1]) + (d[0] == '1' ? "" : " in a compound's clause"));
    if (d[3] != '0') components.push_back(componentName(d[3]) + " of its embedded clause");
    parts.push_back(components.empty() ? "no component" : joined(components, ", ", ", "));

    const std::string mode = d[4] == '0' ? "virtual" : d[4] == '1' ? "real" : "dialogue kind " + std::string(1, d[4]);
    constexpr std::array<std::string_view, 4> types{"statement", "question", "command", "exclamation"};
    std::string type = "type " + std::string(1, d[5]);
    // '4' to '7' map to indexes 0 to 3 of the names. '8' and '9' match neither branch and stay
    // "type 8" and "type 9".
    if (d[5] >= '4' && d[5] <= '7') type = types[static_cast<std::size_t>(d[5] - '4')];
    else if (d[5] <= '3') type += " (outside dialogue)";
    parts.push_back(mode + ", " + type);

    // For a compound's clause the number already stands in the first part, so it is not repeated.
    if (d[0] != '1' && clauseNumber != '0') parts.push_back("clause number " + std::string(1, clauseNumber));
    if (d[7] != '0') parts.push_back("order " + std::string(1, d[7]));
    return joined(parts, "; ", "; ");
}

std::string arraysText(const ArraySet& arrays) {
    // The names follow the order of the ActionArray values, which index them. A longer list than
    // actionArrayCount does not compile, but a shorter one does and leaves the names at the end
    // empty, so extend both together.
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
    // Writes are joined with "and" but the codes within one with commas only, so it stays readable
    // which codes go into which arrays.
    for (const ScriptWrite& write : row.writes) writes.push_back(codesText(write.codes) + " into " + arraysText(write.arrays));
    std::string text = "writes the codes " + joined(writes) +
                       (row.start.oneFurther ? ", from one past the start of position " : ", from the start of position ") +
                       position;
    // Only a row marked ownsLength changes the position's length, and the number printed is worked
    // out by scriptLength. For the other rows the text says that the lengths stay as they were.
    text += row.length == ownsLength ? "; position " + position + "'s length becomes " + std::to_string(scriptLength(row))
                                     : "; it leaves the lengths";
    const ScriptMark& mark = row.mark;
    // noPunctuationValue stands for a row without a mark, and the whole clause is then left out.
    // The arrays are named only when the mark lists some.
    if (mark.value != noPunctuationValue)
        text += "; when the punctuation mode is " + std::to_string(mark.value) + ", code " + std::to_string(mark.code) +
                (mark.placement == MarkPlacement::after ? " follows the codes" : " replaces the first code") +
                (mark.arrays.empty() ? "" : " of " + arraysText(mark.arrays));
    if (!row.trace.texts.empty()) {
        std::string printed;
        // The pieces are run together without separators and quoted as one string.
        for (std::string_view t : row.trace.texts) printed += t;
        text += "; first prints " + quoted(printed) + (row.trace.lineEnd ? " and a line end" : "");
    }
    // The function pointer or callable decides whether there is an extra effect to mention; its
    // wording comes from the `what` beside it.
    if (row.also.run) text += "; also " + std::string(row.also.what);
    return text;
}

std::string doesText(std::string_view key, const SenseHandler& handler) {
    switch (handler.kind) {
        case SenseHandler::Kind::scene: return "plays the scene `" + std::string(scenes::sceneName(handler.scene)) + "`";
        case SenseHandler::Kind::script: return scriptText(*handler.script);
        case SenseHandler::Kind::function: break;
    }
    // A scene or script can be described from its data, but a function has to bring its own
    // description. Throwing names the key at fault, and main turns that into an error exit, so an
    // undescribed function cannot slip into the list.
    if (handler.what.empty()) throw std::logic_error("the function of " + std::string(key) + " says nothing of what it does");
    return std::string(handler.what);
}

std::string cell(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // An unescaped bar would end the Markdown table cell early: a|b becomes a\|b.
        if (c == '|') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// A key with what it does, and the tables that hold it with that effect.
struct Entry {
    // A key whose effect differs between tables gets one entry per effect; tables that agree share
    // an entry.
    std::string_view key;
    std::string does;
    std::vector<std::string_view> tables;
};

struct Word {
    std::string_view word;
    std::vector<Entry> entries;
};

std::string tagText(const Entry& e, std::string_view tag) {
    // The plain tag is enough when the key sits only in the table of its own tag. If y alone holds
    // 吗_ss00600500rr, the text is "rr (in the table of y)". With several tables all are listed,
    // the tag's own among them.
    if (e.tables.size() == 1 && e.tables[0] == tag) return std::string(tag);
    return std::string(tag) + " (in the " + (e.tables.size() == 1 ? "table of " : "tables of ") + listed(e.tables) + ")";
}

void add(std::vector<Word>& words, std::string_view word, std::string_view key, std::string does, std::string_view table) {
    auto w = std::find_if(words.begin(), words.end(), [&](const Word& x) { return x.word == word; });
    // A new word goes to the end, which keeps the words in the order the tables first mention
    // them. The iterator is taken anew from insert because growing the vector invalidates the old
    // one.
    if (w == words.end()) w = words.insert(words.end(), Word{word, {}});
    // The effect is compared as finished text, so two different handlers that read the same are
    // merged into one entry.
    const auto same = [&](const Entry& e) { return e.key == key && e.does == does; };
    if (const auto e = std::find_if(w->entries.begin(), w->entries.end(), same); e != w->entries.end())
        e->tables.push_back(table);
    else
        w->entries.push_back({key, std::move(does), {table}});
}

void writeEntries(std::ostream& out, std::vector<Entry> entries, bool parsed) {
    // Sorts its own copy, so the caller's entries keep their order. Entries with equal keys stay
    // in table order, which makes the output repeatable, as --check needs.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    out << (parsed ? "| key | tag | digits | what it does |\n|---|---|---|---|\n" : "| key | tables | what it does |\n|---|---|---|\n");
    for (const Entry& e : entries) {
        out << "| `" << e.key << "` | ";
        // Each row is parsed again here rather than trusting `parsed`, which picks only the
        // header. The two agree because document() divides the entries with the same partsOf;
        // otherwise rows and header would differ in their number of columns.
        if (const auto parts = partsOf(e.key)) out << tagText(e, parts->tag) << " | " << cell(digitsText(parts->digits));
        else out << cell(listed(e.tables));
        out << " | " << cell(e.does) << " |\n";
    }
}

std::string document() {
    // Words and entries hold views of the row keys, so the tables live until the text is finished.
    const SenseTables tables;
    std::vector<Word> words, unmatchable;
    for (std::size_t i = 0; i < senseTableCount; ++i) {
        for (const SenseRow& row : tables.rowsOf(static_cast<SenseTableId>(i))) {
            const auto parts = partsOf(row.key);
            // Keys that do not parse all go under the empty word and so end up as one group.
            add(parts ? words : unmatchable, parts ? parts->word : "", row.key, doesText(row.key, row.value),
                senseTableTags[i]);
        }
    }
    std::size_t keys = 0;
    // Counts entries: a key shared by tables with the same effect counts once, one with two
    // effects counts twice.
    for (const Word& w : words) keys += w.entries.size();
    std::vector<Entry> tests;
    for (const Word& w : unmatchable) tests.insert(tests.end(), w.entries.begin(), w.entries.end());
    // The words as lines of at most about 100 bytes (a Chinese character takes three in UTF-8).
    std::string names;
    std::size_t lineWidth = 0;
    for (const Word& w : words) {
        const std::string item = std::string(w.word) + (&w == &words.back() ? "." : ",");
        // Turns two bytes a character into three. 苹果 with its comma is 5 bytes, and 5 * 3 / 2
        // gives 7, which is exactly 6 + 1. ASCII letters are overestimated, which only breaks a
        // line sooner.
        const std::size_t width = item.size() * 3 / 2;
        // The extra 1 is the space before the item. An item wider than 100 by itself still gets
        // placed, because an empty line never breaks.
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
           "Generated from the sense tables in `src/lexicon/` by `tests/lexicon/senses_doc.cpp`: do not\n"
           "edit it. After a change to the tables, `"
        << regenerate
        << "` writes it\n"
           "again; until then the test `lexicon.senses-doc` fails.\n\n"
           "A word does something only through its sense key, the token without its `$`: the token loop\n"
           "sends the key to the sense table of the token's tag, and the acting of a faultless sentence,\n"
           "the fragment completion, the dialogue blocks and the answers send keys to the tables too. A key\n"
           "that the table lacks prints \"no function0:\" and the key, and does nothing else. So a token\n"
           "acts only when it is one of the keys below, byte for byte, all eight digits and the tag.\n\n"
           "Each word's keys are listed with:\n"
           "- tag: the part-of-speech tag that ends the key; when a table of another tag holds the key,\n"
           "  that table is named;\n"
           "- digits: the eight sense digits (see \"Writing input from your own tagging process\" in the\n"
           "  README): the clause kind (a simple sentence, clause N of a compound sentence, a one-word\n"
           "  sentence); the word's components (in a simple sentence or main clause, in its clause of a\n"
           "  compound sentence, and in the embedded clause that fills that component); the dialogue kind\n"
           "  (virtual or real) and the sentence type (statement, question, command, exclamation, or 0 to\n"
           "  3, outside dialogue); the clause number and the order (digit 8) where they are not 0;\n"
           "- what it does: a scene it plays, one step each time the key is sent (see \"Scenes\" in the\n"
           "  README); a script it writes, the codes that the subject, object and actor scenes then play\n"
           "  one by one; or what its function does, such as printing a line, setting a value that the\n"
           "  scenes read (the numeral value is the count that they draw), or nothing.\n\n"
           "A script is written from the start of its position, 1 to 5 (position 1 starts at code 0, each\n"
           "later position behind the lengths of those before it), and the position's length becomes the\n"
           "number of its codes. The punctuation mode, which ？ and ！ set, decides whether a mark (code 30\n"
           "unless another is named) follows the codes or replaces the first. After a token tagged mq the\n"
           "token loop sets the numeral value to 2, whatever its key did.\n\n"
           "The list holds "
        << keys << " keys of " << words.size() << " words, and " << tests.size()
        << " test keys that no token can match.\nThe words, in the order of their tables:\n\n"
        << names << "\n";
    for (const Word& w : words) {
        out << "\n## " << w.word << "\n\n";
        writeEntries(out, w.entries, true);
    }
    out << "\n## Test keys\n\n"
           "These keys have no \"_ss\" and eight digits, so no token that the input check lets through is\n"
           "one of them.\n\n";
    writeEntries(out, tests, false);
    return out.str();
}

}  // namespace
}  // namespace quor::lexicon::testing

int main(int argc, char** argv) {
    using namespace quor::lexicon::testing;
    try {
        // The document is built before writeOrCheckDoc is entered, so when a description is
        // missing the program ends with 1 and FILE is neither written nor compared.
        return writeOrCheckDoc(argc, argv, "senses_doc", regenerate, document());
    } catch (const std::logic_error& e) {
        std::fprintf(stderr, "senses_doc: %s\n", e.what());
        return 1;
    }
}
