// A run killed as it puts a file in place: from the call on, the test process stops with
// SIGKILL right before a file is renamed onto `name` (a name of the file system, in any
// directory). The program has no hook for it: this test program's own `renameat` stands in
// front of the C library's, which it calls for every other rename. Call it only in a death
// test's statement, so that only the child that dies is armed.
#pragma once
#include <filesystem>

namespace quor::testing {

void killAtRenameOnto(const std::filesystem::path& name);

}  // namespace quor::testing
