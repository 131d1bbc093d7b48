// The sentence libraries as a run holds them: one record per stored sentence and the
// number of the last record stored. The files on disk are the lasting copy.
#pragma once
#include <cstddef>
#include <vector>

#include "library_format/record_layout.h"

namespace quor::dialogue {

inline constexpr int heldRecords = 1000;  // records 0..999 are also held in memory

enum class LibraryId { baBei, subjectless, question };
inline constexpr std::size_t libraryCount = 3;

struct SentenceLibrary {
    int recordCount = 0;  // the number of this run's last store; 0 before the first
    // Entries 0..999 by record number: a window on the records this run stored, not a limit
    // (a number given again after a restart holds the later record).
    std::vector<library_format::LibraryRecord> records;

    library_format::LibraryRecord& recordAt(int n) {
        if (records.size() <= static_cast<std::size_t>(n)) records.resize(static_cast<std::size_t>(n) + 1);
        return records[static_cast<std::size_t>(n)];
    }
};

}  // namespace quor::dialogue
