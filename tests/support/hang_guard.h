// The hang guard of a C++ test: how long it waits in all for what must come (a file that a
// started program writes, a line that a run says) before it calls it hung. CTest hands each
// test the guard as QUOR_HANG_GUARD, from the one setting of tests/CMakeLists.txt, and its
// TIMEOUT stands above it; a test run by hand has half an hour. It measures nothing: it only
// keeps a hung program from holding the test for ever.
#pragma once
#include <time.h>

#include <algorithm>
#include <cstdlib>

namespace quor::testing {

inline long long monotonicMillis() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

// The milliseconds left before the guard runs out (0 once it has), counted from the
// test's first look at it.
inline int hangGuardMillisLeft() {
    static const long long end = [] {
        const char* given = std::getenv("QUOR_HANG_GUARD");
        long long seconds = given ? std::atoll(given) : 0;
        if (seconds <= 0) seconds = 1800;
        return monotonicMillis() + seconds * 1000;
    }();
    return static_cast<int>(std::clamp(end - monotonicMillis(), 0LL, 1LL << 30));
}

}  // namespace quor::testing
