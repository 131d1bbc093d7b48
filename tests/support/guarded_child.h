// The end of a child process that a test started, waited for under the hang guard: a child
// that hangs is killed once the guard runs out, and the test fails naming what it waited for.
// Also a child whose words come back to the test through a pipe, waited for at once or, for
// children that run side by side, once all are started; and the limit of its own that a child
// which must end in seconds takes.
#pragma once
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "platform/time/time_units.h"
#include "support/hang_guard.h"

namespace quor::testing {

// How long a child that must end in seconds (a store, a mend) may run before it is killed:
// far above what the sanitizer build takes on a busy machine, far below the hang guard, so
// that a hang fails its test in minutes. It measures nothing.
inline constexpr unsigned childSecondsLimit = 120;

// Called first in such a child: SIGALRM ends it once `seconds` have passed.
inline void limitThisChild(unsigned seconds = childSecondsLimit) {
    std::signal(SIGALRM, SIG_DFL);
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    ::sigprocmask(SIG_UNBLOCK, &alarm, nullptr);
    ::alarm(seconds);
}

// The status of the child `pid` once it ends (as waitpid gives it).
inline int childStatus(pid_t pid, std::string_view what) {
    int status = 0;
    // Woken as the child ends, where the system can say so; else looked at now and then.
    if (const int ends = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); ends >= 0) {
        pollfd ended{ends, POLLIN, 0};
        while (::poll(&ended, 1, hangGuardMillisLeft()) < 0 && errno == EINTR) {
        }
        ::close(ends);
    }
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

// What a child wrote on a pipe until it ended, and how it ended (as waitpid gives it).
struct ChildOutput {
    std::string written;
    int status = -1;
};

// A child started with a pipe to write on, not yet waited for, so that several run side by side.
struct StartedChild {
    pid_t pid = -1;
    int out = -1;  // the pipe's end the test reads
};

// Starts `child` in a child process, given the pipe's end to write on, and ends the child with
// status 0 should `child` return; a pipe or child that cannot be made starts nothing (pid -1).
inline StartedChild startChild(const std::function<void(int out)>& child) {
    int out[2];
    if (::pipe(out) != 0) return {};
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(out[0]);
        ::close(out[1]);
        return {};
    }
    if (pid == 0) {
        ::close(out[0]);
        child(out[1]);
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(out[1]);
    return {pid, out[0]};
}

// What the started child wrote until it ended, and how it ended. A child that hangs is ended
// once the hang guard runs out, and the test fails.
inline ChildOutput finishChild(const StartedChild& started, std::string_view what) {
    if (started.pid < 0) return {};
    ChildOutput output;
    char buffer[4096];
    // Read until the child closes the pipe, or the hang guard runs out: a child that hangs
    // is then ended by childStatus.
    for (pollfd ready{started.out, POLLIN, 0};;) {
        const int polled = ::poll(&ready, 1, hangGuardMillisLeft());
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) break;
        const ssize_t n = ::read(started.out, buffer, sizeof buffer);
        if (n <= 0) break;
        output.written.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(started.out);
    output.status = childStatus(started.pid, what);
    return output;
}

// Runs `child` as startChild does and waits for it as finishChild does.
inline ChildOutput childOutput(std::string_view what, const std::function<void(int out)>& child) {
    return finishChild(startChild(child), what);
}

}  // namespace quor::testing
