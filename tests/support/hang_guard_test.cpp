// The hang guard of the C++ tests (hang_guard.h): the waits of one test share one deadline.
// With a guard of 1 s, a first wait for what never comes (a pipe nobody writes) ends once
// the guard has run out; a second then finds no time left, not a whole guard of its own.
#include "support/hang_guard.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

namespace quor::testing {
namespace {

TEST(HangGuard, TheWaitsOfATestShareOneDeadline) {
    // This test's own guard, set before the first look at it: the program holds no other test.
    ASSERT_EQ(::setenv("QUOR_HANG_GUARD", "1", 1), 0);
    const int first = hangGuardMillisLeft();
    ASSERT_GT(first, 0);
    ASSERT_LE(first, 1000) << "the guard was looked at before this test set it";

    int never[2];
    ASSERT_EQ(::pipe(never), 0);
    pollfd p{never[0], POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, hangGuardMillisLeft()), 0);
    EXPECT_EQ(hangGuardMillisLeft(), 0) << "the first wait ended, and the guard still runs";
    EXPECT_EQ(::poll(&p, 1, hangGuardMillisLeft()), 0);
    EXPECT_EQ(hangGuardMillisLeft(), 0) << "a second wait was given a guard of its own";
    ::close(never[0]);
    ::close(never[1]);
}

}  // namespace
}  // namespace quor::testing
