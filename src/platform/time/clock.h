// Time: the elapsed-time clock the labels show, and the delays that stand for the
// original's counted busy loops (a sleep proportional to the count, no CPU spent).
#pragma once
#include <functional>
#include <vector>

#include "platform/time/time_units.h"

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
    // With `record`, every wait asked for is kept, so that a test can read a scene's pacing.
    explicit Delay(double nanosPerPass, Console* console = nullptr, bool record = false)
        : nanosPerPass_(nanosPerPass), console_(console), record_(record) {}
    void operator()(long long passes);
    // How long a delay of `passes` waits, in nanoseconds.
    long long nanosFor(long long passes) const;
    double nanosPerPass() const { return nanosPerPass_; }
    // The pass counts asked for, in order, while recording.
    const std::vector<long long>& recorded() const { return recorded_; }
    void clearRecorded() { recorded_.clear(); }
    // While recording, `watcher` also runs at every wait, so that a test can see what had
    // happened by the time each wait was asked for.
    void watch(std::function<void(long long passes)> watcher) { watcher_ = std::move(watcher); }
    // `before` runs at every wait, with the nanoseconds left, first and then at every slice
    // of a long one (the display shows what is new and takes the user's events there).
    void beforeEachWait(std::function<void(long long nanos)> before) { before_ = std::move(before); }

private:
    double nanosPerPass_;
    Console* console_;
    bool record_;
    std::vector<long long> recorded_;
    std::function<void(long long)> watcher_;
    std::function<void(long long)> before_;
};

}  // namespace quor::platform
