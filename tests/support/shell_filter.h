// A shell command run as a filter over bytes, as a user pastes it: bash reads the command
// line as it is written, the bytes go in on standard input and what it writes is kept.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/guarded_child.h"
#include "support/temp_dir.h"

namespace quor::testing {

// What `command` makes of `input`, run by bash over files; a command that fails fails the test.
inline std::string filtered(const std::string& command, const std::string& input) {
    const TempDir dir;
    const auto in = dir.path() / "in.txt";
    const auto out = dir.path() / "out.txt";
    std::ofstream(in, std::ios::binary) << input;
    const std::string line = "set -o pipefail; (" + command + ") < '" + in.string() + "' > '" + out.string() + "'";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/bash", "bash", "-c", line.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const int status = childStatus(pid, command);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream mended(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(mended), {}};
}

}  // namespace quor::testing
