// Time: the elapsed-time clock the labels show, and the delays that stand for the
// original's counted busy loops (a sleep proportional to the count, no CPU spent).
#pragma once
#include "platform/time_units.h"

namespace quor::platform {

class Console;

class Clock {
public:
    Clock() : start_(std::chrono::steady_clock::now()) {}
    // Wall-clock milliseconds since the program started.
    long millisSinceStart() const;

private:
    std::chrono::steady_clock::time_point start_;
};

class Delay {
public:
    // `nanosPerPass`: how long one pass of a counted loop lasts; 0 makes every delay instant.
    // The console, if given, is flushed before every wait.
    explicit Delay(double nanosPerPass, Console* console = nullptr) : nanosPerPass_(nanosPerPass), console_(console) {}
    void operator()(long long passes) const;
    double nanosPerPass() const { return nanosPerPass_; }

private:
    double nanosPerPass_;
    Console* console_;
};

}  // namespace quor::platform
