/*
 * Turns GBK program names into files below one of two base directories and reads, writes, renames
 * or removes them there. A name is first split into a base and clean relative parts, then its
 * folders are opened one from the other, and the last part is used relative to the folder reached.
 * The stream object that results owns its FILE and reports trouble through return values. Whoever
 * needs to know that written bytes arrived must flush, sync or finish and look at the result,
 * since a plain write may only fill the stream's buffer.
 */
#include "platform/files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/encoding.h"

namespace quor::platform {
namespace {

// ELOOP is what an open with O_NOFOLLOW gives when the last part is a link. ENXIO comes from a
// non-blocking open for writing of a pipe that nobody reads.
OpenFailure failureOf(int error) {
    switch (error) {
    case ENOENT: return OpenFailure::missing;
    case ELOOP: return OpenFailure::symbolicLink;
    case EISDIR: return OpenFailure::directory;
    case ENOTDIR: return OpenFailure::notRegularFile;
    case ENXIO: return OpenFailure::notRegularFile;
    case EACCES: case EPERM: case EROFS: return OpenFailure::denied;
    default: return OpenFailure::other;
    }
}

// Owns one descriptor, with -1 for none. It cannot be copied, since two owners would close the
// same number twice, and the second close could hit a file opened in between.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }
    // Leaves -1 behind, so the destructor does nothing and the caller has to close the result.
    int release() { const int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

// No mode carries O_TRUNC. createTruncate and createInPlace open alike, and only FileSystem::open
// makes the difference by cutting the former.
int openFlags(OpenMode mode) {
    switch (mode) {
    case OpenMode::readOnly: return O_RDONLY;
    case OpenMode::createTruncate: return O_WRONLY | O_CREAT;  // truncated once known to be regular
    case OpenMode::append: return O_WRONLY | O_CREAT | O_APPEND;
    case OpenMode::readWrite: return O_RDWR;
    case OpenMode::createInPlace: return O_WRONLY | O_CREAT;
    }
    return O_RDONLY;
}

// Has to agree with openFlags, because fdopen refuses a mode that the descriptor's access does not
// allow.
const char* streamMode(OpenMode mode) {
    switch (mode) {
    case OpenMode::readOnly: return "rb";
    case OpenMode::createTruncate: return "wb";
    case OpenMode::append: return "ab";
    case OpenMode::readWrite: return "r+b";
    case OpenMode::createInPlace: return "wb";  // fdopen never truncates
    }
    return "rb";
}

}  // namespace

const char* describe(OpenFailure failure) {
    switch (failure) {
    case OpenFailure::none: return "is open";
    case OpenFailure::refusedName: return "has a name outside the data and working directories";
    case OpenFailure::missing: return "is missing";
    case OpenFailure::symbolicLink: return "is a symbolic link, which is not followed";
    case OpenFailure::hardLinked: return "has another name (a hard link), so it is not written";
    case OpenFailure::directory: return "is a directory";
    case OpenFailure::notRegularFile: return "is not a regular file";
    case OpenFailure::denied: return "may not be opened (permission denied or read-only)";
    case OpenFailure::other: return "cannot be opened";
    }
    return "cannot be opened";
}

File& File::operator=(File&& other) noexcept {
    // Without this test, assigning a file to itself would close the stream it is meant to keep.
    if (this != &other) {
        close();
        f_ = other.f_;
        failure_ = other.failure_;
        other.f_ = nullptr;
    }
    return *this;
}

// Room for all of `maxBytes` is taken up front and then cut to what came. A short result can mean
// the end of the file or a read error; the two look alike here.
std::string File::read(std::size_t maxBytes) {
    std::string out(maxBytes, '\0');
    if (!f_) return {};
    out.resize(std::fread(out.data(), 1, maxBytes, f_));
    return out;
}

// With `maxBytes` 4, "abcdef\n" comes as "abcd" and then "ef\n". A piece without a line feed is
// therefore either a cut line or an unfinished last one.
std::optional<std::string> File::readLine(std::size_t maxBytes) {
    if (!f_ || maxBytes == 0) return std::nullopt;
    std::string line;
    while (line.size() < maxBytes) {
        const int c = std::fgetc(f_);
        if (c == EOF) break;
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    if (line.empty()) return std::nullopt;
    return line;
}

bool File::rewind() { return f_ && std::fseek(f_, 0, SEEK_SET) == 0; }

// True means that the stream took the bytes; a full disk may show only at the flush or close.
bool File::write(std::string_view bytes) {
    return f_ && std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size();
}

bool File::overwrite(std::string_view bytes) {
    struct stat info {};
    // This asks about the open file, not its name: the link count is 0 once the name was removed
    // or another file was renamed over it.
    if (!f_ || ::fstat(::fileno(f_), &info) != 0 || info.st_nlink != 1) return false;
    // Emptied first: writing over the old bytes and cutting the rest after would show a
    // reader a number that was never written ("03" between "13" and "0").
    if (std::fflush(f_) != 0 || ::ftruncate(::fileno(f_), 0) != 0) return false;
    // Cutting the file does not move the stream's position. Without the rewind, a rewrite after 5
    // bytes would start at offset 5 and leave five zero bytes in front.
    return rewind() && write(bytes) && std::fflush(f_) == 0;
}

bool File::appendWhole(std::string_view bytes) {
    struct stat info {};
    // Flushed before the size is taken, so that earlier buffered bytes count as part of the old
    // length and survive a cut back to it.
    if (!f_ || std::fflush(f_) != 0 || ::fstat(::fileno(f_), &info) != 0) return false;
    // Written past the stream's buffer, so that nothing of a failed append is left there to
    // reach the file when it closes.
    const int fd = ::fileno(f_);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // An interrupted call wrote nothing, so the same piece is tried again. A short write moves
        // `done` on and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    if (done == bytes.size() && ::fsync(fd) == 0) return true;
    // If 30 of 50 bytes reached a file of 100, it is cut from 130 back to 100. A failed fsync
    // after a full write ends here too, so false means the record was taken back wherever the cut
    // succeeded.
    if (::ftruncate(fd, info.st_size) == 0) ::fsync(fd);
    return false;
}

// Bytes still in the stream's buffer are not counted.
std::optional<std::uint64_t> File::size() const {
    struct stat info {};
    if (!f_ || ::fstat(::fileno(f_), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool File::truncate(std::uint64_t length) {
    // Flushed first, or buffered bytes would be written after the cut and change the file again.
    return f_ && std::fflush(f_) == 0 && ::ftruncate(::fileno(f_), static_cast<off_t>(length)) == 0 &&
           ::fsync(::fileno(f_)) == 0;
}

bool File::seekToTail(std::size_t maxBytes) {
    struct stat info {};
    if (!f_ || ::fstat(::fileno(f_), &info) != 0) return false;
    const auto size = static_cast<std::size_t>(info.st_size);
    // For 1000 bytes and `maxBytes` 300 this goes to 700. The comparison keeps the unsigned
    // subtraction from wrapping for a file shorter than `maxBytes`.
    return std::fseek(f_, static_cast<long>(size > maxBytes ? size - maxBytes : 0), SEEK_SET) == 0;
}

// The order matters: fsync knows only what the kernel holds, so the stream's buffer has to go
// there first.
bool File::sync() { return f_ && std::fflush(f_) == 0 && ::fsync(::fileno(f_)) == 0; }

bool File::finish() {
    if (!f_) return false;
    // The error flag is checked too, because a write that failed earlier need not make this flush
    // fail.
    const bool flushed = std::fflush(f_) == 0 && !std::ferror(f_);
    // Closed even after a failed flush; fclose ends the stream whatever it returns, so `f_` is
    // cleared in both cases.
    const bool closed = std::fclose(f_) == 0;
    f_ = nullptr;
    return flushed && closed;
}

bool File::executable() const {
    struct stat info {};
    return f_ && ::fstat(::fileno(f_), &info) == 0 && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

void File::close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

FileSystem::FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir)
    : dataDir_(std::move(dataDir)), workDir_(std::move(workDir)) {}

// Works on the name alone and does not look at the disk, so links below the base are neither
// noticed nor refused here.
std::optional<std::filesystem::path> FileSystem::resolve(std::string_view gbkName) const {
    const auto location = locate(gbkName);
    if (!location) return std::nullopt;
    return location->base / location->relative;
}

// "d:\a\.\b.txt" gives the data directory and "a/b.txt"; "a.txt" gives the working directory.
// "d:a.txt" has no separator after the colon, keeps its prefix and is refused at the colon below.
std::optional<FileSystem::Location> FileSystem::locate(std::string_view gbkName) const {
    std::filesystem::path base = workDir_;
    std::string_view rest = gbkName;
    if (rest.size() >= 3 && (rest[0] == 'd' || rest[0] == 'D') && rest[1] == ':' &&
        (rest[2] == '\\' || rest[2] == '/')) {
        base = dataDir_;
        rest.remove_prefix(3);
    }
    if (rest.empty() || rest[0] == '\\' || rest[0] == '/') return std::nullopt;  // absolute
    // Converted before it is split, because the second byte of a GBK character can be 0x5C, the
    // code of the backslash. Splitting the GBK bytes would cut such a character in two.
    const auto utf8 = gbkToUtf8Strict(rest);
    if (!utf8) return std::nullopt;
    std::filesystem::path relative;
    std::string part;
    // Ends one part of the name. Empty parts and "." are dropped, so "a\\\\b" equals "a\b"; ".."
    // is refused even where it would stay inside, as in "a\..\b".
    const auto takePart = [&]() -> bool {
        if (part == "..") return false;
        if (!part.empty() && part != ".") relative /= part;
        part.clear();
        return true;
    };
    for (char c : *utf8) {
        if (c == '\\' || c == '/') {
            if (!takePart()) return std::nullopt;
        } else if (c == ':') {
            return std::nullopt;  // another drive or a stream name
        } else {
            part += c;
        }
    }
    if (!takePart()) return std::nullopt;
    // A name such as "." leaves no part at all, and openParent needs at least one, since it steps
    // back from the end.
    if (relative.empty()) return std::nullopt;
    return Location{base, relative};
}

// The directory that holds the file, reached from the data or working directory without
// following a link on the way; -1 with `failure` set when it cannot be reached.
int FileSystem::openParent(const Location& location, OpenFailure& failure) const {
    // The base itself may be reached through a link; O_NOFOLLOW applies only to the parts below
    // it.
    Descriptor dir(::open(location.base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        failure = failureOf(errno);
        return -1;
    }
    // The last part is left to the caller. For "a/b/c.txt" the loop opens a, then b, and returns
    // b; for "c.txt" it does not run and the base is returned.
    const auto last = std::prev(location.relative.end());
    for (auto part = location.relative.begin(); part != last; ++part) {
        // Opened relative to the folder already held, so that renaming a folder meanwhile cannot
        // lead the walk to a different place.
        Descriptor next(::openat(dir.get(), part->c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            // A link on the way reads as "not a directory"; say which it is.
            struct stat info {};
            const bool link = errno == ENOTDIR && ::fstatat(dir.get(), part->c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(info.st_mode);
            failure = link ? OpenFailure::symbolicLink : failureOf(errno);
            return -1;
        }
        dir.reset(next.release());
    }
    return dir.release();
}

File FileSystem::open(std::string_view gbkName, OpenMode mode) const {
    const auto location = locate(gbkName);
    if (!location) return File(OpenFailure::refusedName);
    OpenFailure failure = OpenFailure::other;
    // Held until the function returns, since the open below is relative to it.
    const Descriptor dir(openParent(*location, failure));
    if (dir.get() < 0) return File(failure);
    const std::filesystem::path last = location->relative.filename();
    // Non-blocking, so that a planted pipe does not hang the open.
    Descriptor file(::openat(dir.get(), last.c_str(), openFlags(mode) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    if (file.get() < 0) return File(failureOf(errno));
    // All checks look at the opened descriptor, so they concern the very file that is used, even
    // if the name changes meanwhile.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return File(failureOf(errno));
    if (S_ISDIR(info.st_mode)) return File(OpenFailure::directory);
    if (!S_ISREG(info.st_mode)) return File(OpenFailure::notRegularFile);
    if (mode != OpenMode::readOnly && info.st_nlink > 1) return File(OpenFailure::hardLinked);
    if (mode == OpenMode::createTruncate && ::ftruncate(file.get(), 0) != 0) return File(failureOf(errno));
    ::fcntl(file.get(), F_SETFL, ::fcntl(file.get(), F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(file.get(), streamMode(mode));
    if (!stream) return File(failureOf(errno));
    // The stream owns the descriptor from here on. Released only after fdopen succeeded, so that a
    // failure before this point still closes it.
    file.release();
    return File(stream);
}

std::optional<std::string> FileSystem::readUpTo(std::string_view gbkName, std::size_t maxBytes) const {
    File f = open(gbkName, OpenMode::readOnly);
    if (!f.isOpen()) return std::nullopt;
    return f.read(maxBytes);
}

std::optional<std::string> FileSystem::readTail(std::string_view gbkName, std::size_t maxBytes) const {
    File f = open(gbkName, OpenMode::readOnly);
    if (!f.isOpen() || !f.seekToTail(maxBytes)) return std::nullopt;
    // The limit holds even if the file grows after the seek; the result then ends before the new
    // end.
    return f.read(maxBytes);
}

// Looks at the entry without opening it, so a pipe cannot block and a link is seen as itself, not
// as its target.
OpenFailure FileSystem::kindOf(std::string_view gbkName, bool forWriting) const {
    const auto location = locate(gbkName);
    if (!location) return OpenFailure::refusedName;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(*location, failure));
    if (dir.get() < 0) return failure;
    struct stat info {};
    if (::fstatat(dir.get(), location->relative.filename().c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failureOf(errno);
    if (S_ISLNK(info.st_mode)) return OpenFailure::symbolicLink;
    if (S_ISDIR(info.st_mode)) return OpenFailure::directory;
    if (!S_ISREG(info.st_mode)) return OpenFailure::notRegularFile;
    return forWriting && info.st_nlink > 1 ? OpenFailure::hardLinked : OpenFailure::none;
}

OpenFailure FileSystem::whyNotWritable(std::string_view gbkName) const {
    const OpenFailure kind = kindOf(gbkName, true);
    return kind == OpenFailure::missing ? OpenFailure::none : kind;
}

bool FileSystem::exists(std::string_view gbkName) const {
    const OpenFailure kind = kindOf(gbkName);
    return kind != OpenFailure::missing && kind != OpenFailure::refusedName;
}

bool FileSystem::rename(std::string_view fromGbkName, std::string_view toGbkName) const {
    const auto from = locate(fromGbkName);
    const auto to = locate(toGbkName);
    const OpenFailure target = kindOf(toGbkName);
    if (!from || !to || kindOf(fromGbkName) != OpenFailure::none) return false;
    // renameat would replace a link as readily as a file, so the kind of the target has to be
    // checked first.
    if (target != OpenFailure::none && target != OpenFailure::missing) return false;
    OpenFailure failure = OpenFailure::other;
    const Descriptor fromDir(openParent(*from, failure));
    const Descriptor toDir(openParent(*to, failure));
    return fromDir.get() >= 0 && toDir.get() >= 0 &&
           ::renameat(fromDir.get(), from->relative.filename().c_str(), toDir.get(), to->relative.filename().c_str()) == 0;
}

bool FileSystem::appendSynced(std::string_view gbkName, std::string_view bytes) const {
    File f = open(gbkName, OpenMode::append);
    return f.isOpen() && f.appendWhole(bytes) && f.finish();
}

bool FileSystem::replaceAtomically(std::string_view gbkName, std::string_view bytes) const {
    // Asked first because the rename would put the new file in place of a hard-linked one without
    // complaint.
    if (whyNotWritable(gbkName) != OpenFailure::none) return false;
    // "d:\a.txt" is written as "d:\a.txt.new". Being in the same folder, it can be renamed in one
    // step; one left over from an earlier run is emptied by the open.
    const std::string fresh = std::string(gbkName) + ".new";
    File f = open(fresh, OpenMode::createTruncate);
    if (!f.isOpen()) return false;
    // Synced before the rename, or a crash could leave the name on a file whose bytes never
    // reached the disk.
    if (!f.write(bytes) || !f.sync() || !f.finish()) {
        remove(fresh);
        return false;
    }
    if (beforeReplaceHook) beforeReplaceHook(gbkName);
    if (rename(fresh, gbkName)) return true;
    remove(fresh);
    return false;
}

bool FileSystem::write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const {
    File f = open(gbkName, mode);
    // finish() belongs to the result, because buffered bytes may fail only when they are flushed.
    return f.isOpen() && f.write(bytes) && f.finish();
}

bool FileSystem::remove(std::string_view gbkName) const {
    const auto location = locate(gbkName);
    if (!location) return false;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(*location, failure));
    // With flags 0 a directory is not removed, and a link is removed itself while its target
    // stays.
    return dir.get() >= 0 && ::unlinkat(dir.get(), location->relative.filename().c_str(), 0) == 0;
}

}  // namespace quor::platform
