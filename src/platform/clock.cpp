#include "platform/clock.h"

#include <thread>

#include "platform/console.h"

namespace quor::platform {

long Clock::millisSinceStart() const {
    using namespace std::chrono;
    return static_cast<long>(duration_cast<milliseconds>(steady_clock::now() - start_).count());
}

void Delay::operator()(long long passes) {
    if (record_) {
        recorded_.push_back(passes);
        if (watcher_) watcher_(passes);
    }
    if (passes <= 0 || nanosPerPass_ <= 0) return;
    const double nanos = static_cast<double>(passes) * nanosPerPass_;
    // A delay is never longer than a minute, whatever count it is given.
    const double capped = nanos < 60e9 ? nanos : 60e9;
    if (console_) console_->flush();
    std::this_thread::sleep_for(std::chrono::nanoseconds(static_cast<long long>(capped)));
}

}  // namespace quor::platform
