// A sentence library's record and its layout on disk, for the writer (record_writer.h) and
// the reader of a library's end (library_end.h) alike: 55 lines, each ended by a line feed,
// what stands on each and how long it may be; and the text a restarted library opens with.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::library_format {

// The components of a record, in the order of its word groups, and the slots of each.
inline constexpr std::array<int, 6> recordGroupComponents{2, 1, 3, 4, 5, 6};
inline constexpr int recordGroupSlots = 8;
inline constexpr int recordWordCount = recordGroupSlots * static_cast<int>(recordGroupComponents.size());

// A word line holds one token ("我_ss00100400rr", token_grammar.h) of at most
// tokenByteLimit bytes: the intake lets in no longer one, a word slot holds no more, and a
// torn record's word lines are read as such tokens. A record's word field is wider: a whole
// record is read with anything its fields can hold, so that a library put together by hand
// keeps its records and their numbers; only lines quor could have written are dropped as torn.
inline constexpr std::size_t tokenByteLimit = 31;
inline constexpr std::size_t recordWordLimit = 199;  // a word field's bytes
inline constexpr std::size_t storedTextLimit = 899;  // the stored text's bytes

// The fields of a record that vary; the reserved ones are the constants below.
struct LibraryRecord {
    std::array<std::string, recordWordCount> words{};
    std::string storedText;
    int recordNumber = 0;
};

// Where each part of a record stands, counted in lines from its first, and what its
// reserved lines hold.
namespace record {

inline constexpr std::size_t openingLine = 0;  // empty; the restart text where it opens a restarted library
inline constexpr std::size_t firstWordLine = 1;  // the words, group after group
inline constexpr std::size_t textLine = firstWordLine + recordWordCount;  // the stored text
inline constexpr std::size_t reservedTextLine = textLine + 1;             // the reservedText
// Three reserved numbers, each the reservedNumber, then the record number.
inline constexpr std::size_t firstNumberLine = reservedTextLine + 1;
inline constexpr std::size_t reservedNumbers = 3;
inline constexpr std::size_t numberLine = firstNumberLine + reservedNumbers;
inline constexpr std::size_t lines = numberLine + 1;

inline constexpr std::string_view reservedText = "";
inline constexpr std::string_view reservedNumber = "0";
inline constexpr std::size_t reservedTextLimit = 11;  // a 12-byte field
inline constexpr std::size_t numberLimit = 11;        // "-2147483648"

}  // namespace record

// What the question library restarts with, past its 1000th record: the next record's
// opening line feed ends it, so that it stands on that record's opening line.
inline constexpr std::string_view restartText = "hello world";

}  // namespace quor::library_format
