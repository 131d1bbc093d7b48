// Faults of the file system that the program has no hook for: this test program's own
// `renameat`, `openat` and `fsync` stand in front of the C library's, which they call for
// every other file. A name is a name of the file system, matched in any directory.
#pragma once
#include <filesystem>

namespace quor::testing {

// A run killed as it puts a file in place: from the call on, the test process stops with
// SIGKILL right before a file is renamed onto `name`. Call it only in a death test's
// statement, so that only the child that dies is armed.
void killAtRenameOnto(const std::filesystem::path& name);

// A run killed once it has written a file: from the call on, the test process stops with
// SIGKILL right before the bytes of a file named `name` are put on the disk (fsync). Only
// in a death test's statement, as above.
void killAtSyncOf(const std::filesystem::path& name);

// A file system out of inodes for one name: while it lives, making a new file named
// `name` fails with ENOSPC, as it does where no inode is left; a file already there
// still opens.
class OutOfInodesFor {
public:
    explicit OutOfInodesFor(const std::filesystem::path& name);
    ~OutOfInodesFor();
    OutOfInodesFor(const OutOfInodesFor&) = delete;
    OutOfInodesFor& operator=(const OutOfInodesFor&) = delete;
};

// A rename that fails, as a failing disk or a network file system fails it: while it lives,
// renaming a file onto `name` fails with `error` (EIO, ENOSPC) and changes nothing.
class RenameFailsOnto {
public:
    RenameFailsOnto(const std::filesystem::path& name, int error);
    ~RenameFailsOnto();
    RenameFailsOnto(const RenameFailsOnto&) = delete;
    RenameFailsOnto& operator=(const RenameFailsOnto&) = delete;
};

// A disk that fills as a file named `name` is written: while it lives, putting that file's
// bytes on the disk (fsync) fails with ENOSPC, as it does where the file system finds no
// room for bytes it took into its cache.
class DiskFullFor {
public:
    explicit DiskFullFor(const std::filesystem::path& name);
    ~DiskFullFor();
    DiskFullFor(const DiskFullFor&) = delete;
    DiskFullFor& operator=(const DiskFullFor&) = delete;
};

}  // namespace quor::testing
