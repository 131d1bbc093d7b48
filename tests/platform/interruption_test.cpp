// A noted signal waits for the next safe point, which flushes what was written and ends
// the process by that signal; a second signal ends it at once. Each case runs in a child.
#include "platform/signals/interruption.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include "platform/time/clock.h"

namespace quor::platform {
namespace {

// Output held in a buffer until something flushes it.
void bufferedNote(const char* text) {
    static char buffer[BUFSIZ];
    std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
    std::fputs(text, stderr);
}

TEST(InterruptionDeathTest, ASignalEndsTheRunAtTheNextSafePointWithItsOutputFlushed) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                endRunOnInterrupt();
                std::raise(signal);
                bufferedNote("still running after the signal;");
                stopIfInterrupted();
                std::fputs("past the safe point", stderr);
                std::fflush(stderr);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(signal), "^still running after the signal;$");
    }
}

// A delay is a safe point whenever the signal comes: before it begins, or in the middle of
// a long one (as the user's Ctrl-C comes). A delay of a minute, the longest it waits, ends
// by _Exit had it waited.
TEST(InterruptionDeathTest, ADelayEndsTheRunWheneverTheSignalComes) {
    struct Case {
        const char* when;
        int atWait;  // the delay's wait before which the signal comes; 0: before the delay
    };
    for (const Case c : {Case{"before the delay", 0}, Case{"after the delay's first slice", 2}}) {
        SCOPED_TRACE(c.when);
        EXPECT_EXIT(
            {
                endRunOnInterrupt();
                if (c.atWait == 0) std::raise(SIGINT);
                Delay delay(1e9);
                int waits = 0;
                delay.beforeEachWait([&](long long) {
                    if (++waits == c.atWait) std::raise(SIGINT);
                });
                delay(3600);
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGINT), "");
    }
}

TEST(InterruptionDeathTest, ASecondSignalEndsTheRunAtOnce) {
    EXPECT_EXIT(
        {
            endRunOnInterrupt();
            std::raise(SIGINT);
            std::raise(SIGINT);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

}  // namespace
}  // namespace quor::platform
