#include "support/file_faults.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace quor::testing {
namespace {

// Holds only while shortReads is the last enumerator: a fault added after it would index past the
// table.
constexpr int faultCount = static_cast<int>(FileFault::shortReads) + 1;

// Each fault: the name it is armed for, by its file name alone, and what the call fails with
// or the most bytes it reads.
struct Armed {
    // Empty while the fault is not armed.
    std::optional<std::filesystem::path> name;
    int error = 0;
    std::size_t bytes = 0;
};

Armed& armedFault(FileFault fault) {
    static Armed faults[faultCount];
    return faults[static_cast<int>(fault)];
}

const std::optional<std::filesystem::path>& armed(FileFault fault) { return armedFault(fault).name; }

// Each kind of fault has one slot: arming it again replaces the name before, and disarming clears
// whatever the slot holds then.
void arm(FileFault fault, const std::filesystem::path& name, int error = 0, std::size_t bytes = 0) {
    armedFault(fault) = {name.filename(), error, bytes};
}

void disarm(FileFault fault) { armedFault(fault) = {}; }

// A call failing as the fault says: -1, with its error.
int failedBy(FileFault fault) {
    errno = armedFault(fault).error;
    return -1;
}

// Asks the system for the name the open file has now, so a file renamed since it was opened goes
// by its new name. A descriptor that cannot be looked up gives an empty name.
std::filesystem::path nameOf(int fd) {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    return error ? std::filesystem::path() : path.filename();
}

// An unarmed fault holds no name, and an empty optional equals no path, so this needs no check of
// its own.
bool armedFor(FileFault fault, const char* path) { return armed(fault) == std::filesystem::path(path).filename(); }

// Whether the open file `fd` has the name a fault is armed for.
bool armedFor(FileFault fault, int fd) { return armed(fault) && armed(fault) == nameOf(fd); }

// The object that proceed works for, or null when calls pass uncounted.
FileCallFaults* active = nullptr;
bool inPause = false;
int counted = 0;

// Whether an open can change nothing: one only to find names in (O_PATH), or to read.
bool opensToLook(int flags) {
    // O_RDONLY with O_CREAT is no look, since it may make a file; O_RDONLY with O_DIRECTORY still
    // is one.
    return (flags & O_PATH) != 0 || (flags & (O_ACCMODE | O_CREAT | O_TRUNC)) == O_RDONLY;
}

// The mode an open that makes a file is given, its third argument; 0 when it makes none.
mode_t modeGiven(int flags, va_list& rest) {
    // O_TMPFILE includes the bit of O_DIRECTORY, so the whole mask is compared: a mere overlap
    // would read a mode that a directory's open never passed.
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
}

// Looks the C library's own function up once.
template <class Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// Nothing disarms this one, as no object stands for it.
void killAtRenameOnto(const std::filesystem::path& name) { arm(FileFault::killedAtRename, name); }

ArmedFault::ArmedFault(FileFault fault, const std::filesystem::path& name, int error, std::size_t bytes) : fault_(fault) {
    arm(fault, name, error, bytes);
}
ArmedFault::~ArmedFault() { disarm(fault_); }

// Gives the numbering that AtFileCall::call uses. The comparison leaves opensToLook out.
int callNumber(const std::vector<FileCall>& calls, const FileCall& wanted) {
    for (std::size_t k = 0; k < calls.size(); ++k)
        if (calls[k] == wanted) return static_cast<int>(k + 1);
    return 0;
}

bool onlyLooks(const FileCall& call) {
    if (call.opensToLook) return true;
    for (const char* looking : {"fstatat", "fstat", "faccessat", "pread", "fsync"})
        if (call.call == looking) return true;
    return false;
}

std::vector<int> callsAfterChanges(const std::vector<FileCall>& calls) {
    std::vector<int> numbers;
    // Call k has index k - 1, so the call before it is at k - 2. For an openat that looks, a
    // write, an fsync and a renameat2 the result is 1 and 3: number 4 follows an fsync, so the
    // files are as they were at 3.
    for (std::size_t k = 1; k <= calls.size(); ++k)
        if (k == 1 || !onlyLooks(calls[k - 2])) numbers.push_back(static_cast<int>(k));
    return numbers;
}

// The newest object takes over and counts from 1 again.
FileCallFaults::FileCallFaults(AtFileCall at) : at_(std::move(at)) {
    active = this;
    counted = 0;
}

FileCallFaults::~FileCallFaults() {
    // A newer object may have taken over, and it stays active.
    if (active == this) active = nullptr;
}

// The child has its own copy of this pointer after the fork, so the parent goes on counting.
void FileCallFaults::forgetInChild() { active = nullptr; }

bool FileCallFaults::proceed(const char* call, const char* path, int fd, bool opensToLook) {
    if (!active || inPause) return true;
    FileCallFaults& faults = *active;
    // Recorded before anything is done, so a call that is made to fail is in the list too.
    faults.calls_.push_back(
        {call, path ? std::filesystem::path(path).filename().string() : nameOf(fd).string(), opensToLook});
    ++counted;
    // The first call of its kind takes the place of the number.
    if (!faults.at_.firstOfKind.empty() && faults.at_.firstOfKind == call) {
        // From here the call is found by its number: if the first "flock" is the third call, the
        // number becomes 3 and matches below. Clearing the kind keeps later ones from moving it.
        faults.at_.firstOfKind.clear();
        faults.at_.call = counted;
    }
    const bool each = !faults.at_.each.call.empty() && faults.calls_.back() == faults.at_.each;
    // Counting starts at 1, so a number of 0 matches no call.
    if (counted != faults.at_.call && !each) return true;
    switch (faults.at_.kind) {
    case AtFileCall::nothing: return true;
    case AtFileCall::kill: std::raise(SIGKILL); return true;
    case AtFileCall::fail: errno = faults.at_.error; return false;
    case AtFileCall::pause:
        // Without this flag the pausing function's own file calls would be counted, and a pause at
        // each such call could start itself again.
        inPause = true;
        faults.at_.pausing();
        inPause = false;
        return true;
    }
    return true;
}

}  // namespace quor::testing

using quor::testing::FileCallFaults;

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
    static const auto real = quor::testing::next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    // Matched by the new name and done before the real rename, so the old file is still in place.
    if (quor::testing::armedFor(quor::testing::FileFault::killedAtRename, to)) std::raise(SIGKILL);
    if (quor::testing::armedFor(quor::testing::FileFault::renameFails, to))
        return quor::testing::failedBy(quor::testing::FileFault::renameFails);
    if (!FileCallFaults::proceed("renameat2", to)) return -1;
    return real(fromDir, from, toDir, to, flags);
}

extern "C" int openat(int dir, const char* path, int flags, ...) {
    static const auto real = quor::testing::next<int (*)(int, const char*, int, ...)>("openat");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = quor::testing::modeGiven(flags, rest);
    va_end(rest);
    if ((flags & O_CREAT) != 0 && quor::testing::armedFor(quor::testing::FileFault::outOfInodes, path) &&
        ::faccessat(dir, path, F_OK, AT_SYMLINK_NOFOLLOW) != 0)
        return quor::testing::failedBy(quor::testing::FileFault::outOfInodes);
    if (!FileCallFaults::proceed("openat", path, -1, quor::testing::opensToLook(flags))) return -1;
    return real(dir, path, flags, mode);
}

extern "C" int open(const char* path, int flags, ...) {
    static const auto real = quor::testing::next<int (*)(const char*, int, ...)>("open");
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = quor::testing::modeGiven(flags, rest);
    va_end(rest);
    if (!FileCallFaults::proceed("open", path, -1, quor::testing::opensToLook(flags))) return -1;
    return real(path, flags, mode);
}

extern "C" int fsync(int fd) {
    static const auto real = quor::testing::next<int (*)(int)>("fsync");
    // The bytes were already taken by write; only putting them on the disk fails.
    if (quor::testing::armedFor(quor::testing::FileFault::diskFull, fd))
        return quor::testing::failedBy(quor::testing::FileFault::diskFull);
    if (!FileCallFaults::proceed("fsync", nullptr, fd)) return -1;
    return real(fd);
}

extern "C" ssize_t pread(int fd, void* buffer, size_t bytes, off_t offset) {
    static const auto real = quor::testing::next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
    if (quor::testing::armedFor(quor::testing::FileFault::readFails, fd))
        return quor::testing::failedBy(quor::testing::FileFault::readFails);
    if (!FileCallFaults::proceed("pread", nullptr, fd)) return -1;
    // Shortens the request, not the result: with a limit of 3, a read of 10 bytes asks for 3 and a
    // read of 2 still asks for 2. A limit of 0 would look like the end of the file.
    if (quor::testing::armedFor(quor::testing::FileFault::shortReads, fd))
        bytes = std::min(bytes, quor::testing::armedFault(quor::testing::FileFault::shortReads).bytes);
    return real(fd, buffer, bytes, offset);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t bytes) {
    static const auto real = quor::testing::next<ssize_t (*)(int, const void*, size_t)>("write");
    if (!FileCallFaults::proceed("write", nullptr, fd)) return -1;
    return real(fd, buffer, bytes);
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t bytes, off_t offset) {
    static const auto real = quor::testing::next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (!FileCallFaults::proceed("pwrite", nullptr, fd)) return -1;
    return real(fd, buffer, bytes, offset);
}

extern "C" int fstat(int fd, struct stat* info) noexcept {
    static const auto real = quor::testing::next<int (*)(int, struct stat*)>("fstat");
    if (!FileCallFaults::proceed("fstat", nullptr, fd)) return -1;
    return real(fd, info);
}

extern "C" int fstatat(int dir, const char* path, struct stat* info, int flags) noexcept {
    static const auto real = quor::testing::next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    if (!FileCallFaults::proceed("fstatat", path)) return -1;
    return real(dir, path, info, flags);
}

extern "C" int faccessat(int dir, const char* path, int mode, int flags) noexcept {
    static const auto real = quor::testing::next<int (*)(int, const char*, int, int)>("faccessat");
    if (!FileCallFaults::proceed("faccessat", path)) return -1;
    return real(dir, path, mode, flags);
}

extern "C" int ftruncate(int fd, off_t length) noexcept {
    static const auto real = quor::testing::next<int (*)(int, off_t)>("ftruncate");
    if (!FileCallFaults::proceed("ftruncate", nullptr, fd)) return -1;
    return real(fd, length);
}

extern "C" int unlinkat(int dir, const char* path, int flags) noexcept {
    static const auto real = quor::testing::next<int (*)(int, const char*, int)>("unlinkat");
    if (!FileCallFaults::proceed("unlinkat", path)) return -1;
    return real(dir, path, flags);
}

extern "C" int fflush(FILE* stream) {
    static const auto real = quor::testing::next<int (*)(FILE*)>("fflush");
    // All streams at once (a null stream) are no one file's.
    if (stream && !FileCallFaults::proceed("fflush", nullptr, ::fileno(stream))) {
        // The purge may change errno, and the caller is to see the fault's error.
        const int error = errno;
        ::__fpurge(stream);  // what it held is lost, as with a write that failed
        errno = error;
        return EOF;
    }
    return real(stream);
}

// The name is looked up before the close, while the descriptor still exists. A close that is to
// fail still runs the real one, so the stream is released and its buffer written out; only the
// result and errno tell of the fault.
extern "C" int fclose(FILE* stream) {
    static const auto real = quor::testing::next<int (*)(FILE*)>("fclose");
    const bool fails = !FileCallFaults::proceed("fclose", nullptr, ::fileno(stream));
    const int error = errno;
    const int closed = real(stream);
    if (!fails) return closed;
    errno = error;
    return EOF;
}
