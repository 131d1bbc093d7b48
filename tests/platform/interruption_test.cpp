// A noted signal waits for the next safe point, which flushes what was written and ends
// the process by that signal; a second signal ends it at once. Each case runs in a child.
#include "platform/time/interruption.h"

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

TEST(InterruptionDeathTest, ADelayIsASafePoint) {
    EXPECT_EXIT(
        {
            endRunOnInterrupt();
            std::raise(SIGINT);
            Delay delay(1e9);  // a second a pass: had it waited, it would end a minute later by _Exit
            delay(3600);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
}

TEST(InterruptionDeathTest, ASignalInTheMiddleOfALongDelayEndsItThere) {
    EXPECT_EXIT(
        {
            endRunOnInterrupt();
            Delay delay(1e9);  // a minute, the longest a delay waits, and then _Exit
            int waits = 0;
            // As the user's Ctrl-C comes: after the delay has begun.
            delay.beforeEachWait([&](long long) {
                if (++waits == 2) std::raise(SIGINT);
            });
            delay(3600);
            std::_Exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "");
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
