// Where the question library restarts: the store's own threshold, and the one of the release
// before, whose stopped restart the store still finishes. They are two facts that happen to
// be one number: changing what this release restarts at changes nothing of what the release
// before left on the disk.
#pragma once
#include "library_format/library_files.h"

namespace quor::library_store {

// The question numbered past it is the question library's last: the library is then kept
// aside and starts afresh with the restart text, numbering from 1. A record of intent names
// only a question past it.
inline constexpr int restartThreshold = 1000;

// What the release before restarted the question library past: a library it kept aside last
// holds a number past it.
inline constexpr int releaseBeforeRestartThreshold = 1000;

// Whether the record numbered n restarts its library.
inline bool restartsAt(const library_format::LibraryFiles& names, int n) {
    return names.restartsPastThreshold && n > restartThreshold;
}

}  // namespace quor::library_store
