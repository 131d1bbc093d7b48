// The question library's restart past restartThreshold (sentence_library.h): a library that
// holds only the restart text is fresh, the old one is kept aside under the first free
// number; and a restart that a killed run left unfinished, told apart by what it left, is
// settled by the next store: finished as that run would have, or its new text dropped.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "dialogue/sentence_library.h"
#include "library_format/library_end.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::dialogue {

// The question library restarted: it holds only the restart text. It numbers from 0,
// whatever its count file says: a run may have ended before it wrote that count.
bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names);

// Moves the library aside ("quor00k.txt" as "quor00k.1.txt", or the first number not taken
// yet) and returns that name; LibraryError when it cannot be moved.
std::string keepAside(const platform::FileSystem& files, std::string_view libraryFile);

// What a restart killed part-way left: its new text stands beside the library from being
// written until it is put in place, the last of its steps.
enum class LeftRestart {
    none,
    unbegun,  // killed before the record was appended: nothing else of the library changed
    begun,    // the record appended, the count perhaps 0 already, the library perhaps kept aside
};

// `end` is the library's (none when it is missing), `count` its count file's number (0 when
// the file is missing, nullopt when it holds none).
LeftRestart leftRestartOf(const platform::FileSystem& files, const LibraryFiles& names,
                          const library_format::LibraryEnd& end, std::optional<int> count);

// Finishes a begun restart, or removes the new text of an unbegun one. Returns whether the
// library changed, so that the store reads it again. LibraryError when it cannot finish.
bool settleLeftRestart(const platform::FileSystem& files, platform::Notes& notes, const LibraryFiles& names,
                       LeftRestart left, std::optional<int> count);

}  // namespace quor::dialogue
