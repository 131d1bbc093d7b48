// The sentence libraries as a run holds them: the number of the last record it stored. The
// records themselves are only on disk.
#pragma once
#include <cstddef>

namespace quor::dialogue {

enum class LibraryId { baBei, subjectless, question };
inline constexpr std::size_t libraryCount = 3;

struct SentenceLibrary {
    int recordCount = 0;  // the number of this run's last store; 0 before the first
};

}  // namespace quor::dialogue
