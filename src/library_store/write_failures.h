// What a store says when a step cannot write one of the library's files, once the checks
// before it found nothing in the way: the file and why, with how to mend a working directory
// where no name may be made; and the refusal of a store whose new text (platform::Replacement)
// is not ready or not put in place, whose directory is not put on the disk, or whose file left
// by a restart is not removed.
#pragma once
#include <string>
#include <string_view>

#include "library_store/library_error.h"
#include "platform/files/files.h"

namespace quor::library_store {

// "cannot append to the library file /w/把被句库.txt: it could not be written (No space left
// on device)"; a file that may not be made or opened there says how to mend that.
LibraryError writeRefusal(const platform::FileSystem& files, std::string_view doing, std::string_view target,
                          const platform::WriteOutcome& outcome);

// A new text that could not be written whole and put on the disk refuses the store before
// anything is changed: LibraryError.
void refuseUnready(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                   const platform::Replacement& replacement);

// Puts the new text in place, or refuses the store: LibraryError.
void commitOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file,
                    platform::Replacement& replacement);

// Puts the directory that holds `file` on the disk once a name there that a later step or
// store relies on was made or renamed onto, or refuses the store: LibraryError, said as a
// failed write of it is.
void syncDirectoryOrRefuse(const platform::FileSystem& files, std::string_view doing, std::string_view file);

// Removes `file`, gone already or not, or refuses the store: LibraryError, "`refused`/w/FILE
// `what` could not be removed (why)", `refused` ending in ": " and `what` saying what the file
// is, where the message says that ("" or ", left by ...,").
void removeOrRefuse(const platform::FileSystem& files, std::string_view file, std::string_view refused,
                    std::string_view what = {});

}  // namespace quor::library_store
