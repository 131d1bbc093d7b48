// Sentence libraries as files, for the reader of a library's end and the store alike:
// records written out by hand as the program writes them, the pieces the tables are made of,
// and one list of named libraries with what the reader finds at the end of each and what a
// store in it does; and the reader's finding as a failing check prints it.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "library_format/library_end.h"

namespace quor::library_format {

// A reading in a failure's words.
inline void PrintTo(const LibraryEnd& end, std::ostream* out) {
    *out << "{size " << end.size << ", kept "
         << (end.keptLength ? std::to_string(*end.keptLength) : std::string("all"))
         << (end.tornAfterNote ? ", after a note" : "") << (end.tornAfterRestartText ? ", after the restart's text" : "")
         << (end.lineEndFirst ? ", line end first" : "")
         << ", largest " << (end.largestNumber ? std::to_string(*end.largestNumber) : std::string("none"))
         << (end.largestPastTheIntRange.empty() ? "" : " written " + end.largestPastTheIntRange) << "}";
}

}  // namespace quor::library_format

namespace quor::testing {

// The 55 lines of a record whose word groups hold the given words.
inline std::string recordText(std::initializer_list<std::pair<int, std::string>> words, const std::string& text,
                              long long n) {
    std::array<std::array<std::string, 8>, 6> groups{};
    std::array<int, 6> used{};
    for (const auto& [group, word] : words) groups[group][used[group]++] = word;
    std::string out = "\n";
    for (const auto& g : groups)
        for (const auto& w : g) out += w + "\n";
    return out + text + "\n\n0\n0\n0\n" + std::to_string(n) + "\n";
}

// Lines ended by CR LF, as in a library copied from another system.
inline std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The first `lines` lines of a record, with their line ends.
inline std::string firstLines(const std::string& record, int lines) {
    std::size_t at = 0;
    for (int i = 0; i < lines; ++i) at = record.find('\n', at) + 1;
    return record.substr(0, at);
}

// The text without its last `bytes` bytes.
inline std::string allButLast(const std::string& text, std::size_t bytes) { return text.substr(0, text.size() - bytes); }

// Records numbered on from `last`, each with a long text, up to `bytes` or a little more;
// `last` ends as the last one's number.
inline std::string recordsOfAtLeast(std::size_t bytes, int& last) {
    std::string out;
    while (out.size() < bytes) out += recordText({{0, "吃_ss00200400v"}}, std::string(800, 't'), ++last);
    return out;
}

// A library larger than the piece the store reads it in: records, then a note that ends
// `before` bytes short of the piece's end; its last record's number in `last`.
inline std::string libraryFillingAPiece(std::size_t before, int& last) {
    constexpr std::size_t piece = library_format::libraryPieceBytes;
    std::string out = recordsOfAtLeast(piece - 1000, last);
    return out + std::string(piece - before - out.size() - 1, 'n') + "\n";
}

// What the tables of libraries are made of: two records, a note, four records and two
// libraries that fill a piece but for its last few bytes, so that the piece ends inside
// the first lines of a record added after them: in its token ("吃_s|s00200400v"), and in CR
// LF lines between the CR and the LF that end that token's line.
struct LibraryPieces {
    std::string first = recordText({{1, "我_ss00100400rr"}}, "first", 1);
    std::string second = recordText({{0, "吃_ss00200400v"}}, "second", 2);
    std::string note = "备注：这是手写的笔记\n";
    std::string fourRecords =
        recordText({}, "r", 1) + recordText({}, "r", 2) + recordText({}, "r", 3) + recordText({}, "r", 4);
    int bigLast = 0;  // the number of the last record of each
    std::string big = libraryFillingAPiece(5, bigLast);
    std::string bigCrLf = allButLast(big, 13) + "\n";  // its note 12 bytes shorter
};

// What the reader finds at a library's end.
struct ReaderExpects {
    std::optional<std::uint64_t> kept;  // where the torn record it ends in begins
    std::optional<int> largest;         // the largest number of its whole records
    bool afterNote = false;             // a note, which stays, stands right before the torn record
    bool lineEndFirst = false;          // what is kept ends inside a note's last line
    bool afterRestartText = false;      // the restart text opening the file, alone, stands before it
};

// The library a store adds the record to, in the store's order of its libraries.
enum class StoredIn { baBei, subjectless, question };

// What storing a sentence in it does, besides dropping the torn record the reader finds and
// first ending a note's last line: the count file it finds and the number the record gets.
struct StoreExpects {
    StoredIn library = StoredIn::baBei;
    std::string count;  // empty: no count file
    int number = 0;
};

struct NamedLibrary {
    std::string name;
    std::string bytes;
    ReaderExpects reader;
    StoreExpects store;
};

// Records whole and cut short (after a whole record, after a note, at the start, inside a
// line, between CR and LF), empty lines, notes, the restart text, and libraries larger than a
// piece.
inline std::vector<NamedLibrary> namedLibraries(const LibraryPieces& pieces) {
    const auto& [one, two, note, fourRecords, bigLast, big, bigCrLf] = pieces;
    const auto cut = firstLines;
    const auto allBut = allButLast;
    const std::optional<std::uint64_t> all;
    const std::string nine = recordText({}, "nine", 9);
    const std::string empties(100, '\n');
    const std::string longLine = std::string(1000, 'x') + "\n";
    const std::string dateAndAmount = "2026\n12\n15\n3000\n";
    const std::string crLfOne = withCrLf(one);
    const std::string longestToken = std::string(19, 'w') + "_ss00300400n";  // 31 bytes, all a word slot holds
    const std::string next = recordText({{0, "吃_ss00200400v"}}, "next", bigLast + 1);  // after a big one
    using enum StoredIn;
    return {
        {"nothing", "", {all, {}}, {baBei, "", 1}},
        {"a whole record", one, {all, 1}, {baBei, "1", 2}},
        {"records numbered down", nine + one, {all, 9}, {baBei, "", 10}},
        {"a larger number before the last record", one + nine + two, {all, 9}, {subjectless, "2", 10}},
        {"a larger count", one + nine + two, {all, 9}, {baBei, "12", 13}},
        {"text that is no record", "older text\n", {all, {}}, {baBei, "4", 5}},
        // Cuts: lines of a record, inside a line, in a reserved number's line, in the number.
        {"lines of a record after a whole one", one + cut(two, 20), {one.size(), 1}, {baBei, "1", 2}},
        {"a record cut inside a token", one + cut(two, 3) + "\xce\xd2_ss00", {one.size(), 1}, {baBei, "1", 2}},
        {"a record cut in a reserved number's line", one + allBut(two, 3), {one.size(), 1}, {baBei, "1", 2}},
        {"a record cut before its number's line end", one + allBut(two, 1), {one.size(), 1}, {baBei, "1", 2}},
        {"a record cut inside its number", one + allBut(recordText({}, "", 25), 2), {one.size(), 1}, {baBei, "1", 2}},
        {"all but the number", one + cut(two, 54), {one.size(), 1}, {subjectless, "", 2}},
        {"the first record cut short", cut(one, 30), {0, {}}, {baBei, "", 1}},
        // A token's tag may hold a character whose second byte is "_" (塤 is 89 5F).
        {"a record cut after a tag whose character ends in the byte of \"_\"", one + "\n我_ss00100400塤\n",
         {one.size(), 1}, {baBei, "1", 2}},
        // Nor a full-width space where two characters' bytes read A1 A1 (啊、 is B0 A1 A1 A2).
        {"a record cut after a tag whose characters hold the bytes of a full-width space",
         one + "\n我_ss00100400啊、\n", {one.size(), 1}, {baBei, "1", 2}},
        // A word may hold blanks inside it, as the intake lets it: such a record cut short goes
        // too; a blank at a word's start or before its "_", beside its other characters, makes
        // the line a note.
        {"a record cut after a word with a space inside", one + cut(two, 3) + "苹 果_ss00300400n\n", {one.size(), 1},
         {baBei, "1", 2}},
        {"a record cut after a word with a full-width space inside", one + cut(two, 3) + "苹　果_ss00300400n\n",
         {one.size(), 1}, {baBei, "1", 2}},
        {"a word line with a space before its \"_ss\"", one + cut(two, 3) + "苹果 _ss00300400n\n", {all, 1},
         {baBei, "1", 2}},
        {"a word line with a full-width space at its start", one + cut(two, 3) + "　苹果_ss00300400n\n", {all, 1},
         {baBei, "1", 2}},
        // A word of blanks alone is a word like any other, as the intake takes it.
        {"a record cut after a word line of a full-width space alone", one + cut(two, 3) + "　_ss00000400w\n",
         {one.size(), 1}, {baBei, "1", 2}},
        {"a record cut after a word line of spaces alone", one + cut(two, 3) + "  _ss00000400w\n", {one.size(), 1},
         {baBei, "1", 2}},
        // A cut inside a character leaves its lead byte alone at the file's end: the start of
        // a word of blanks, of any word, or of a note's last character.
        {"a record cut inside the full-width space of a word of blanks", "\n \xA1", {0, {}}, {baBei, "", 1}},
        {"a record cut inside a word of full-width spaces", "\n\xA1\xA1\xA1", {0, {}}, {question, "0", 1}},
        {"a record cut inside a word's last character", one + cut(two, 3) + "苹\xB9", {one.size(), 1},
         {baBei, "1", 2}},
        {"a record cut inside a character whose second byte is A1 (啊)", one + cut(two, 3) + "\xB0", {one.size(), 1},
         {baBei, "1", 2}},
        {"a note cut inside its last character", one + "备注\xB1", {all, 1, false, true}, {baBei, "1", 2}},
        // Nor may a lone lead byte stand for just any character: no character completes a
        // token's sense digits, so the line is a note.
        {"a line cut inside a character where a token holds none", one + cut(two, 3) + "\xce\xd2_ss0\xB0",
         {all, 1, false, true}, {baBei, "1", 2}},
        // A token of 31 bytes fills a word slot: a word line a byte longer is a note.
        {"a record cut after a word line of the longest token", one + cut(two, 3) + longestToken + "\n",
         {one.size(), 1}, {baBei, "1", 2}},
        {"a word line a byte longer than the longest token", one + cut(two, 3) + "w" + longestToken + "\n", {all, 1},
         {baBei, "1", 2}},
        // Empty lines at the end are a record's first lines, and so are empty lines before one.
        {"one line end too many", one + "\n", {one.size(), 1}, {subjectless, "1", 2}},
        {"empty lines after a whole record", one + "\n\n\n", {one.size(), 1}, {baBei, "1", 2}},
        {"a question cut in its first lines", one + "\n\n\n\n\n", {one.size(), 1}, {question, "1", 2}},
        {"empty lines alone", "\n\n", {0, {}}, {baBei, "", 1}},
        {"empty lines after a note", one + note + "\n\n", {one.size() + note.size(), 1, true}, {baBei, "1", 2}},
        {"more empty lines than a record has after a note", one + note + std::string(60, '\n'),
         {one.size() + note.size(), 1, true}, {baBei, "1", 2}},
        {"lines of a record after empty lines", one + "\n\n" + cut(two, 20), {one.size(), 1}, {baBei, "1", 2}},
        // Notes stay, and a record cut short after one goes back to it.
        {"a note", one + "\nnote\n", {all, 1}, {baBei, "1", 2}},
        {"a note that names a token", one + "\n他_ss00100400rr 是主语\n", {all, 1}, {baBei, "1", 2}},
        {"a note that names a token before a full-width space", one + "\n他_ss00100400rr　是主语\n", {all, 1},
         {baBei, "1", 2}},
        {"a number where a word stands", one + "\n\n12\n", {all, 1}, {baBei, "1", 2}},
        {"a note without a line end", one + "\n" + allBut(note, 1), {all, 1, false, true}, {baBei, "1", 2}},
        {"a word line too long for a token", one + "\n" + std::string(28, 'x') + "_s", {all, 1, false, true},
         {baBei, "1", 2}},
        {"a record cut short after a note", one + note + cut(two, 20), {one.size() + note.size(), 1, true},
         {baBei, "1", 2}},
        {"a record cut in its last line after a note", one + note + allBut(two, 1), {one.size() + note.size(), 1, true},
         {baBei, "1", 2}},
        {"the first record cut short after a note", note + cut(one, 30), {note.size(), {}, true}, {baBei, "", 1}},
        // Number notes: no record ends in them, and they number nothing. A record stored holds
        // 0 in its reserved number lines: lines with other numbers there are a note.
        {"a date and an amount", one + dateAndAmount, {all, 1}, {baBei, "1", 2}},
        {"a date and an amount after a record cut after its reserved text", one + cut(two, 51) + dateAndAmount,
         {all, 1}, {question, "1", 2}},
        {"the same in CR LF lines", withCrLf(one + cut(two, 51) + dateAndAmount), {all, 1}, {question, "1", 2}},
        {"zeros after a record cut after its first reserved number", fourRecords + cut(two, 52) + "0\n0\n0\n",
         {all, 4}, {baBei, "", 5}},
        {"reserved numbers that are not 0", one + cut(two, 51) + "5\n6\n7\n8\n", {all, 1}, {baBei, "", 2}},
        {"reserved numbers written otherwise", one + cut(two, 51) + "00\n-0\n0\n9\n", {all, 1}, {baBei, "", 2}},
        {"a record cut after a reserved number that is not 0", one + cut(two, 51) + "7\n", {all, 1}, {baBei, "1", 2}},
        {"a record cut short after number lines", one + "5\n99999\n" + cut(two, 54), {one.size() + 8, 1, true},
         {baBei, "1", 2}},
        // CR LF lines, cut anywhere, also between a CR and its LF.
        {"a whole record in CR LF lines", crLfOne, {all, 1}, {baBei, "", 2}},
        {"CR LF lines of a record after a whole one", withCrLf(one + cut(two, 20)), {crLfOne.size(), 1},
         {baBei, "", 2}},
        {"a CR LF line end too many", crLfOne + "\r\n", {crLfOne.size(), 1}, {baBei, "", 2}},
        {"a CR LF record cut between CR and LF", withCrLf(one + cut(two, 20)) + "x_ss00100400n\r", {crLfOne.size(), 1},
         {baBei, "", 2}},
        {"a CR LF record cut between its number's CR and LF", allBut(withCrLf(one + two), 1), {crLfOne.size(), 1},
         {baBei, "", 2}},
        {"a CR LF record cut right after its opening CR", crLfOne + "\r", {crLfOne.size(), 1}, {baBei, "", 2}},
        {"CR LF number lines", withCrLf(one + "5\n99999\n"), {all, 1}, {baBei, "", 2}},
        // The restart text opening a question library stays.
        {"the restart text", "hello world", {all, {}}, {question, "0", 1}},
        {"the restart text and its line end", "hello world\n", {11, {}, false, false, true}, {question, "0", 1}},
        {"the restart text and a record cut short", "hello world" + cut(one, 10), {11, {}, false, false, true},
         {question, "0", 1}},
        {"the restart text and a whole record", "hello world" + one, {all, 1}, {question, "1", 2}},
        {"more empty lines than a record has after the restart text", "hello world" + std::string(60, '\n'),
         {11, {}, false, false, true}, {question, "0", 1}},
        // Runs of empty lines longer than a record: the torn record's lines start where what
        // follows fits (its token on a word line, its empty lines before its reserved numbers),
        // and the whole run before them goes with it; lines of a record the run leaves no room
        // for are a note, and so is a line too long for any place.
        {"a run of empty lines, then a record cut short", one + empties + cut(two, 20), {one.size(), 1},
         {baBei, "1", 2}},
        {"a note and a run of empty lines, then a record cut short", one + note + empties + cut(two, 20),
         {one.size() + note.size(), 1, true}, {baBei, "1", 2}},
        {"a run of empty lines at the start, then a record cut short", empties + cut(one, 30), {0, {}},
         {baBei, "", 1}},
        {"the restart text and a run of empty lines, then a record cut short",
         "hello world" + withCrLf(empties + cut(one, 30)), {11, {}, false, false, true}, {question, "0", 1}},
        {"a run of empty lines, then a whole record", one + empties + two, {all, 2}, {baBei, "", 3}},
        {"a run of empty lines at the start, then a record", empties + one, {all, 1}, {baBei, "", 2}},
        {"a record's first word, then more empty lines than it has room for", one + cut(two, 2) + std::string(54, '\n'),
         {one.size() + cut(two, 2).size(), 1, true}, {baBei, "1", 2}},
        {"a line too long for a record, then empty lines", one + longLine + empties,
         {one.size() + longLine.size(), 1, true}, {baBei, "1", 2}},
        // Larger than a piece: the end read across the piece's end, which falls inside a line
        // of the record after it, so that a line more or less there changes what is found.
        {"a record cut short across the piece's end", big + cut(two, 40), {big.size(), bigLast, true},
         {baBei, "", bigLast + 1}},
        {"a whole record across the piece's end", big + next, {all, bigLast + 1}, {baBei, "", bigLast + 2}},
        {"a CR LF record cut between its number's CR and LF across the piece's end",
         bigCrLf + allBut(withCrLf(next), 1), {bigCrLf.size(), bigLast, true}, {baBei, "", bigLast + 1}},
        {"a whole CR LF record across the piece's end", bigCrLf + withCrLf(next), {all, bigLast + 1},
         {baBei, "", bigLast + 2}},
    };
}

}  // namespace quor::testing
