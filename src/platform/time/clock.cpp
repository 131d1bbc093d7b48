#include "platform/time/clock.h"

#include <thread>

#include "platform/console/console.h"
#include "platform/signals/interruption.h"

namespace quor::platform {

long Clock::millisSinceStart() const {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

long long Delay::nanosFor(long long passes) const {
    if (passes <= 0 || nanosPerPass_ <= 0) return 0;
    const double nanos = static_cast<double>(passes) * nanosPerPass_;
    // A delay is never longer than a minute, whatever count it is given.
    return static_cast<long long>(nanos < 60e9 ? nanos : 60e9);
}

void Delay::operator()(long long passes) {
    const long long nanos = nanosFor(passes);
    if (before_) before_(nanos);
    if (record_) {
        recorded_.push_back(passes);
        if (watcher_) watcher_(passes);
    }
    stopIfInterrupted();
    if (passes <= 0 || nanosPerPass_ <= 0) return;
    auto left = std::chrono::nanoseconds(nanos);
    if (console_) console_->flush();
    // In slices, so that an interrupt or the user's events do not wait for the rest of a
    // long delay.
    constexpr std::chrono::nanoseconds slice = std::chrono::milliseconds(50);
    while (left > slice) {
        std::this_thread::sleep_for(slice);
        left -= slice;
        stopIfInterrupted();
        if (before_) before_(left.count());
    }
    std::this_thread::sleep_for(left);
}

}  // namespace quor::platform
