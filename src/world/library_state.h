// The sentence libraries as a run holds them: one record per stored sentence and the
// number of the last record stored. The files on disk are the lasting copy.
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quor::dialogue {

inline constexpr int recordWordCount = 48;        // 8 slots of six components
inline constexpr std::size_t recordWordLimit = 199;
inline constexpr std::size_t storedTextLimit = 899;
inline constexpr int heldRecords = 1000;          // records 0..999 are also held in memory
inline constexpr int storeLimit = 1000;           // a run stores no more once its count reaches it

// The components of a record, in the order of its word groups.
inline constexpr std::array<int, 6> recordGroupComponents{2, 1, 3, 4, 5, 6};

struct LibraryRecord {
    std::array<std::string, recordWordCount> words{};
    std::string storedText;
    int reservedInt1 = 0;
    std::string reservedText;
    int reservedInt2 = 0;
    int reservedInt3 = 0;
    int recordNumber = 0;
};

enum class LibraryId { baBei, subjectless, question };
inline constexpr std::size_t libraryCount = 3;

struct SentenceLibrary {
    int recordCount = 0;  // the number of this run's last store; 0 before the first
    // Entries 0..999 by record number; the question library's are also its table of lines.
    std::vector<LibraryRecord> records;

    LibraryRecord& recordAt(int n) {
        if (records.size() <= static_cast<std::size_t>(n)) records.resize(static_cast<std::size_t>(n) + 1);
        return records[static_cast<std::size_t>(n)];
    }
};

}  // namespace quor::dialogue
