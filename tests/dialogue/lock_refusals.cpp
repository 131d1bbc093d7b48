/*
 * Puts a flock of its own in front of the next definition, which does the locking, and counts the
 * calls refused with EWOULDBLOCK, so that a test can sleep until another thread has met a held
 * lock.
 */
#include "lock_refusals.h"

#include <dlfcn.h>
#include <sys/file.h>

#include <atomic>
#include <cerrno>

namespace quor::testing {
namespace {

std::atomic<int>& refusals() {
    static std::atomic<int> count{0};
    return count;
}

}  // namespace

int lockRefusals() { return refusals().load(); }

void waitForLockRefusalAfter(int before) {
    for (int seen = refusals().load(); seen <= before; seen = refusals().load()) refusals().wait(seen);
}

}  // namespace quor::testing

extern "C" int flock(int fd, int operation) noexcept {
    using Flock = int (*)(int, int);
    static const auto next = reinterpret_cast<Flock>(dlsym(RTLD_NEXT, "flock"));
    const int result = next(fd, operation);
    if (result != 0 && errno == EWOULDBLOCK) {
        // Kept because the calls below may change errno, which the caller reads.
        const int refused = errno;
        quor::testing::refusals().fetch_add(1);
        quor::testing::refusals().notify_all();
        errno = refused;
    }
    return result;
}
