// Files by the names the program uses: "d:\..." lies in the data directory
// (QUOR_DATA_DIR), any other relative name in the working directory. Names are GBK and
// are converted for the file system. A name that would leave those two directories
// (an absolute path, "..") is refused, so input text can never reach other files, and
// no symbolic link inside them is followed: only regular files are opened.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "platform/files/file.h"

namespace quor::platform {

// A path made absolute and normal, for a message only: a directory without a trailing slash
// ("/w", the root "/"); as given when it cannot be made absolute. Its bytes stay as they are:
// the notes escape what they say (notes.h).
std::string wholePath(const std::filesystem::path& path);

// What stands under a name, or why that could not be found out: never a guess.
struct FileState {
    // none: a regular file; else missing, symbolicLink, directory, notRegularFile, hardLinked
    // (a regular file with another name, where that was asked), readDenied or writeDenied
    // (where that was asked); or refusedName, denied or other: not found out.
    OpenFailure kind = OpenFailure::missing;
    int error = 0;  // the system's reason, where it was not found out

    bool missing() const { return kind == OpenFailure::missing; }
    // Whether what stands there, or that nothing does, is known.
    bool known() const {
        return kind != OpenFailure::refusedName && kind != OpenFailure::denied && kind != OpenFailure::other;
    }
    // Words that follow the file's name: "is a directory", "could not be looked at
    // (Input/output error)".
    std::string why() const;
};

// What stands under a name and what a user may do with it, for the checks made before a
// change: its mode's rights (a read-only file system aside: FolderAccess::readOnly says that),
// whose it is, and whether the folder's sticky bit keeps the user from renaming or removing
// it. Rights are found for a regular file only.
struct Standing {
    FileState state;              // hardLinked for a regular file with another name
    uid_t owner = 0;
    bool mayRead = false;
    bool mayWrite = false;
    bool mayChangeMode = false;   // the user's own file, or the user is root
    bool stickyBars = false;      // only its owner, the folder's or root renames or removes it
};

// What a user may do in the folder that holds a file, and whose the folder is.
struct FolderAccess {
    bool mayRead = true;         // open it, as its sync on the disk needs
    bool maySearch = true;       // find the names in it, as any use of its files needs
    bool mayWrite = true;        // its mode lets them make, rename and remove names (a read-only file system aside)
    bool readOnly = false;       // on a read-only file system: nobody may write it, whatever its mode
    bool sticky = false;         // only a file's owner, the folder's or root renames or removes it
    uid_t owner = 0;
    bool mayChangeMode = false;  // the user's own folder, or the user is root
};

class FileSystem {
public:
    FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir);

    // Where a program file name lies on this machine; nullopt for a refused name.
    std::optional<std::filesystem::path> resolve(std::string_view gbkName) const;
    // The whole path of a file, UTF-8, for a message only (the name itself when it is
    // refused), as wholePath gives it: never a name to open.
    std::string shownPath(std::string_view gbkName) const;

    // Opens a regular file; a symbolic link, a directory or another kind of file is
    // refused, and a write mode never truncates before the file is known to be regular
    // and to have no other name.
    File open(std::string_view gbkName, OpenMode mode) const;
    // What stands under the name; with `forWriting`, a regular file with another name is
    // hardLinked.
    FileState stateOf(std::string_view gbkName, bool forWriting = false) const;
    // Why the name could not be written (kind none: it can, or it is missing and would be made).
    FileState whyNotWritable(std::string_view gbkName) const;
    // What stands under the name (as stateOf with `forWriting`), whose it is and what `user`
    // (this process, where none is given) may do with it; a right that could not be found out
    // leaves `state` not known. Judged from looks that agree: a file renamed or removed by
    // another run between them is looked at again, and one gone by the second look is missing,
    // not unknown. This process's rights to read and write are asked of the system, which
    // weighs what a mode does not show (access lists); another user's are weighed from the
    // mode, the owner and the groups the user database gives them, which alone tell another
    // user's groups (user_rights.cpp).
    Standing standingOf(std::string_view gbkName) const;
    Standing standingOf(std::string_view gbkName, uid_t user) const;
    // What `user` (this process, where none is given) may do in the folder that holds the named
    // file, weighed as standingOf weighs a file (every right, where it cannot be reached: what
    // refuses then is said where a file is used).
    FolderAccess folderAccessOf(std::string_view gbkName) const;
    FolderAccess folderAccessOf(std::string_view gbkName, uid_t user) const;
    // The file's first `maxBytes` bytes; nullopt when it cannot be opened or read.
    std::optional<std::string> readUpTo(std::string_view gbkName, std::size_t maxBytes) const;
    // Writes the bytes; the outcome says why they did not reach the file.
    WriteOutcome write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const;
    // False with errno saying why.
    bool remove(std::string_view gbkName) const;
    // Renames a regular file onto a missing or regular one; no link is followed or replaced.
    // False with errno saying why: also the error that kept it from finding out what stands
    // under either name.
    bool rename(std::string_view fromGbkName, std::string_view toGbkName) const;
    // The same onto a name where nothing stands, never replacing what does (EEXIST).
    bool renameOntoNothing(std::string_view fromGbkName, std::string_view toGbkName) const;
    // The last `maxBytes` bytes of the file (all of a shorter one); nullopt when it cannot
    // be read.
    std::optional<std::string> readTail(std::string_view gbkName, std::size_t maxBytes) const;
    // Puts the directory that holds the named file on the disk (fsync), so that a name made,
    // renamed onto or removed there outlasts a crash of the machine as synced bytes do; the
    // outcome names the file: "could not be written in its directory /w (Input/output error)".
    // A file system that has no such sync for its directories (EINVAL, as some shared folders)
    // leaves nothing to do.
    WriteOutcome syncDirectoryOf(std::string_view gbkName) const;

    // Writes the bytes as the whole of a regular file with one name, made anew (a regular file
    // with one name that stands there is removed first, whatever its mode), and puts them on
    // the disk; a file that cannot be written whole is removed.
    WriteOutcome writeSynced(std::string_view gbkName, std::string_view bytes) const;
    // Appends and returns only once the bytes are on the disk; on failure the file keeps its
    // old length. The name of a file it makes is put on the disk by syncDirectoryOf.
    WriteOutcome appendSynced(std::string_view gbkName, std::string_view bytes) const;
    // Takes an advisory lock on the file `gbkName` (made empty when missing, never written),
    // so that two runs sharing a directory take turns. When another process holds it,
    // `onWait` runs once and the lock is waited for, ending the run at an interrupt. A file
    // there that this process may not read is readDenied: its mode refuses it, not the folder.
    struct Locked {
        FileLock lock;
        WriteOutcome failure;  // why it could not be taken, when it is not held
    };
    Locked lock(std::string_view gbkName, const std::function<void()>& onWait) const;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& workDir() const { return workDir_; }

private:
    struct Location {
        std::filesystem::path base;      // the data or the working directory
        std::filesystem::path relative;  // the name's parts below it, none of them ".."
    };
    std::optional<Location> locate(std::string_view gbkName) const;
    // The directory that holds the named file, opened, and the file's `name` in it; -1 with
    // `failure` set (and errno) when the name is refused or the directory cannot be reached.
    // Opened only to find names in (a directory that may not be read serves so), or, `toSync`,
    // for reading, as its sync on the disk needs.
    int openParent(std::string_view gbkName, std::filesystem::path& name, OpenFailure& failure,
                   bool toSync = false) const;
    bool renameAt(std::string_view fromGbkName, std::string_view toGbkName, unsigned flags) const;

    std::filesystem::path dataDir_;
    std::filesystem::path workDir_;
};

// A replacement of a file's text got ready before anything else is changed: the new text is
// written whole to a new file beside the old one (`freshGbkName`, made anew as writeSynced
// makes it) and put on the disk at once, so that a directory where it cannot be made, or a
// disk with no room for it, refuses the change before it starts, leaving no new file.
// `commit` then only renames it over the old name, so that a reader finds either the whole
// old or the whole new text; a replacement dropped without that removes the new file it made,
// unless it was told to keep it (a change that later steps finish from it). An old file that
// is not a regular file is left alone and refused.
class Replacement {
public:
    Replacement(const FileSystem& files, std::string_view gbkName, std::string_view freshGbkName,
                std::string_view bytes);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    // True when it is ready; else the file that refused it and why.
    const WriteOutcome& readiness() const { return readiness_; }
    WriteOutcome commit();
    // Leaves the new file where it is, ready, whatever follows: it is no longer removed.
    void keepNewFile() { file_.close(); }

private:
    const FileSystem& files_;
    std::string name_;
    std::string fresh_;
    File file_;
    WriteOutcome readiness_;
};

}  // namespace quor::platform
