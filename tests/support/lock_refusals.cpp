/*
 * Stands in front of the C library's flock: a call passes the fault check, then the real lock, and
 * a refusal raises one shared count that tests read or wait on.
 */
#include "support/lock_refusals.h"

#include <dlfcn.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>

#include "platform/time/time_units.h"
#include "support/file_faults.h"
#include "support/hang_guard.h"

namespace quor::testing {
namespace {

struct Refusals {
    std::mutex mutex;
    std::condition_variable counted;
    int count = 0;
    int toldTo = -1;
};

Refusals& refusals() {
    static Refusals r;
    return r;
}

}  // namespace

int lockRefusals() {
    Refusals& r = refusals();
    const std::lock_guard lock(r.mutex);
    return r.count;
}

bool waitForLockRefusalAfter(int before) {
    Refusals& r = refusals();
    std::unique_lock lock(r.mutex);
    // A refusal that came before the wait still counts: with `before` 2 and a count of 3 this
    // returns true at once.
    return r.counted.wait_for(lock, std::chrono::milliseconds(hangGuardMillisLeft()), [&] { return r.count > before; });
}

void tellLockRefusalsTo(int fd) { refusals().toldTo = fd; }

}  // namespace quor::testing

extern "C" int flock(int fd, int operation) noexcept {
    using Flock = int (*)(int, int);
    // RTLD_NEXT skips this definition, which would otherwise call itself.
    static const auto next = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    // A fault injected here returns before the count, whatever its errno.
    if (!quor::testing::FileCallFaults::proceed("flock", nullptr, fd)) return -1;
    const int result = next(fd, operation);
    if (result != 0 && errno == EWOULDBLOCK) {
        // The notify and the write may change errno, which the caller reads to learn why it
        // failed.
        const int refused = errno;
        quor::testing::Refusals& r = quor::testing::refusals();
        {
            const std::lock_guard lock(r.mutex);
            ++r.count;
        }
        r.counted.notify_all();
        if (r.toldTo >= 0 && ::write(r.toldTo, "r", 1) != 1) r.toldTo = -1;
        errno = refused;
    }
    return result;
}
