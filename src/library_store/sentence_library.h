// The three sentence libraries on disk: a library file of records in the working directory
// and a count file beside it holding the number of its last record (library_format/).
// Storing appends a record as the library's next, every record however many a run stores;
// the question numbered past restartThreshold (restart_thresholds.h) restarts the question
// library. Runs sharing the working directory take turns on a library's lock, and everything
// of the library's files is read under it. A library that cannot be read or written, or
// whose largest record number is the largest int, ends the run with a LibraryError before
// anything of it is changed; a step that fails once the record is appended ends it too,
// saying that the record was stored and leaving what the next store finishes.
#pragma once
#include "library_format/record_layout.h"
#include "library_store/library_error.h"
#include "library_store/store_state.h"
#include "platform/console/notes.h"
#include "platform/files/file.h"
#include "platform/files/files.h"

namespace quor::library_store {

// A record stored: its number, and its library's lock, still held, so that a reading of the
// library right after the store finds it as the store left it.
struct StoredRecord {
    int number = 0;
    platform::FileLock lock;
};

// Stores `record` as the next record of library `id`, under the number the store gives it
// (whatever `record` holds there). A count file without a number leaves the number of this
// run's last store in the library, which `state` holds; once the record is appended, `state`
// holds its number, even where a later step fails. A wait for another run storing is said
// once a run. A restart of the question library that an earlier run was stopped in after
// appending its question is finished first (restart_recovery.h).
StoredRecord storeInLibrary(const platform::FileSystem& files, platform::Notes& notes, StoreState& state, LibraryId id,
                            library_format::LibraryRecord record);

}  // namespace quor::library_store
