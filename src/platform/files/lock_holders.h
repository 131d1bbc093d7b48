// Whether another process holds the advisory lock (flock) on a file that this one may not
// open, as the system's list of locks shows it (/proc/locks): a run kept from a lock file by
// its mode still tells whether a run that may use it is at work, and waits for it to end.
#pragma once
#include <filesystem>
#include <functional>

namespace quor::platform {

// Whether a process holds a lock (flock) on the file at `path`; false where the file or the
// system's list of locks cannot be looked at.
bool lockHeldOn(const std::filesystem::path& path);

// Returns once no process holds a lock on the file at `path`: while one does, `onWait` runs
// once and the lock is looked at again, ending the run at an interrupt.
void waitWhileLocked(const std::filesystem::path& path, const std::function<void()>& onWait);

}  // namespace quor::platform
