// Where the question library restarts: the store's own threshold, and the one of the release
// before, whose stopped restart the store still finishes. They are two facts that happen to
// be one number: changing what this release restarts at changes nothing of what the release
// before left on the disk. Nor of the records of intent on the disk: which questions a record
// names is the format's (library_format/restart_record.h), and a stopped restart's record is
// read the same under any threshold.
#pragma once
#include "library_format/library_files.h"
#include "library_format/restart_record.h"

namespace quor::library_store {

// The question numbered past it is the question library's last: the library is then kept
// aside and starts afresh with the restart text, numbering from 1.
inline constexpr int restartThreshold = 1000;

// Every restart writes a record of intent that the format reads as quor's.
static_assert(restartThreshold + 1 >= library_format::leastRecordedQuestion,
              "a restart below the least question a record names would write a record read as the user's");

// What the release before restarted the question library past: a library it kept aside last
// holds a number past it.
inline constexpr int releaseBeforeRestartThreshold = 1000;

// Whether the record numbered n restarts its library.
inline bool restartsAt(const library_format::LibraryFiles& names, int n) {
    return names.restartsPastThreshold && n > restartThreshold;
}

}  // namespace quor::library_store
