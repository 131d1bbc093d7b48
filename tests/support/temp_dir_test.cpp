// The tests' folders (temp_dir.h) as the users whose uids the tests take find them: a user
// writes in a test's working directory opened to all, and in a test folder of its own made in
// the folder given to it, whatever TMPDIR is (unset, a folder of root's of mode 0700, or one
// of mode 0755 below such a folder) and whatever the umask.
#include "support/temp_dir.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/scoped_env.h"

namespace quor::testing {
namespace {

constexpr uid_t aUser = 65534;

// Whether `act` succeeds in a child that took the user's uid; `before` runs there first, as root.
bool asTheUser(const std::function<bool()>& act, const std::function<bool()>& before = [] { return true; }) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(before() && ::setgroups(0, nullptr) == 0 && ::setgid(aUser) == 0 && ::setuid(aUser) == 0 && act() ? 0
                                                                                                                    : 1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool writesIn(const std::filesystem::path& folder) {
    const int fd = ::open((folder / "mine").c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    return fd >= 0 && ::close(fd) == 0;
}

// A test folder made as the user, in the folder given to it, taking what the user writes.
bool aTestFolderOfItsOwnTakesItsFiles() {
    try {
        const TempDir mine;
        return writesIn(mine.work());
    } catch (const std::exception&) {
        return false;
    }
}

struct Umask {
    explicit Umask(mode_t mask) : old(::umask(mask)) {}
    ~Umask() { ::umask(old); }
    mode_t old;
};

TEST(TestFolders, TheUsersWhoseUidsTestsTakeReachThemWhateverTmpdir) {
    if (::geteuid() != 0) GTEST_SKIP() << "takes a user's uid: run as root";
    const TempDir outside;
    const std::filesystem::path own = outside.path() / "own", open = outside.path() / "open";
    for (const auto& [folder, mode] : {std::pair{own, 0700}, {own / "tmp", 0755}, {open, 0755}}) {
        std::filesystem::create_directory(folder);
        std::filesystem::permissions(folder, std::filesystem::perms(mode));
    }
    const Umask privately(077);
    const struct {
        std::optional<std::string> tmpdir;
        bool kept;  // the test folders made in it, as every user reaches it
    } rows[] = {{std::nullopt, false}, {own.string(), false}, {(own / "tmp").string(), false}, {open.string(), true}};
    for (const auto& row : rows) {
        SCOPED_TRACE("TMPDIR=" + row.tmpdir.value_or("(unset)"));
        const ScopedEnv tmpdir("TMPDIR", row.tmpdir);
        const TempDir dir;
        if (row.kept) {
            EXPECT_EQ(dir.path().parent_path(), open);
        }
        std::filesystem::permissions(dir.work(), std::filesystem::perms::all);
        EXPECT_TRUE(asTheUser([&] { return writesIn(dir.work()); })) << dir.work();
        const UsersTmpdir usersOwn(aUser);
        EXPECT_TRUE(asTheUser(aTestFolderOfItsOwnTakesItsFiles,
                              [&] { return ::setenv("TMPDIR", usersOwn.path().c_str(), 1) == 0; }))
            << usersOwn.path();
    }
}

}  // namespace
}  // namespace quor::testing
