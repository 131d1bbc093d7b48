// Files by the names the program uses: "d:\..." lies in the data directory
// (QUOR_DATA_DIR), any other relative name in the working directory. Names are GBK and
// are converted for the file system. A name that would leave those two directories
// (an absolute path, "..") is refused, so input text can never reach other files, and
// no symbolic link inside them is followed: only regular files are opened.
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quor::platform {

// createInPlace: created when missing, never truncated on opening (see File::overwrite).
enum class OpenMode { readOnly, createTruncate, append, readWrite, createInPlace };

// Why a file did not open.
// A file that quor would write and that has another name (a hard link) is refused as a
// symbolic link is: writing it would change a file elsewhere.
enum class OpenFailure { none, refusedName, missing, symbolicLink, hardLinked, directory, notRegularFile, denied, other };

// A few words naming the failure, e.g. "is a symbolic link".
const char* describe(OpenFailure failure);

class File {
public:
    File() = default;
    explicit File(std::FILE* f) : f_(f), failure_(f ? OpenFailure::none : OpenFailure::other) {}
    explicit File(OpenFailure failure) : failure_(failure) {}
    File(File&& other) noexcept : f_(other.f_), failure_(other.failure_) { other.f_ = nullptr; }
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(); }

    bool isOpen() const { return f_ != nullptr; }
    // Why it is not open; none for an open file.
    OpenFailure failure() const { return failure_; }
    // Reads up to `maxBytes` bytes from the current position.
    std::string read(std::size_t maxBytes);
    // The next line with its line feed, at most `maxBytes` bytes of it (the rest comes
    // next); nullopt at the end of the file.
    std::optional<std::string> readLine(std::size_t maxBytes);
    bool rewind();
    bool write(std::string_view bytes);
    // Makes the bytes the whole file without reopening it: empties it, then writes them, so
    // that a reader sees the old bytes, nothing, or the new bytes. A read that races the
    // write in the kernel's page cache may still see a mix, rarely (its test allows a few in
    // 40,000 rewrites, where writing over the old bytes mixes them thousands of times); only
    // a new file renamed over the name would rule that out. False when that fails, or when
    // the file no longer has exactly one name (removed, replaced or linked elsewhere since
    // it was opened), so that the caller opens the name again.
    bool overwrite(std::string_view bytes);
    // Appends the bytes and puts them on the disk; when that fails part-way (a full disk),
    // the file is cut back to its old length, so that no torn piece is left at its end.
    bool appendWhole(std::string_view bytes);
    // The file's length in bytes; nullopt when it is not open.
    std::optional<std::uint64_t> size() const;
    // Cuts the file to `length` bytes and puts that on the disk; false when that fails.
    bool truncate(std::uint64_t length);
    // Moves to the last `maxBytes` bytes of the file (its start for a shorter one).
    bool seekToTail(std::size_t maxBytes);
    // Pushes what was written to the disk; false when that fails.
    bool sync();
    // Closes the file; false when what was written did not reach it (a full disk).
    bool finish();
    // True when anyone may run the open file as a program.
    bool executable() const;
    void close();

private:
    std::FILE* f_ = nullptr;
    OpenFailure failure_ = OpenFailure::other;
};

class FileSystem {
public:
    FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir);

    // Where a program file name lies on this machine; nullopt for a refused name.
    std::optional<std::filesystem::path> resolve(std::string_view gbkName) const;

    // Opens a regular file; a symbolic link, a directory or another kind of file is
    // refused, and a write mode never truncates before the file is known to be regular
    // and to have no other name.
    File open(std::string_view gbkName, OpenMode mode) const;
    // Why the name could not be written (none: it can, or it is missing and would be made).
    OpenFailure whyNotWritable(std::string_view gbkName) const;
    // The file's first `maxBytes` bytes; nullopt when it cannot be opened.
    std::optional<std::string> readUpTo(std::string_view gbkName, std::size_t maxBytes) const;
    // True when the bytes reached the file.
    bool write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const;
    bool remove(std::string_view gbkName) const;
    // True when anything is there under the name, a link or a directory too.
    bool exists(std::string_view gbkName) const;
    // Renames a regular file onto a missing or regular one; no link is followed or replaced.
    bool rename(std::string_view fromGbkName, std::string_view toGbkName) const;
    // The last `maxBytes` bytes of the file (all of a shorter one); nullopt when it cannot
    // be read.
    std::optional<std::string> readTail(std::string_view gbkName, std::size_t maxBytes) const;

    // Appends and returns only once the bytes are on the disk; on failure the file keeps its
    // old length.
    bool appendSynced(std::string_view gbkName, std::string_view bytes) const;
    // Writes the bytes to a new file beside the old one, puts it on the disk and renames it
    // over the old one, so that a reader finds either the whole old or the whole new text.
    // An old one that is not a regular file is left alone and the replacement refused.
    bool replaceAtomically(std::string_view gbkName, std::string_view bytes) const;

    // Tests only: runs right before the rename of a replacement, to stop the process there.
    std::function<void(std::string_view gbkName)> beforeReplaceHook;

    const std::filesystem::path& dataDir() const { return dataDir_; }
    const std::filesystem::path& workDir() const { return workDir_; }

private:
    struct Location {
        std::filesystem::path base;      // the data or the working directory
        std::filesystem::path relative;  // the name's parts below it, none of them ".."
    };
    std::optional<Location> locate(std::string_view gbkName) const;
    int openParent(const Location& location, OpenFailure& failure) const;
    // What lies under the name: none for a regular file, else why it would not open (for
    // writing, also when it has another name).
    OpenFailure kindOf(std::string_view gbkName, bool forWriting = false) const;

    std::filesystem::path dataDir_;
    std::filesystem::path workDir_;
};

}  // namespace quor::platform
