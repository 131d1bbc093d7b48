/*
 * Makes chosen file system calls fail, or kills the process in them, for files of a given name.
 * The functions and guard objects of the namespace store a bare file name per fault; the renameat,
 * openat and fsync defined at the end compare their target with it before they hand the call on to
 * the C library. Each fault holds one name, so arming it again replaces the last.
 */
#include "file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <optional>
#include <string>
#include <system_error>

namespace quor::testing {
namespace {

enum class Fault { killedAtRename, killedAtSync, outOfInodes, diskFull, renameFails };
constexpr int faultCount = 5;

// The name each fault is armed for, by its file name alone.
std::optional<std::filesystem::path>& armed(Fault fault) {
    static std::optional<std::filesystem::path> names[faultCount];
    return names[static_cast<int>(fault)];
}

int renameError = 0;  // what an armed rename fails with

// An unarmed fault is an empty optional, which equals no path. Only the last component counts, so
// a/data00.txt matches a fault armed for b/data00.txt.
bool armedFor(Fault fault, const char* path) { return armed(fault) == std::filesystem::path(path).filename(); }

// Whether the open file `fd` has the name a fault is armed for.
bool armedFor(Fault fault, int fd) {
    if (!armed(fault)) return false;
    std::error_code error;
    // fsync gets no path, so the name is read from the link Linux keeps for each open descriptor;
    // if that fails, no fault applies.
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    return !error && armed(fault) == path.filename();
}

}  // namespace

void killAtRenameOnto(const std::filesystem::path& name) { armed(Fault::killedAtRename) = name.filename(); }

void killAtSyncOf(const std::filesystem::path& name) { armed(Fault::killedAtSync) = name.filename(); }

OutOfInodesFor::OutOfInodesFor(const std::filesystem::path& name) { armed(Fault::outOfInodes) = name.filename(); }

OutOfInodesFor::~OutOfInodesFor() { armed(Fault::outOfInodes).reset(); }

RenameFailsOnto::RenameFailsOnto(const std::filesystem::path& name, int error) {
    armed(Fault::renameFails) = name.filename();
    renameError = error;
}

RenameFailsOnto::~RenameFailsOnto() { armed(Fault::renameFails).reset(); }

DiskFullFor::DiskFullFor(const std::filesystem::path& name) { armed(Fault::diskFull) = name.filename(); }

DiskFullFor::~DiskFullFor() { armed(Fault::diskFull).reset(); }

}  // namespace quor::testing

extern "C" int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept {
    using Renameat = int (*)(int, const char*, int, const char*);
    // RTLD_NEXT finds the definition after this one; calling renameat by name here would recurse.
    static const auto next = reinterpret_cast<Renameat>(dlsym(RTLD_NEXT, "renameat"));
    if (quor::testing::armedFor(quor::testing::Fault::killedAtRename, to)) std::raise(SIGKILL);
    if (quor::testing::armedFor(quor::testing::Fault::renameFails, to)) {
        errno = quor::testing::renameError;
        return -1;
    }
    return next(fromDir, from, toDir, to);
}

extern "C" int openat(int dir, const char* path, int flags, ...) {
    using Openat = int (*)(int, const char*, int, ...);
    static const auto next = reinterpret_cast<Openat>(dlsym(RTLD_NEXT, "openat"));
    mode_t mode = 0;
    // Callers pass a mode only with these flags, and reading an absent one is undefined. O_TMPFILE
    // spans several bits, hence the comparison with the whole mask.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    // Opening a file that exists takes no new inode, so O_CREAT alone does not trigger the fault.
    if ((flags & O_CREAT) != 0 && quor::testing::armedFor(quor::testing::Fault::outOfInodes, path) &&
        ::faccessat(dir, path, F_OK, AT_SYMLINK_NOFOLLOW) != 0) {
        errno = ENOSPC;
        return -1;
    }
    return next(dir, path, flags, mode);
}

extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto next = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    if (quor::testing::armedFor(quor::testing::Fault::killedAtSync, fd)) std::raise(SIGKILL);
    if (quor::testing::armedFor(quor::testing::Fault::diskFull, fd)) {
        errno = ENOSPC;
        return -1;
    }
    return next(fd);
}
