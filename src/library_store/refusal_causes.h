// Every cause the store refuses a library for, as one table: what keeps this user from a
// step (what stands under a name of the library's, its mode, whose it is, the working
// directory's mode and sticky bit), the words that say so after the file's name, and the one
// mend that works for the user who ran quor, by who may do it. Every advice the store gives
// is written here and nowhere else; the steps that find a cause (sentence_library.cpp,
// library_writes.cpp, restart_files.cpp) only say which it is.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "library_store/library_error.h"
#include "platform/files/files.h"

namespace quor::library_store {

// What keeps this user from a step.
enum class Cause {
    notRegular,         // what stands there is no regular file with one name: a directory, a link, a fifo
    unreadable,         // its mode refuses reading it
    unwritable,         // its mode, or a read-only file system, refuses writing it
    lockUnreadable,     // the lock file's mode refuses the lock, which only reads it
    scratchUnreadable,  // a file under a name of quor's scratch, which is read to know whose it is
    notQuorsText,       // a file under a name of quor's scratch that holds what quor never writes there
    nameAsideTaken,     // something stands under the name a restart keeps the library aside as
    stickyFolder,       // another's file that a step renames or removes, in a folder with the sticky bit
    folderUnwritable,   // the working directory may not be written
    folderUnreadable,   // the working directory may not be read, as putting it on the disk needs
    folderReadOnly,     // the working directory lies on a read-only file system: no mode mends that
};

// Who may do the mend: this user, or only the file's (or folder's) owner.
enum class Mender { thisUser, itsOwner };

// One row of the table: a cause, who may mend it, and the mend, in words after the cause's.
// "{owner}" stands for the owner's uid, "{w}" for the working directory.
struct RefusalCause {
    Cause cause;
    Mender mender;
    std::string_view mend;
};

// Every row.
std::span<const RefusalCause> refusalCauses();

// The row of a cause and its mender; every pair has one.
const RefusalCause& refusalCauseOf(Cause cause, Mender mender);

// The cause of a file that a store cannot use for what stands there or for its mode (a
// FileState's or a failed open's kind), its mode's refusal of reading said as `ifUnreadable`;
// none where what stands there was not found out: the system's reason says why.
std::optional<Cause> causeOf(platform::OpenFailure kind, Cause ifUnreadable = Cause::unreadable);

// Who may mend a cause found on `file`: this user where it may change the file's mode (a
// cause of its mode) or move it (any other cause), else its owner.
Mender menderOf(const platform::FileSystem& files, Cause cause, std::string_view file);

// "; " and the row's mend for the file, its placeholders filled in: "; make it readable".
std::string adviceOn(const platform::FileSystem& files, const RefusalCause& row, std::string_view file);

// The refusal `said` (naming `file`, and saying what keeps this user from it) with the mend
// that works for this user, from the row of `cause` and the mender menderOf finds.
LibraryError refusedFor(const platform::FileSystem& files, const std::string& said, std::string_view file, Cause cause);

// What the store says of a name aside that something stands under: "that name is taken".
inline constexpr std::string_view nameAsideTakenWords = "that name is taken";

// The words of the sticky-folder cause, after the file's name: "belongs to uid 65533, and the
// sticky bit of the working directory /w lets only its owner rename or remove it".
std::string stickyFolderWords(const platform::FileSystem& files, std::string_view file);

}  // namespace quor::library_store
