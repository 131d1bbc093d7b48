// One open file and what can be done with it: reading, writing in place, appending whole,
// cutting back; why it did not open or why a write failed, in words for a message; and an
// advisory lock held on a file. Which files may be opened at all is FileSystem's (files.h).
#pragma once
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quor::platform {

// createInPlace: created when missing, never truncated on opening (see File::overwrite).
enum class OpenMode { readOnly, createTruncate, append, readWrite, createInPlace };

// Why a file did not open.
// A file that quor would write and that has another name (a hard link) is refused as a
// symbolic link is: writing it would change a file elsewhere. readDenied: a file this
// process may not read (its mode); writeDenied: one it may read but not write (its mode, a
// read-only file system).
enum class OpenFailure {
    none, refusedName, missing, symbolicLink, hardLinked, directory, notRegularFile, denied, readDenied, writeDenied,
    other
};

// A few words naming the failure, e.g. "is a symbolic link".
const char* describe(OpenFailure failure);

// Why an open failed, from its error number.
OpenFailure openFailureOf(int error);

// describe()'s words for an open that failed with `error`, with the system's reason where
// they give none: "cannot be opened (No space left on device)".
std::string describeOpenError(int error);

// What became of a write: done, or the file that refused it (the one named, or the fresh
// file written beside it) and why, in words that follow the file's name ("has another
// name (a hard link), so it is not written", "could not be written (No space left on
// device)").
struct WriteOutcome {
    std::string refusedFile;  // GBK, as the program names it
    std::string why;          // empty when the write was done
    OpenFailure kind = OpenFailure::none;  // other for a failure of the write itself

    explicit operator bool() const { return why.empty(); }
};

class File {
public:
    File() = default;
    explicit File(std::FILE* f) : f_(f), failure_(f ? OpenFailure::none : OpenFailure::other) {}
    explicit File(OpenFailure failure) : failure_(failure), why_(describe(failure)) {}
    File(OpenFailure failure, std::string why) : failure_(failure), why_(std::move(why)) {}
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() { close(); }

    bool isOpen() const { return f_ != nullptr; }
    // Why it is not open; none for an open file.
    OpenFailure failure() const { return failure_; }
    // Why it did not open or why the last write, cut or close failed, in words that follow
    // the file's name; empty when nothing failed.
    const std::string& why() const { return why_; }
    // Reads up to `maxBytes` bytes from the current position.
    std::string read(std::size_t maxBytes);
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
    // Makes the bytes the whole file and puts them on the disk, written past the stream's
    // buffer so that every write is one whose failure is known; false when that fails or the
    // file no longer has exactly one name.
    bool writeWhole(std::string_view bytes);
    // Appends the bytes and puts them on the disk; when that fails part-way (a full disk),
    // the file is cut back to its old length, so that no torn piece is left at its end. A
    // file that has gained another name since it was opened is not written.
    bool appendWhole(std::string_view bytes);
    // The file's length in bytes; nullopt when it is not open.
    std::optional<std::uint64_t> size() const;
    // Cuts the file to `length` bytes and puts that on the disk; false when that fails or
    // when the file has gained another name since it was opened.
    bool truncate(std::uint64_t length);
    // Moves to the last `maxBytes` bytes of the file (its start for a shorter one).
    bool seekToTail(std::size_t maxBytes);
    // Up to `maxBytes` bytes from `offset`, fewer at the file's end; nullopt when reading fails
    // (why() says why). Read past the stream's buffer, so that a read error is never taken for
    // the file's end.
    std::optional<std::string> readAt(std::uint64_t offset, std::size_t maxBytes);
    // Pushes what was written to the disk; false when that fails.
    bool sync();
    // Closes the file; false when what was written did not reach it (a full disk).
    bool finish();
    // True when anyone may run the open file as a program.
    bool executable() const;
    // True when the open file is a regular file with no name but the one it was opened by.
    bool soleName();
    std::FILE* stream() { return f_; }
    void close();

private:
    bool failed(std::string why);
    bool failedWithError(int error);

    std::FILE* f_ = nullptr;
    OpenFailure failure_ = OpenFailure::other;
    std::string why_;
};

// Takes an open descriptor as a File once it is known to be what `mode` may use: a regular
// file, and for writing one with no other name, emptied for createTruncate only then.
// The descriptor is closed when it is refused.
File adoptDescriptor(int fd, OpenMode mode);

// Opens a file at a path the user chose (not one the program names), for writing it whole:
// created when missing, a symbolic link at the last part of the path is not followed and a
// file with another name is refused, so that nothing elsewhere is written through it.
File openForWritingWhole(const std::filesystem::path& path);

// An advisory lock (flock) on a file of its own, held while the object lives; the system
// releases it when the process dies, so a killed run never leaves a library locked.
class FileLock {
public:
    FileLock() = default;
    explicit FileLock(int fd) : fd_(fd) {}
    FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace quor::platform
