// Faults of the file system that the program has no hook for: this test program's own calls
// of the file system (open, openat, fstat, fstatat, faccessat, pread, write, pwrite, fsync,
// ftruncate, renameat2, unlinkat) and of its streams' flush and close (fflush, fclose) stand
// in front of the C library's, which they call for every file that no fault is armed for;
// so does its flock, whose stand-in lies with the count of refused locks (lock_refusals.h).
// The C library's own calls inside its streams (the write of fwrite or fflush, the close of
// fclose) pass by them, as it calls them by names of its own: a flush or a close fails at the
// stream's call instead, a flush losing what it held, a close still closing the file. A name
// is a name of the file system, matched in any directory. Faults are armed from one thread.
#pragma once
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quor::testing {

// A run killed as it puts a file in place: from the call on, the test process stops with
// SIGKILL right before a file is renamed onto `name`. Call it only in a death test's
// statement, so that only the child that dies is armed.
void killAtRenameOnto(const std::filesystem::path& name);

// The faults the stand-ins can be armed with.
enum class FileFault { killedAtRename, outOfInodes, diskFull, renameFails, readFails, shortReads };

// A fault armed for the files named `name` while it lives: the named kinds below.
class ArmedFault {
public:
    ~ArmedFault();
    ArmedFault(const ArmedFault&) = delete;
    ArmedFault& operator=(const ArmedFault&) = delete;

protected:
    // `error`: what the call fails with; `bytes`: the most bytes a read returns.
    ArmedFault(FileFault fault, const std::filesystem::path& name, int error, std::size_t bytes = 0);

private:
    FileFault fault_;
};

// A file system out of inodes for one name: making a new file named `name` fails with
// ENOSPC, as it does where no inode is left; a file already there still opens.
struct OutOfInodesFor : ArmedFault {
    explicit OutOfInodesFor(const std::filesystem::path& name) : ArmedFault(FileFault::outOfInodes, name, ENOSPC) {}
};

// A rename that fails, as a failing disk or a network file system fails it: renaming a file
// onto `name` fails with `error` (EIO, ENOSPC) and changes nothing.
struct RenameFailsOnto : ArmedFault {
    RenameFailsOnto(const std::filesystem::path& name, int error) : ArmedFault(FileFault::renameFails, name, error) {}
};

// A disk that fills as a file named `name` is written: putting that file's bytes on the disk
// (fsync) fails with ENOSPC, as it does where the file system finds no room for bytes it took
// into its cache.
struct DiskFullFor : ArmedFault {
    explicit DiskFullFor(const std::filesystem::path& name) : ArmedFault(FileFault::diskFull, name, ENOSPC) {}
};

// A disk that cannot be read: reading a file named `name` (pread) fails with `error` (EIO).
struct ReadFailsFor : ArmedFault {
    ReadFailsFor(const std::filesystem::path& name, int error) : ArmedFault(FileFault::readFails, name, error) {}
};

// Reads that come back short, as a read may where a signal or a network file system cuts it:
// each read of a file named `name` (pread) returns at most `bytes` bytes.
struct ShortReadsOf : ArmedFault {
    ShortReadsOf(const std::filesystem::path& name, std::size_t bytes) : ArmedFault(FileFault::shortReads, name, 0, bytes) {}
};

// One call of the file system: what it is ("openat", "fsync", ...) and the file it names or
// was made on, by its file name.
struct FileCall {
    std::string call;
    std::string file;
    bool opensToLook = false;  // an open that can change nothing: only to find names, or to read

    bool operator==(const FileCall& other) const { return call == other.call && file == other.file; }
};

// A call in a failure's words: "fsync of work".
inline void PrintTo(const FileCall& call, std::ostream* out) { *out << call.call << " of " << call.file; }

// The number of the first call that is `wanted`, among calls recorded; 0 when none is.
int callNumber(const std::vector<FileCall>& calls, const FileCall& wanted);

// Whether the call only looks (at a name, a file's bytes or rights, or opens to look) or puts
// bytes already written on the disk: another process finds the same files right before it as right after
// it, and a process killed there leaves the same files.
bool onlyLooks(const FileCall& call);

// The numbers (from 1) of the first call and of each call after one that does more than look:
// stopped right before each of them, a process leaves, and shows another, every state of the
// files that it can while it makes the calls.
std::vector<int> callsAfterChanges(const std::vector<FileCall>& calls);

// What happens at one call of the file system, numbered from 1 while a FileCallFaults lives.
struct AtFileCall {
    enum Kind { nothing, kill, fail, pause } kind = nothing;
    int call = 0;
    int error = 0;                  // what a failing call fails with
    std::function<void()> pausing;  // run right before the call; no call is counted meanwhile
    std::string firstOfKind;        // where set, the call is the first of this kind ("flock")
    FileCall each;                  // where set, a pause comes before every such call, however often

    static AtFileCall killing(int call) { return {kill, call, 0, {}, {}, {}}; }
    static AtFileCall failing(int call, int error) { return {fail, call, error, {}, {}, {}}; }
    static AtFileCall pausingFor(int call, std::function<void()> pausing) {
        return {pause, call, 0, std::move(pausing), {}, {}};
    }
    static AtFileCall pausingAtFirst(std::string kind, std::function<void()> pausing) {
        return {pause, 0, 0, std::move(pausing), std::move(kind), {}};
    }
    static AtFileCall pausingAtEach(FileCall call, std::function<void()> pausing) {
        return {pause, 0, 0, std::move(pausing), {}, std::move(call)};
    }
};

// Counts and records every call of the file system this process makes while it lives, and
// does what `at` says at its call: the process killed with SIGKILL right before it (only in a
// death test's statement), the call failing with an error, or a pause before it.
class FileCallFaults {
public:
    explicit FileCallFaults(AtFileCall at = {});
    ~FileCallFaults();
    FileCallFaults(const FileCallFaults&) = delete;
    FileCallFaults& operator=(const FileCallFaults&) = delete;

    const std::vector<FileCall>& calls() const { return calls_; }
    // In a child process forked while one lives: from now on nothing is counted or done there.
    static void forgetInChild();

    // For the stand-ins: counts a call of a file named by `path`, or open as `fd`, and does
    // what is due; false when the call is to fail, with errno set.
    static bool proceed(const char* call, const char* path, int fd = -1, bool opensToLook = false);

private:
    AtFileCall at_;
    std::vector<FileCall> calls_;
};

}  // namespace quor::testing
