// The three sentence libraries on disk: a library file of records in the working directory
// and a count file beside it holding the number of the last record (library_format/).
// Storing appends the current sentence as the next record, every sentence however many a
// run stores; the question numbered past restartThreshold restarts the question library.
// A library that cannot be read or written, or whose largest record number is the largest
// int, ends the run with a LibraryError, and nothing of it is changed.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "library_format/library_files.h"
#include "world/library_state.h"

namespace quor {
struct World;
}

namespace quor::dialogue {

// The question numbered past it is the question library's last: the library is then kept
// aside and starts afresh with the restart text, numbering from 1.
inline constexpr int restartThreshold = 1000;

using library_format::LibraryFiles;

// The files of each library, by its id.
inline constexpr LibraryFiles libraryFiles[libraryCount] = {
    library_format::baBeiLibrary,
    library_format::subjectlessLibrary,
    library_format::questionLibrary,
};

inline const LibraryFiles& filesOf(LibraryId id) { return libraryFiles[static_cast<std::size_t>(id)]; }

// A library or count file that exists but cannot be read or written; the message is UTF-8.
class LibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A record of the current sentence's word slots and `sentenceText`, numbered n. Bytes
// below 0x20 and 0x7F are left out, so that no word can break the record's lines.
library_format::LibraryRecord recordOfSentence(const World& world, std::string_view sentenceText, int n);

// Stores the current sentence as the library's next record and prints its number. A
// restart of the question library that an earlier run began and did not finish (it was
// killed) is finished first, and the restart's new text of one that never began removed.
void storeInLibrary(World& world, LibraryId id, std::string_view sentenceText);

}  // namespace quor::dialogue
