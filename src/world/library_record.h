// A sentence library's record and its layout on disk, for the writer (formatRecord) and the
// reader of a library's end alike: 55 lines, each ended by a line feed, what stands on each
// and how long it may be.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::dialogue {

// The components of a record, in the order of its word groups, and the slots of each.
inline constexpr std::array<int, 6> recordGroupComponents{2, 1, 3, 4, 5, 6};
inline constexpr int recordGroupSlots = 8;
inline constexpr int recordWordCount = recordGroupSlots * static_cast<int>(recordGroupComponents.size());
inline constexpr std::size_t recordWordLimit = 199;  // a word's bytes
inline constexpr std::size_t storedTextLimit = 899;  // the stored text's bytes

struct LibraryRecord {
    std::array<std::string, recordWordCount> words{};
    std::string storedText;
    int reservedInt1 = 0;
    std::string reservedText;
    int reservedInt2 = 0;
    int reservedInt3 = 0;
    int recordNumber = 0;
};

// Where each part of a record stands, counted in lines from its first.
namespace record {

inline constexpr std::size_t openingLine = 0;  // empty; the restart text where it opens a restarted library
inline constexpr std::size_t firstWordLine = 1;  // the words, group after group
inline constexpr std::size_t textLine = firstWordLine + recordWordCount;  // the stored text
inline constexpr std::size_t reservedTextLine = textLine + 1;             // empty
// Three reserved numbers, each the reservedNumber, then the record number.
inline constexpr std::size_t firstNumberLine = reservedTextLine + 1;
inline constexpr std::size_t reservedNumbers = 3;
inline constexpr std::size_t numberLine = firstNumberLine + reservedNumbers;
inline constexpr std::size_t lines = numberLine + 1;

inline constexpr std::string_view reservedNumber = "0";
inline constexpr std::size_t reservedTextLimit = 11;  // a 12-byte field
inline constexpr std::size_t numberLimit = 11;        // "-2147483648"

}  // namespace record

}  // namespace quor::dialogue
