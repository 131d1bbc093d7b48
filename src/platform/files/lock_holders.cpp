#include "platform/files/lock_holders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "platform/signals/interruption.h"
#include "platform/time/time_units.h"

namespace quor::platform {
namespace {

// The whole of the system's list of locks, read with the file calls a test stands in front of.
std::string locksListed() {
    const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    std::string listed;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) listed.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    return listed;
}

}  // namespace

bool lockHeldOn(const std::filesystem::path& path) {
    struct stat info {};
    // A link is never followed to a lock, so none is held through it.
    if (::lstat(path.c_str(), &info) != 0) return false;
    // A held lock's line: "1: FLOCK  ADVISORY  WRITE 4242 fd:01:1234 0 EOF"; one waited for
    // has "->" after its number.
    char file[64];
    std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long long>(info.st_ino));
    std::istringstream lines(locksListed());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string number, kind, advice, access, pid, at;
        words >> number >> kind >> advice >> access >> pid >> at;
        if (kind == "FLOCK" && at == file) return true;
    }
    return false;
}

void waitWhileLocked(const std::filesystem::path& path, const std::function<void()>& onWait) {
    bool said = false;
    while (lockHeldOn(path)) {
        if (!said && onWait) onWait();
        said = true;
        stopIfInterrupted();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace quor::platform
