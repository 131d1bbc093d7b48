// The question library's restart past restartThreshold (sentence_library.h): a library that
// holds only the restart text is fresh, and the old one is kept aside under the first free
// number.
#pragma once
#include <string>
#include <string_view>

#include "dialogue/sentence_library.h"
#include "platform/files/files.h"

namespace quor::dialogue {

// The question library restarted: it holds only the restart text. It numbers from 0,
// whatever its count file says: a run may have ended before it wrote that count.
bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names);

// Moves the library aside ("quor00k.txt" as "quor00k.1.txt", or the first number not taken
// yet) and returns that name; LibraryError when it cannot be moved.
std::string keepAside(const platform::FileSystem& files, std::string_view libraryFile);

}  // namespace quor::dialogue
