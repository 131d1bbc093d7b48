// A folder of the test's own (TempDir), with a data and a working directory in it, removed
// afterwards, made where every user may reach it, as the tests that take another user's uid
// need; and a folder given to such a user (UsersTmpdir), where what a test does as that user
// makes folders of its own.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quor::testing {

// Whether every user may search the folder and each folder above it.
inline bool everyUserMaySearch(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path path = std::filesystem::canonical(folder, error);
    if (error) return false;
    for (;; path = path.parent_path()) {
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || (info.st_mode & S_IXOTH) == 0) return false;
        if (path == path.root_path()) return true;
    }
}

// Where the tests make their folders: the temporary directory (TMPDIR), but for root, whose
// tests take other users' uids, only where every user may reach it, else /tmp. TMPDIR may be
// a folder of one's own (under /root, of mode 0700), where a user whose uid a test takes could
// reach nothing; no folder above it is the tests' to open.
inline std::filesystem::path placeOfTestFolders() {
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    if (::geteuid() != 0 || everyUserMaySearch(temporary)) return temporary;
    if (everyUserMaySearch("/tmp")) return "/tmp";
    throw std::runtime_error("no folder for the tests that every user may reach: neither " + temporary.string() +
                             " (TMPDIR) nor /tmp may be searched by every user");
}

// A new folder under `place`, named `prefix` and a random number, of mode 0755 whatever the
// umask: never one that stood there before (another's, or a link), as /tmp is everyone's.
inline std::filesystem::path newFolderIn(const std::filesystem::path& place, const std::string& prefix) {
    std::random_device random;
    for (;;) {
        const std::filesystem::path folder = place / (prefix + std::to_string(random()) + std::to_string(random()));
        if (!std::filesystem::create_directory(folder)) continue;
        std::filesystem::permissions(folder, std::filesystem::perms(0755));
        return folder;
    }
}

class TempDir {
public:
    TempDir() : path_(newFolderIn(placeOfTestFolders(), "quor-test-")) {
        for (const auto& folder : {data(), work()}) {
            std::filesystem::create_directory(folder);
            std::filesystem::permissions(folder, std::filesystem::perms(0755));
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path data() const { return path_ / "d"; }
    std::filesystem::path work() const { return path_ / "work"; }

private:
    std::filesystem::path path_;
};

// A folder that `user` may write, removed afterwards: the TMPDIR of what a test does as that
// user, which makes its own folders there.
class UsersTmpdir {
public:
    explicit UsersTmpdir(uid_t user) : path_(newFolderIn(placeOfTestFolders(), "quor-user-")) {
        if (::chown(path_.c_str(), user, user) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot give " + path_.string() + " to a user");
        std::filesystem::permissions(path_, std::filesystem::perms(0700));
    }
    ~UsersTmpdir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    UsersTmpdir(const UsersTmpdir&) = delete;
    UsersTmpdir& operator=(const UsersTmpdir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace quor::testing
