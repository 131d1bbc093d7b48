// A sentence library's record and its layout on disk: 55 lines, each ended by a line feed,
// what stands on each and how long it may be; and the text a restarted library opens with.
// The lines are one list of places (record::places), which the writer (record_writer.h),
// the reader of a record (record_reader.h) and the reader of a library's end (library_end.h)
// all walk, so that none can put a field where another looks for it.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::library_format {

// The components of a record, in the order of its word groups, and the slots of each.
inline constexpr std::array<int, 6> recordGroupComponents{2, 1, 3, 4, 5, 6};
inline constexpr std::size_t recordGroups = recordGroupComponents.size();
inline constexpr int recordGroupSlots = 8;
inline constexpr int recordWordCount = recordGroupSlots * static_cast<int>(recordGroups);

// A word line holds one token ("我_ss00100400rr", at most tokenByteLimit bytes: token_grammar.h).
// A record's word field is wider: a whole record is read with anything its fields can hold, so
// that a library put together by hand keeps its records and their numbers; only lines quor
// could have written are dropped as torn.
inline constexpr std::size_t recordWordLimit = 199;  // a word field's bytes
inline constexpr std::size_t storedTextLimit = 899;  // the stored text's bytes

// The fields of a record that vary; the reserved ones are the constants below.
struct LibraryRecord {
    // Group after group (recordGroupComponents), slot 1 to recordGroupSlots in each.
    std::array<std::string, recordWordCount> words{};
    std::string storedText;
    int recordNumber = 0;

    bool operator==(const LibraryRecord&) const = default;
};

// Slot `slot` (1 to recordGroupSlots) of group `group` (0 to recordGroups - 1) in
// LibraryRecord::words.
constexpr int wordIndex(std::size_t group, int slot) { return static_cast<int>(group) * recordGroupSlots + slot - 1; }

namespace record {

// What stands on a line of a record.
enum class Field {
    opening,         // empty; the restart text where it opens a restarted library
    word,            // one of the words
    text,            // the stored text
    reservedText,    // the reservedText
    reservedNumber,  // the reservedNumber
    number,          // the record number
};

// A line's place in a record: its field, and on a word line which word (wordIndex).
struct Place {
    Field field = Field::opening;
    int word = 0;
};

inline constexpr std::size_t reservedNumbers = 3;

// The record's lines in their order, counted from its first.
inline constexpr std::array<Place, 55> places = [] {
    std::array<Place, 55> list{};
    std::size_t k = 0;
    list[k++] = {Field::opening};
    for (std::size_t group = 0; group < recordGroups; ++group)
        for (int slot = 1; slot <= recordGroupSlots; ++slot) list[k++] = {Field::word, wordIndex(group, slot)};
    list[k++] = {Field::text};
    list[k++] = {Field::reservedText};
    for (std::size_t n = 0; n < reservedNumbers; ++n) list[k++] = {Field::reservedNumber};
    list[k++] = {Field::number};
    if (k != list.size()) throw "a record's places fill its lines exactly";
    return list;
}();
inline constexpr std::size_t lines = places.size();

// The first line that holds a field.
constexpr std::size_t lineOf(Field field) {
    std::size_t k = 0;
    while (k < lines && places[k].field != field) ++k;
    return k;
}

// The line of slot `slot` of group `group`.
constexpr std::size_t wordLine(std::size_t group, int slot) {
    std::size_t k = 0;
    while (k < lines && !(places[k].field == Field::word && places[k].word == wordIndex(group, slot))) ++k;
    return k;
}

inline constexpr std::size_t firstWordLine = wordLine(0, 1);
inline constexpr std::size_t lastWordLine = wordLine(recordGroups - 1, recordGroupSlots);
inline constexpr std::size_t numberLine = lineOf(Field::number);

// Each group's words stand on recordGroupSlots lines of their own, in slot order, and the
// groups follow one another: so a group's first word stands recordGroupSlots lines below the
// one before it, and every word line lies between the first and the last.
constexpr bool wordsStandGroupAfterGroup() {
    for (std::size_t group = 0; group < recordGroups; ++group)
        for (int slot = 1; slot <= recordGroupSlots; ++slot)
            if (wordLine(group, slot) != firstWordLine + static_cast<std::size_t>(wordIndex(group, slot))) return false;
    return true;
}
static_assert(lines == 55);
static_assert(recordGroupSlots == 8 && recordGroups == 6 && recordWordCount == 48);
static_assert(wordsStandGroupAfterGroup());
static_assert(lastWordLine - firstWordLine + 1 == static_cast<std::size_t>(recordWordCount));
// One line each for the opening, the text and the number.
static_assert(lineOf(Field::opening) == 0 && lineOf(Field::text) < lines && numberLine < lines);

inline constexpr std::string_view reservedText = "";
inline constexpr std::string_view reservedNumber = "0";
inline constexpr std::size_t reservedTextLimit = 11;  // a 12-byte field
inline constexpr std::size_t numberLimit = 11;        // "-2147483648"

// A line without the CR of a CR LF line end, as in a library copied from another system;
// no field holds a CR (record_writer.h).
constexpr std::string_view withoutCr(std::string_view line) {
    return line.ends_with('\r') ? line.substr(0, line.size() - 1) : line;
}

}  // namespace record

// What the question library restarts with once its last question is stored: the next
// record's opening line feed ends it, so that it stands on that record's opening line.
inline constexpr std::string_view restartText = "hello world";

}  // namespace quor::library_format
