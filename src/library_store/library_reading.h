// A sentence library's files as the store reads them, under the library's lock: what stands
// under a name (an error while finding out is said, never taken for an answer), a file's
// start, and the library read from its start a piece at a time (the store's reader of its end
// and the answers' reload alike). Where a file's mode refuses this run, the store's checks
// name it before anything is read (plan_walk.h): read here, it is not read, or refused.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library_format/library_end.h"
#include "library_format/library_files.h"
#include "library_store/library_error.h"
#include "library_store/refusal_table.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What stands under the name (FileSystem::stateOf): LibraryError, naming the file as `what`
// ("the library file"), when that cannot be found out.
platform::FileState lookAt(const platform::FileSystem& files, std::string_view what, std::string_view name,
                           bool forWriting = false);

// Whether anything stands under the name, the same way.
bool isThere(const platform::FileSystem& files, std::string_view what, std::string_view name);

// The file's first `maxBytes` bytes; none where its mode refuses this run; LibraryError when
// it cannot be read otherwise.
std::optional<std::string> readStartIfAllowed(const platform::FileSystem& files, std::string_view what,
                                              std::string_view name, std::size_t maxBytes);

// The same, where a mode that refuses this run is a LibraryError too, with its mend.
std::string readStart(const platform::FileSystem& files, std::string_view what, std::string_view name,
                      std::size_t maxBytes);

// Hands the library file to `take` from its start, a piece of libraryPieceBytes at a time;
// false when it is missing, LibraryError when it cannot be opened (one this run may not read
// advised as readStart's) or a read fails.
bool readLibraryPieces(const platform::FileSystem& files, std::string_view libraryFile,
                       const std::function<void(std::string_view)>& take);

// The end of a library file (library_format/library_end.h), the library or a name it was
// kept aside under, read once; none when it is missing.
library_format::LibraryEnd walkLibrary(const platform::FileSystem& files, std::string_view file);

// The same; none where its mode refuses this run.
std::optional<library_format::LibraryEnd> walkLibraryIfAllowed(const platform::FileSystem& files,
                                                               std::string_view file);

}  // namespace quor::library_store
