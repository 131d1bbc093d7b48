#include "platform/files/files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/console/reason.h"
#include "platform/files/descriptor.h"
#include "platform/signals/interruption.h"
#include "platform/text/encoding.h"
#include "platform/time/time_units.h"

namespace quor::platform {
namespace {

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

// Opens `name` in the directory `dir`, made when nothing stands there: O_CREAT is given only
// then, as a shared folder with the sticky bit refuses it on a file of another user's that
// stands there (fs.protected_regular, which Debian sets), though the file itself may be opened.
int openMaking(int dir, const char* name, int flags) {
    const int withoutMaking = flags & ~O_CREAT;
    for (int tries = 0;; ++tries) {
        const int fd = ::openat(dir, name, withoutMaking);
        if (fd >= 0 || errno != ENOENT || withoutMaking == flags || tries == 3) return fd;
        // Made by another run in between: opened as it stands.
        const int made = ::openat(dir, name, flags | O_EXCL, 0666);
        if (made >= 0 || errno != EEXIST) return made;
    }
}

}  // namespace

FileSystem::FileSystem(std::filesystem::path dataDir, std::filesystem::path workDir)
    : dataDir_(std::move(dataDir)), workDir_(std::move(workDir)) {}

std::optional<std::filesystem::path> FileSystem::resolve(std::string_view gbkName) const {
    const auto location = locate(gbkName);
    if (!location) return std::nullopt;
    return location->base / location->relative;
}

std::string wholePath(const std::filesystem::path& path) {
    std::error_code ec;
    const auto whole = std::filesystem::absolute(path, ec);
    auto normal = (ec ? path : whole).lexically_normal();
    // "/w/." normalises to "/w/": a directory is named as a user writes it, "/w" (the root "/").
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal.string();
}

std::string FileSystem::shownPath(std::string_view gbkName) const {
    const auto path = resolve(gbkName);
    return path ? wholePath(*path) : gbkToUtf8(gbkName);
}

std::optional<FileSystem::Location> FileSystem::locate(std::string_view gbkName) const {
    std::filesystem::path base = workDir_;
    std::string_view rest = gbkName;
    if (rest.size() >= 3 && (rest[0] == 'd' || rest[0] == 'D') && rest[1] == ':' &&
        (rest[2] == '\\' || rest[2] == '/')) {
        base = dataDir_;
        rest.remove_prefix(3);
    }
    if (rest.empty() || rest[0] == '\\' || rest[0] == '/') return std::nullopt;  // absolute
    const auto utf8 = gbkToUtf8Strict(rest);
    if (!utf8) return std::nullopt;
    std::filesystem::path relative;
    std::string part;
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
    if (relative.empty()) return std::nullopt;
    return Location{base, relative};
}

// Reached from the data or working directory without following a link on the way.
int FileSystem::openParent(std::string_view gbkName, std::filesystem::path& name, OpenFailure& failure,
                           bool toSync) const {
    const auto location = locate(gbkName);
    if (!location) {
        failure = OpenFailure::refusedName;
        errno = EINVAL;
        return -1;
    }
    name = location->relative.filename();
    // Found by path alone: a directory that may not be read still lets its names be found.
    Descriptor dir(::open(location->base.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) {
        failure = openFailureOf(errno);
        return -1;
    }
    const auto last = std::prev(location->relative.end());
    for (auto part = location->relative.begin(); part != last; ++part) {
        Descriptor next(::openat(dir.get(), part->c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            // A link on the way reads as "not a directory"; say which it is.
            struct stat info {};
            const bool link = errno == ENOTDIR && ::fstatat(dir.get(), part->c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                              S_ISLNK(info.st_mode);
            failure = link ? OpenFailure::symbolicLink : openFailureOf(errno);
            if (link) errno = ELOOP;
            return -1;
        }
        dir.reset(next.release());
    }
    if (toSync) {
        dir.reset(::openat(dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() < 0) {
            failure = openFailureOf(errno);
            return -1;
        }
    }
    return dir.release();
}

File FileSystem::open(std::string_view gbkName, OpenMode mode) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure));
    if (dir.get() < 0) return File(failure, failure == OpenFailure::other ? describeOpenError(errno) : describe(failure));
    // Non-blocking, so that a planted pipe does not hang the open.
    return adoptDescriptor(openMaking(dir.get(), name.c_str(), openFlags(mode) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC),
                           mode);
}

std::optional<std::string> FileSystem::readUpTo(std::string_view gbkName, std::size_t maxBytes) const {
    File f = open(gbkName, OpenMode::readOnly);
    if (!f.isOpen()) return std::nullopt;
    return f.readAt(0, maxBytes);
}

std::optional<std::string> FileSystem::readTail(std::string_view gbkName, std::size_t maxBytes) const {
    File f = open(gbkName, OpenMode::readOnly);
    if (!f.isOpen() || !f.seekToTail(maxBytes)) return std::nullopt;
    return f.read(maxBytes);
}

std::string FileState::why() const {
    return kind == OpenFailure::other ? withReason("could not be looked at", error) : describe(kind);
}

FileState FileSystem::stateOf(std::string_view gbkName, bool forWriting) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure));
    if (dir.get() < 0) return {failure, errno};
    struct stat info {};
    if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return {openFailureOf(errno), errno};
    if (S_ISLNK(info.st_mode)) return {OpenFailure::symbolicLink};
    if (S_ISDIR(info.st_mode)) return {OpenFailure::directory};
    if (!S_ISREG(info.st_mode)) return {OpenFailure::notRegularFile};
    return {forWriting && info.st_nlink > 1 ? OpenFailure::hardLinked : OpenFailure::none};
}

FileState FileSystem::whyNotWritable(std::string_view gbkName) const {
    const FileState state = stateOf(gbkName, true);
    return state.missing() ? FileState{OpenFailure::none} : state;
}

bool FileSystem::rename(std::string_view fromGbkName, std::string_view toGbkName) const {
    return renameAt(fromGbkName, toGbkName, 0);
}

bool FileSystem::renameOntoNothing(std::string_view fromGbkName, std::string_view toGbkName) const {
    return renameAt(fromGbkName, toGbkName, RENAME_NOREPLACE);
}

bool FileSystem::renameAt(std::string_view fromGbkName, std::string_view toGbkName, unsigned flags) const {
    // What could not be looked at keeps its own reason (permission denied, an I/O error).
    const auto refuse = [](const FileState& state, int error) {
        errno = state.known() ? error : state.error;
        return false;
    };
    if (const FileState from = stateOf(fromGbkName); from.kind != OpenFailure::none)
        return refuse(from, from.missing() ? ENOENT : EINVAL);
    if (const FileState target = stateOf(toGbkName); target.kind != OpenFailure::none && !target.missing())
        return refuse(target, target.kind == OpenFailure::directory ? EISDIR : EEXIST);
    std::filesystem::path from, to;
    OpenFailure failure = OpenFailure::other;
    const Descriptor fromDir(openParent(fromGbkName, from, failure));
    if (fromDir.get() < 0) return false;
    const Descriptor toDir(openParent(toGbkName, to, failure));
    if (toDir.get() < 0) return false;
    return ::renameat2(fromDir.get(), from.c_str(), toDir.get(), to.c_str(), flags) == 0;
}

namespace {

WriteOutcome refusedOpen(std::string_view gbkName, const File& f) {
    return {std::string(gbkName), f.why().empty() ? describe(f.failure()) : f.why(), f.failure()};
}

WriteOutcome refusedWrite(std::string_view gbkName, const File& f) {
    return {std::string(gbkName), f.why().empty() ? "could not be written" : f.why(), OpenFailure::other};
}

// A regular file with one name under the name is removed, so that the file is made anew
// whatever mode it was left with; anything else there is left for the open to refuse.
WriteOutcome removeToWriteAnew(const FileSystem& files, std::string_view gbkName) {
    const FileState state = files.stateOf(gbkName, true);
    if (!state.known()) return {std::string(gbkName), state.why(), state.kind};
    if (state.kind != OpenFailure::none || files.remove(gbkName) || errno == ENOENT) return {};
    const int error = errno;
    if (openFailureOf(error) == OpenFailure::denied)
        return {std::string(gbkName), "may not be replaced (permission denied or read-only)", OpenFailure::denied};
    return {std::string(gbkName), withReason("could not be replaced", error), OpenFailure::other};
}

// Makes the file anew as `file` and makes the bytes its whole text, on the disk; a file that
// cannot be written whole is removed, so that no half-written file is left.
WriteOutcome openWrittenWhole(const FileSystem& files, std::string_view gbkName, std::string_view bytes, File& file) {
    if (const WriteOutcome removed = removeToWriteAnew(files, gbkName); !removed) return removed;
    file = files.open(gbkName, OpenMode::createInPlace);
    if (!file.isOpen()) return refusedOpen(gbkName, file);
    if (file.writeWhole(bytes)) return {};
    const WriteOutcome refused = refusedWrite(gbkName, file);
    file.close();
    files.remove(gbkName);
    return refused;
}

}  // namespace

WriteOutcome FileSystem::appendSynced(std::string_view gbkName, std::string_view bytes) const {
    File f = open(gbkName, OpenMode::append);
    if (!f.isOpen()) return refusedOpen(gbkName, f);
    if (!f.appendWhole(bytes)) return refusedWrite(gbkName, f);
    // Its bytes are on the disk, written past the stream: what its flush or close may say
    // after that changes nothing of them, and the append is done.
    f.close();
    return {};
}

Replacement::Replacement(const FileSystem& files, std::string_view gbkName, std::string_view freshGbkName,
                         std::string_view bytes)
    : files_(files), name_(gbkName), fresh_(freshGbkName) {
    if (const FileState state = files.whyNotWritable(gbkName); state.kind != OpenFailure::none) {
        readiness_ = {name_, state.why(), state.kind};
        return;
    }
    readiness_ = openWrittenWhole(files, fresh_, bytes, file_);
}

Replacement::~Replacement() {
    if (!file_.isOpen()) return;
    file_.close();
    files_.remove(fresh_);
}

WriteOutcome Replacement::commit() {
    if (!readiness_) return readiness_;
    // And again before it takes the name.
    if (!file_.soleName() || !file_.finish()) {
        const WriteOutcome refused = refusedWrite(fresh_, file_);
        file_.close();
        files_.remove(fresh_);
        return refused;
    }
    if (files_.rename(fresh_, name_)) return {};
    const int error = errno;
    files_.remove(fresh_);
    return {name_, withReason("could not be replaced by its new text", error), OpenFailure::other};
}

WriteOutcome FileSystem::writeSynced(std::string_view gbkName, std::string_view bytes) const {
    File f;
    if (const WriteOutcome written = openWrittenWhole(*this, gbkName, bytes, f); !written) return written;
    if (f.finish()) return {};
    const WriteOutcome refused = refusedWrite(gbkName, f);
    remove(gbkName);
    return refused;
}

WriteOutcome FileSystem::write(std::string_view gbkName, std::string_view bytes, OpenMode mode) const {
    File f = open(gbkName, mode);
    if (!f.isOpen()) return refusedOpen(gbkName, f);
    if (!f.soleName() || !f.write(bytes) || !f.finish()) return refusedWrite(gbkName, f);
    return {};
}

bool FileSystem::remove(std::string_view gbkName) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure));
    return dir.get() >= 0 && ::unlinkat(dir.get(), name.c_str(), 0) == 0;
}

WriteOutcome FileSystem::syncDirectoryOf(std::string_view gbkName) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure, true));
    if (dir.get() >= 0 && (::fsync(dir.get()) == 0 || errno == EINVAL)) return {};
    const int error = errno;
    if (failure == OpenFailure::refusedName) return {std::string(gbkName), describe(failure), failure};
    const std::string directory = wholePath(resolve(gbkName).value().parent_path());
    return {std::string(gbkName), withReason("could not be written in its directory " + directory, error),
            OpenFailure::other};
}

FileSystem::Locked FileSystem::lock(std::string_view gbkName, const std::function<void()>& onWait) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure));
    if (dir.get() < 0) {
        const std::string why = failure == OpenFailure::other ? describeOpenError(errno) : describe(failure);
        return {{}, {std::string(gbkName), why, failure}};
    }
    // Read-only: the lock is the file's only use, and it is never written.
    const int fd = openMaking(dir.get(), name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Refused where the file stands, it is the file's mode that refuses it, not the folder.
        // Refused where a link stands, it is the link that is not followed.
        struct stat info {};
        if ((error == EACCES || error == EPERM) && ::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
            const OpenFailure why = S_ISLNK(info.st_mode) ? OpenFailure::symbolicLink : OpenFailure::readDenied;
            return {{}, {std::string(gbkName), describe(why), why}};
        }
        return {{}, {std::string(gbkName), describeOpenError(error), openFailureOf(error)}};
    }
    FileLock held(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        return {{}, {std::string(gbkName), withReason("could not be looked at", error), OpenFailure::other}};
    }
    if (!S_ISREG(info.st_mode)) {
        const OpenFailure why = S_ISDIR(info.st_mode) ? OpenFailure::directory : OpenFailure::notRegularFile;
        return {{}, {std::string(gbkName), describe(why), why}};
    }
    bool said = false;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return {{}, {std::string(gbkName), withReason("cannot be locked", errno),
                         OpenFailure::other}};
        if (!said && onWait) onWait();
        said = true;
        stopIfInterrupted();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {std::move(held), {}};
}

}  // namespace quor::platform
