/*
 * Wraps a C stream in an object that also keeps why it did not open or what last went wrong, and
 * turns raw descriptors into such objects. An opened descriptor passes through one adopting
 * function, which checks the kind of file and its link count before anything is cut or a stream is
 * made. The changing methods first ask whether the file still has exactly one name, except the
 * plain write, which relies on its caller for that. Some go through the stream's buffer and others
 * straight to the descriptor, so the latter flush first.
 */
#include "platform/files/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/console/reason.h"

namespace quor::platform {

OpenFailure openFailureOf(int error) {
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

namespace {

// The access asked for here must fit the flags the descriptor was opened with, or fdopen fails.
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
    case OpenFailure::readDenied: return "may not be read (permission denied)";
    case OpenFailure::writeDenied: return "may not be written (permission denied or read-only)";
    case OpenFailure::other: return "cannot be opened";
    }
    return "cannot be opened";
}

std::string describeOpenError(int error) {
    const OpenFailure failure = openFailureOf(error);
    // Only the catch-all kind gets the system's reason added, as its own words say nothing about
    // the cause.
    return failure == OpenFailure::other ? withReason(describe(failure), error) : describe(failure);
}

File::File(File&& other) noexcept : f_(other.f_), failure_(other.failure_), why_(std::move(other.why_)) {
    // Cleared so that only the new owner closes the stream.
    other.f_ = nullptr;
}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        close();
        f_ = other.f_;
        failure_ = other.failure_;
        why_ = std::move(other.why_);
        other.f_ = nullptr;
    }
    return *this;
}

// Returns false so that a caller can record the reason and fail in one statement, as in `ok ||
// failedWithError(errno)`. A later success does not clear the reason.
bool File::failed(std::string why) {
    why_ = std::move(why);
    return false;
}

bool File::failedWithError(int error) {
    return failed(withReason("could not be written", error));
}

std::string File::read(std::size_t maxBytes) {
    std::string out(maxBytes, '\0');
    if (!f_) return {};
    out.resize(std::fread(out.data(), 1, maxBytes, f_));
    return out;
}

bool File::rewind() { return f_ && std::fseek(f_, 0, SEEK_SET) == 0; }

bool File::write(std::string_view bytes) {
    if (f_ && std::fwrite(bytes.data(), 1, bytes.size(), f_) == bytes.size()) return true;
    // With no stream open nothing was tried, so errno would tell of some other call and no reason
    // is recorded.
    return f_ ? failedWithError(errno) : false;
}

bool File::soleName() {
    struct stat info {};
    if (!f_ || ::fstat(::fileno(f_), &info) != 0) return failedWithError(errno);
    // A link count of 0, after the name was removed or replaced, is refused just as 2 is.
    if (!S_ISREG(info.st_mode) || info.st_nlink != 1) return failed(describe(OpenFailure::hardLinked));
    return true;
}

bool File::overwrite(std::string_view bytes) {
    if (!soleName()) return false;
    // Emptied first: writing over the old bytes and cutting the rest after would show a
    // reader a number that was never written ("03" between "13" and "0").
    if (std::fflush(f_) != 0 || ::ftruncate(::fileno(f_), 0) != 0) return failedWithError(errno);
    // Flushed to the kernel but not synced, so a reader sees the bytes at once while a crash may
    // still lose them; writeWhole goes on to the disk.
    return rewind() && write(bytes) && (std::fflush(f_) == 0 || failedWithError(errno));
}

// Writes at offsets it counts itself, so no rewind is needed and nothing waits in the stream's
// buffer. Once the cut has succeeded the old bytes are gone, and a failure part-way leaves only
// the beginning of the new ones.
bool File::writeWhole(std::string_view bytes) {
    if (!soleName()) return false;
    const int fd = ::fileno(f_);
    if (std::fflush(f_) != 0 || ::ftruncate(fd, 0) != 0) return failedWithError(errno);
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        // A return of 0 sets no errno, so ENOSPC is given as the reason.
        if (n <= 0) return failedWithError(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0 || failedWithError(errno);
}

bool File::appendWhole(std::string_view bytes) {
    if (!f_) return false;
    // Done before size() is asked, so that bytes buffered earlier belong to the length a failure
    // goes back to.
    if (std::fflush(f_) != 0) return failedWithError(errno);
    // A name gained since the open (a hard link) would show the record elsewhere.
    if (!soleName()) return false;
    const auto before = size();
    if (!before) return failedWithError(errno);
    // Written past the stream's buffer, so that nothing of a failed append is left there to
    // reach the file when it closes.
    const int fd = ::fileno(f_);
    std::size_t done = 0;
    // Kept apart from errno, which the cut and the sync after a failure may overwrite before the
    // reason is recorded.
    int error = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    if (done == bytes.size()) {
        if (::fsync(fd) == 0) return true;
        error = errno;
    }
    // A file of 100 bytes that took 30 of 50 goes from 130 back to 100. The result is false
    // whether or not this works.
    if (::ftruncate(fd, static_cast<off_t>(*before)) == 0) ::fsync(fd);
    return failedWithError(error);
}

std::optional<std::uint64_t> File::size() const {
    struct stat info {};
    if (!f_ || ::fstat(::fileno(f_), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool File::truncate(std::uint64_t length) {
    if (!soleName()) return false;
    // Buffered bytes go out before the cut; flushed later, they could lengthen the file again.
    if (std::fflush(f_) != 0 || ::ftruncate(::fileno(f_), static_cast<off_t>(length)) != 0 || ::fsync(::fileno(f_)) != 0)
        return failedWithError(errno);
    return true;
}

bool File::seekToTail(std::size_t maxBytes) {
    struct stat info {};
    if (!f_ || ::fstat(::fileno(f_), &info) != 0) return false;
    const auto size = static_cast<std::size_t>(info.st_size);
    // A file of 1000 bytes with `maxBytes` 300 is read from 700, one of 200 from 0.
    return std::fseek(f_, static_cast<long>(size > maxBytes ? size - maxBytes : 0), SEEK_SET) == 0;
}

// Reads from the descriptor at a given offset, so the stream's position stays where it was and its
// unflushed bytes are not seen. Fewer bytes than asked, or none, mean the end of the file; nullopt
// means a failure.
std::optional<std::string> File::readAt(std::uint64_t offset, std::size_t maxBytes) {
    if (!f_) return std::nullopt;
    std::string bytes(maxBytes, '\0');
    std::size_t done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::pread(::fileno(f_), bytes.data() + done, maxBytes - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failed(withReason("could not be read", errno));
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

bool File::sync() {
    if (!f_) return false;
    return (std::fflush(f_) == 0 && ::fsync(::fileno(f_)) == 0) || failedWithError(errno);
}

bool File::finish() {
    if (!f_) return false;
    const bool flushed = std::fflush(f_) == 0 && !std::ferror(f_);
    // Taken at once, since fclose may set errno anew. The flush error is preferred below because
    // it came first.
    const int flushError = errno;
    const bool closed = std::fclose(f_) == 0;
    const int closeError = errno;
    f_ = nullptr;
    if (flushed && closed) return true;
    return failedWithError(flushed ? closeError : flushError);
}

bool File::executable() const {
    struct stat info {};
    return f_ && ::fstat(::fileno(f_), &info) == 0 && (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

void File::close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

// Takes over `fd` in every case: it ends up in the returned file or is closed. Call it directly on
// the result of the open, because for a negative `fd` it reads the errno which that open left.
File adoptDescriptor(int fd, OpenMode mode) {
    const auto failedWith = [](int error) { return File(openFailureOf(error), describeOpenError(error)); };
    const auto refuse = [fd](OpenFailure failure) {
        ::close(fd);
        return File(failure);
    };
    // The error arrives by value, so close cannot change it before it is described.
    const auto refuseWith = [&](int error) {
        ::close(fd);
        return failedWith(error);
    };
    if (fd < 0) {
        // Refused for reading, it is a file this process may not read: its mode says so.
        if (mode == OpenMode::readOnly && openFailureOf(errno) == OpenFailure::denied)
            return File(OpenFailure::readDenied);
        return failedWith(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) return refuseWith(errno);
    if (S_ISDIR(info.st_mode)) return refuse(OpenFailure::directory);
    if (!S_ISREG(info.st_mode)) return refuse(OpenFailure::notRegularFile);
    // Reading through a second name changes nothing elsewhere, so only the writing modes refuse
    // it.
    if (mode != OpenMode::readOnly && info.st_nlink > 1) return refuse(OpenFailure::hardLinked);
    // Cut only now, after the checks, so that a refused file keeps its content.
    if (mode == OpenMode::createTruncate && ::ftruncate(fd, 0) != 0) return refuseWith(errno);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(fd, streamMode(mode));
    if (!stream) return refuseWith(errno);
    return File(stream);
}

File openForWritingWhole(const std::filesystem::path& path) {
    // Non-blocking, so that a planted pipe does not hang the open.
    return adoptDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666),
                           OpenMode::createTruncate);
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock held so far before taking the other one; the source is left at -1 so
        // that its destructor does not release what was moved.
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace quor::platform
