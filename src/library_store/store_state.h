// The sentence libraries a run stores in, by id, with their files; and what a run keeps of
// its stores from one to the next (the number of each library's last store, and whether it
// has said that it waits for another run), which its caller holds and hands to each store.
// The records themselves are only on disk.
#pragma once
#include <array>
#include <cstddef>

#include "library_format/library_files.h"

namespace quor::library_store {

using library_format::LibraryFiles;

enum class LibraryId { baBei, subjectless, question };
inline constexpr std::size_t libraryCount = 3;

// The files of each library, by its id.
inline constexpr LibraryFiles libraryFiles[libraryCount] = {
    library_format::baBeiLibrary,
    library_format::subjectlessLibrary,
    library_format::questionLibrary,
};

inline const LibraryFiles& filesOf(LibraryId id) { return libraryFiles[static_cast<std::size_t>(id)]; }

struct SentenceLibrary {
    int recordCount = 0;  // the number of this run's last store; 0 before the first
};

struct StoreState {
    std::array<SentenceLibrary, libraryCount> libraries{};
    bool otherRunWaitSaid = false;  // a wait for another run storing is said once a run

    SentenceLibrary& library(LibraryId id) { return libraries[static_cast<std::size_t>(id)]; }
};

}  // namespace quor::library_store
