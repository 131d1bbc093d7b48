// What a user may do with a file and in its folder, as FileSystem weighs it for them: whether
// asked by a process of theirs (the system answers) or by another's (weighed from the mode,
// the owners and the sticky bit), it is what a process of that user's then does: read, write,
// change the mode, rename the file within its folder, list, search and make names in the folder.
// Over seeded random folders of a file (owners, groups, modes, the sticky bit), each user
// judged by root and by a user who is not root, as the store walks another user's run. A file's
// or folder's group is its owner's own or one that holds a user besides its owner: nobody's,
// nogroup, as the user database says and as a process of theirs holds it, so that the group's
// bits decide too (another user's groups are known from the user database alone).
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/files/files.h"
#include "support/guarded_child.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

using quor::testing::TempDir;

constexpr std::array<uid_t, 3> users = {0, 65534, 65533};
// The group the user database gives uid 65534 (nobody), which a process of theirs here holds
// alone (reportAs); uid 65533 is in no database, so no group holds them but their own gid.
constexpr gid_t nobodysGroup = 65534;

// What one user may do, one letter a right ('-' where not), so that a report reads as a line.
struct Rights {
    std::string file;    // read, write, change the mode, rename within the folder; "?" where not found out
    std::string folder;  // list, search, make names, change the mode
};

bool operator==(const Rights& a, const Rights& b) { return a.file == b.file && a.folder == b.folder; }
std::ostream& operator<<(std::ostream& out, const Rights& r) { return out << r.file << " " << r.folder; }

std::string letters(std::initializer_list<std::pair<char, bool>> rights) {
    std::string said;
    for (const auto& [letter, may] : rights) said += may ? letter : '-';
    return said;
}

// As the files judge it for `user`.
Rights judged(const FileSystem& files, uid_t user) {
    const Standing standing = files.standingOf("f", user);
    const FolderAccess folder = files.folderAccessOf("f", user);
    const std::string file = standing.state.known()
                                 ? letters({{'r', standing.mayRead},
                                            {'w', standing.mayWrite},
                                            {'m', standing.mayChangeMode},
                                            {'n', folder.mayWrite && !standing.stickyBars}})
                                 : "?";
    return {file, letters({{'l', folder.mayRead}, {'s', folder.maySearch}, {'c', folder.mayWrite},
                           {'m', folder.mayChangeMode}})};
}

// As this process finds it, by doing it (each change undone); a file in a folder it may not
// search is "?": nothing of it can be done, whatever its mode.
Rights done(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "f", renamed = folder / "g", made = folder / "h";
    struct stat info {}, folderInfo {};
    ::stat(folder.c_str(), &folderInfo);
    const bool searched = ::lstat(file.c_str(), &info) == 0;
    const auto opens = [&](int flags) {
        const int fd = ::open(file.c_str(), flags | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
        return fd >= 0;
    };
    const bool renames = ::rename(file.c_str(), renamed.c_str()) == 0 && ::rename(renamed.c_str(), file.c_str()) == 0;
    const int fd = ::open(made.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
    if (fd >= 0) ::close(fd);
    const bool makes = fd >= 0 && ::unlink(made.c_str()) == 0;
    DIR* listing = ::opendir(folder.c_str());
    if (listing) ::closedir(listing);
    const std::string fileRights =
        searched ? letters({{'r', opens(O_RDONLY)}, {'w', opens(O_WRONLY)},
                            {'m', ::chmod(file.c_str(), info.st_mode & 07777) == 0}, {'n', renames}})
                 : "?";
    return {fileRights, letters({{'l', listing != nullptr}, {'s', searched}, {'c', makes},
                                 {'m', ::chmod(folder.c_str(), folderInfo.st_mode & 07777) == 0}})};
}

// What the user `as` reports: how they judge each user, and what they do themselves.
struct Report {
    std::array<Rights, users.size()> judged;
    Rights did;
};

std::string lineOf(const Rights& r) { return r.file + " " + r.folder + "\n"; }

Report reportAs(uid_t as, const TempDir& dir) {
    const auto report = [&] {
        const FileSystem files(dir.data(), dir.work());
        std::string said;
        for (const uid_t user : users) said += lineOf(judged(files, user));
        return said + lineOf(done(dir.work()));
    };
    std::string said;
    if (as == 0) {
        said = report();
    } else {
        const testing::ChildOutput child = testing::childOutput("a user's report", [&](int out) {
            testing::limitThisChild();
            if (::setgroups(0, nullptr) != 0 || ::setgid(as) != 0 || ::setuid(as) != 0) ::_exit(2);
            const std::string text = report();
            if (::write(out, text.data(), text.size()) < 0) ::_exit(3);
        });
        EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "status " << child.status;
        said = child.written;
    }
    std::istringstream lines(said);
    Report read;
    for (Rights& r : read.judged) lines >> r.file >> r.folder;
    lines >> read.did.file >> read.did.folder;
    return read;
}

TEST(UserRights, WhatAUserIsJudgedToMayDoIsWhatTheyDo) {
    if (::geteuid() != 0) GTEST_SKIP() << "takes the users' uids: run as root";
    static const mode_t fileModes[] = {0, 0400, 0444, 0200, 0600, 0640, 0604, 0666, 0066, 0755, 0660, 0060};
    static const mode_t folderModes[] = {0755, 01777, 01733, 0733, 0711, 0555, 0700, 0707, 01707, 0333, 0770, 01770};
    std::mt19937 random(7);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    for (int i = 0; i < 40; ++i) {
        const TempDir dir;
        const uid_t fileOwner = users[pick(users.size())], folderOwner = users[pick(users.size())];
        const mode_t fileMode = fileModes[pick(std::size(fileModes))];
        const mode_t folderMode = folderModes[pick(std::size(folderModes))];
        const gid_t fileGroup = pick(2) == 0 ? nobodysGroup : fileOwner;
        const gid_t folderGroup = pick(2) == 0 ? nobodysGroup : folderOwner;
        const std::filesystem::path file = dir.work() / "f";
        std::ofstream(file) << "text";
        ASSERT_EQ(::chown(file.c_str(), fileOwner, fileGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), fileMode), 0);
        ASSERT_EQ(::chown(dir.work().c_str(), folderOwner, folderGroup), 0);
        ASSERT_EQ(::chmod(dir.work().c_str(), folderMode), 0);
        std::ostringstream layout;
        layout << "file of uid " << fileOwner << " gid " << fileGroup << " mode " << std::oct << fileMode << std::dec
               << ", folder of uid " << folderOwner << " gid " << folderGroup << " mode " << std::oct << folderMode;
        SCOPED_TRACE(layout.str());
        std::array<Report, users.size()> reports;
        for (std::size_t u = 0; u < users.size(); ++u) reports[u] = reportAs(users[u], dir);
        for (std::size_t u = 0; u < users.size(); ++u) {
            SCOPED_TRACE("uid " + std::to_string(users[u]));
            // Judged by root and by a user other than the one judged.
            for (const std::size_t asker : {std::size_t{0}, u == 1 ? std::size_t{2} : std::size_t{1}}) {
                Rights expected = reports[u].did;
                const Rights& said = reports[asker].judged[u];
                // Of the file, only what both the judge and the judged may reach: one who may not
                // search the folder finds out nothing of it, and can do nothing with it.
                if (said.file == "?" || expected.file == "?") expected.file = said.file;
                EXPECT_EQ(said, expected) << "as judged by uid " << users[asker];
            }
        }
    }
}

}  // namespace
}  // namespace quor::platform
