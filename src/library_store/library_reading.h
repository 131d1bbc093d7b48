// A sentence library's files as the store reads them, under the library's lock: what stands
// under a name (an error while finding out is said, never taken for an answer), a file's
// start, the library read from its start a piece at a time (the store's reader of its end
// and the answers' reload alike), its end and its count.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "library_format/library_end.h"
#include "library_format/library_files.h"
#include "library_store/library_error.h"
#include "library_store/refusal_causes.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What stands under the name (FileSystem::stateOf): LibraryError, naming the file as `what`
// ("the library file"), when that cannot be found out.
platform::FileState lookAt(const platform::FileSystem& files, std::string_view what, std::string_view name,
                           bool forWriting = false);

// Whether anything stands under the name, the same way.
bool isThere(const platform::FileSystem& files, std::string_view what, std::string_view name);

// The file's first `maxBytes` bytes; LibraryError when it cannot be read, mended as
// `ifUnreadable` (refusal_causes.h) where its mode refuses this run.
std::string readStart(const platform::FileSystem& files, std::string_view what, std::string_view name,
                      std::size_t maxBytes, Cause ifUnreadable = Cause::unreadable);

// Hands the library file to `take` from its start, a piece of libraryPieceBytes at a time;
// false when it is missing, LibraryError when it cannot be opened (one this run may not read
// advised as readStart's) or a read fails.
bool readLibraryPieces(const platform::FileSystem& files, std::string_view libraryFile,
                       const std::function<void(std::string_view)>& take);

// The end of a library file (library_format/library_end.h), the library or a name it was
// kept aside under, read once; none when it is missing.
library_format::LibraryEnd walkLibrary(const platform::FileSystem& files, std::string_view file);

// The library's end, the same way. A library whose largest record number leaves none for
// another: LibraryError, naming it as the file holds it, with the least a user must move to
// store more (the library, and the count file where its number leaves none either).
library_format::LibraryEnd readLibraryEnd(const platform::FileSystem& files, const library_format::LibraryFiles& names);

// The number in the count file; nullopt when it holds none, 0 when it is missing (an empty
// library, made when the record is counted). One below 0 or at the integer limit or past it
// leaves no number for a record: LibraryError, naming it as the file holds it and saying to
// move the count file, after which the next record follows `largestRecord`, the library's
// largest, where the library is there.
std::optional<int> readCount(const platform::FileSystem& files, const library_format::LibraryFiles& names,
                             std::optional<int> largestRecord = std::nullopt);

// A number at the integer limit, in `file` of the library (its library file or its count
// file), leaves none for another record: LibraryError, as above.
void refuseAtLimit(const platform::FileSystem& files, const library_format::LibraryFiles& names, int number,
                   std::string_view file, std::optional<int> largestRecord = std::nullopt);

}  // namespace quor::library_store
