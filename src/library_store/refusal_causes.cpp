#include "library_store/refusal_causes.h"

#include <array>

namespace quor::library_store {

namespace {

// Only the owner of a file may change its mode, and in a folder with the sticky bit only the
// owner may move it: this user's own way is another folder.
constexpr std::string_view ownersMove =
    "ask its owner, uid {owner}, to move it away, or start quor in a directory of your own";

// Keep the mends in step with docs/libraries.md, which quotes them.
constexpr std::array refusalCauseTable = {
    RefusalCause{Cause::notRegular, Mender::thisUser, "if it is a file of yours, move it away"},
    RefusalCause{Cause::notRegular, Mender::itsOwner, ownersMove},
    RefusalCause{Cause::unreadable, Mender::thisUser, "make it readable"},
    RefusalCause{Cause::unreadable, Mender::itsOwner,
                 "ask its owner, uid {owner}, to make it readable, or start quor in a directory of your own"},
    RefusalCause{Cause::unwritable, Mender::thisUser, "make it writable"},
    RefusalCause{Cause::unwritable, Mender::itsOwner,
                 "ask its owner, uid {owner}, to make it writable, or start quor in a directory of your own"},
    // The lock file is only ever read: any run may make it anew.
    RefusalCause{Cause::lockUnreadable, Mender::thisUser,
                 "make it readable, or remove it while no run of quor is storing in the library"},
    RefusalCause{Cause::lockUnreadable, Mender::itsOwner, ownersMove},
    // Such a file may be quor's or the user's: which, is known once it is read.
    RefusalCause{Cause::scratchUnreadable, Mender::thisUser,
                 "make it readable, or, if it is a file of yours, move it away"},
    RefusalCause{Cause::scratchUnreadable, Mender::itsOwner, ownersMove},
    RefusalCause{Cause::notQuorsText, Mender::thisUser, "if it is a file of yours, move it away"},
    RefusalCause{Cause::notQuorsText, Mender::itsOwner, ownersMove},
    RefusalCause{Cause::nameAsideTaken, Mender::thisUser, "if it is a file of yours, move it away"},
    RefusalCause{Cause::nameAsideTaken, Mender::itsOwner, ownersMove},
    RefusalCause{Cause::stickyFolder, Mender::itsOwner, ownersMove},
    RefusalCause{Cause::folderUnwritable, Mender::thisUser,
                 "quor keeps its sentence libraries in its working directory {w}: make it writable, or start quor "
                 "in a directory you may write"},
    RefusalCause{Cause::folderReadOnly, Mender::thisUser, "start quor in a directory you may write"},
    RefusalCause{Cause::folderUnreadable, Mender::thisUser,
                 "make it readable: quor keeps its sentence libraries in it, and reads it to put them on the disk"},
    RefusalCause{Cause::folderUnreadable, Mender::itsOwner,
                 "quor keeps its sentence libraries in its working directory, and reads it to put them on the disk: "
                 "start quor in a directory you may read and write"},
};

}  // namespace

std::span<const RefusalCause> refusalCauses() { return refusalCauseTable; }

const RefusalCause& refusalCauseOf(Cause cause, Mender mender) {
    const RefusalCause* any = nullptr;
    for (const RefusalCause& row : refusalCauseTable) {
        if (row.cause != cause) continue;
        if (row.mender == mender) return row;
        any = &row;
    }
    // A cause with one row only (another's file in a sticky folder; a working directory that
    // may not be written, whose mend's second way is anyone's) is mended so by anyone.
    return *any;
}

std::optional<Cause> causeOf(platform::OpenFailure kind, Cause ifUnreadable) {
    switch (kind) {
    case platform::OpenFailure::readDenied: return ifUnreadable;
    case platform::OpenFailure::writeDenied: return Cause::unwritable;
    case platform::OpenFailure::symbolicLink:
    case platform::OpenFailure::directory:
    case platform::OpenFailure::notRegularFile:
    case platform::OpenFailure::hardLinked: return Cause::notRegular;
    default: return std::nullopt;
    }
}

Mender menderOf(const platform::FileSystem& files, Cause cause, std::string_view file) {
    if (cause == Cause::folderReadOnly) return Mender::thisUser;  // nobody's mode mends it
    if (cause == Cause::folderUnreadable || cause == Cause::folderUnwritable)
        return files.folderAccessOf(file).mayChangeMode ? Mender::thisUser : Mender::itsOwner;
    const platform::Ownership owner = files.ownershipOf(file);
    if (!owner.there) return Mender::thisUser;
    // A mode only its owner changes; a lock file or a scratch file is mended by removing it too.
    if (cause == Cause::unreadable || cause == Cause::unwritable)
        return owner.mayChangeMode ? Mender::thisUser : Mender::itsOwner;
    return owner.mayMove ? Mender::thisUser : Mender::itsOwner;
}

std::string adviceOn(const platform::FileSystem& files, const RefusalCause& row, std::string_view file) {
    std::string mend(row.mend);
    const auto fill = [&](std::string_view placeholder, const std::string& value) {
        for (std::size_t at; (at = mend.find(placeholder)) != std::string::npos;) mend.replace(at, placeholder.size(), value);
    };
    fill("{owner}", std::to_string(files.ownershipOf(file).owner));
    fill("{w}", platform::wholePath(files.workDir()));
    return "; " + mend;
}

LibraryError refusedFor(const platform::FileSystem& files, const std::string& said, std::string_view file, Cause cause) {
    const RefusalCause& row = refusalCauseOf(cause, menderOf(files, cause, file));
    return LibraryError(said + adviceOn(files, row, file), &row);
}

std::string stickyFolderWords(const platform::FileSystem& files, std::string_view file) {
    return "belongs to uid " + std::to_string(files.ownershipOf(file).owner) + ", and the sticky bit of the working " +
           "directory " + platform::wholePath(files.workDir()) + " lets only its owner rename or remove it";
}

}  // namespace quor::library_store
