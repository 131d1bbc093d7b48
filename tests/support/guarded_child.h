// The end of a child process that a test started, waited for under the hang guard: a child
// that hangs is killed once the guard runs out, and the test fails naming what it waited for.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string_view>

#include "platform/time/time_units.h"
#include "support/hang_guard.h"

namespace quor::testing {

// The status of the child `pid` once it ends (as waitpid gives it).
inline int childStatus(pid_t pid, std::string_view what) {
    int status = 0;
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return status;
        if (ended < 0 && errno != EINTR) {
            ADD_FAILURE() << "cannot wait for " << what << ": " << std::strerror(errno);
            return status;
        }
        if (hangGuardMillisLeft() == 0) {
            ADD_FAILURE() << "the hang guard ran out waiting for " << what << " to end";
            ::kill(pid, SIGKILL);
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace quor::testing
