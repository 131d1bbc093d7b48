// The three sentence libraries on disk: a library file of records in the working directory
// and a count file beside it holding the number of its last record (library_format/).
// Storing appends the current sentence as the next record, every sentence however many a
// run stores; the question numbered past restartThreshold restarts the question library.
// Runs sharing the working directory take turns on a library's lock, and everything of the
// library's files is read under it. A library that cannot be read or written, or whose
// largest record number is the largest int, ends the run with a LibraryError before
// anything of it is changed; a step that fails once the record is appended ends it too,
// saying that the record was stored and leaving what the next store finishes.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "library_format/library_files.h"
#include "library_format/record_layout.h"
#include "platform/files/file.h"
#include "world/library_state.h"

namespace quor {
struct World;
}

namespace quor::library_store {

using dialogue::LibraryId;
using dialogue::SentenceLibrary;
using library_format::LibraryFiles;

// Whether the record numbered n restarts its library.
inline bool restartsAt(const LibraryFiles& names, int n) {
    return names.restartsPastThreshold && n > library_format::restartThreshold;
}

// The files of each library, by its id.
inline constexpr LibraryFiles libraryFiles[dialogue::libraryCount] = {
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
// restart of the question library that an earlier run was stopped in after appending its
// question is finished first (restart_recovery.h). Returns the library's lock, still held,
// so that a reading of the library right after the store finds it as the store left it.
platform::FileLock storeInLibrary(World& world, LibraryId id, std::string_view sentenceText);

}  // namespace quor::library_store
