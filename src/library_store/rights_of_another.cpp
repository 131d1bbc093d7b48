/*
 * Works out for a given uid what the file system object answers without one. Both public functions
 * start from that object's answer, examine the file or its folder, and overwrite the fields that
 * depend on the user; where the path cannot be resolved or examined, the first answer goes back as
 * it was. Both rest on rightsOf, which asks for group membership only when the uid is neither root
 * nor the owner.
 */
#include "library_store/rights_of_another.h"

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace quor::library_store {
namespace {

// Whether `uid` is in the group `gid`, as the user database says.
bool inGroup(uid_t uid, gid_t gid) {
    const passwd* user = ::getpwuid(uid);
    if (!user) return false;
    if (user->pw_gid == gid) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    // A list longer than the buffer makes this call fail and leave the needed size in count: with
    // 70 groups count becomes 70, and the second call has room.
    if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(user->pw_name, user->pw_gid, groups.data(), &count) < 0) return false;
    }
    // Cut to the groups really found: the unused entries are zero and would otherwise match gid 0.
    groups.resize(static_cast<std::size_t>(count));
    for (const gid_t group : groups)
        if (group == gid) return true;
    return false;
}

// The rights (4 read, 2 write, 1 search) the mode gives `uid`: the owner's, the group's or
// everyone's; root has every right but search, which any right of the mode gives it.
mode_t rightsOf(const struct stat& info, uid_t uid) {
    if (uid == 0) return 6 | ((info.st_mode & 0111) != 0 || S_ISDIR(info.st_mode) ? 1 : 0);
    // The first class that fits decides alone, even where a later one gives more: with mode 0040
    // the owner gets 0, though the group may read.
    if (info.st_uid == uid) return (info.st_mode >> 6) & 7;
    if (inGroup(uid, info.st_gid)) return (info.st_mode >> 3) & 7;
    return info.st_mode & 7;
}

}  // namespace

platform::Standing standingFor(const platform::FileSystem& files, std::string_view gbkName, uid_t uid) {
    platform::Standing standing = files.standingOf(gbkName);
    const auto path = files.resolve(gbkName);
    struct stat info {}, folder {};
    if (!path || ::lstat(path->c_str(), &info) != 0 || ::stat(path->parent_path().c_str(), &folder) != 0)
        return standing;
    standing.mayChangeMode = uid == 0 || info.st_uid == uid;
    // In a folder of root's with mode 1777, uid 1000 is barred from moving a file of uid 1001's,
    // but not its own.
    standing.stickyBars = (folder.st_mode & S_ISVTX) != 0 && uid != 0 && info.st_uid != uid && folder.st_uid != uid;
    // Cleared before the kind is tested, so that a link or a directory gives neither right.
    standing.mayRead = standing.mayWrite = false;
    if (!S_ISREG(info.st_mode)) return standing;
    const mode_t rights = rightsOf(info, uid);
    standing.mayRead = (rights & 4) != 0;
    standing.mayWrite = (rights & 2) != 0;
    return standing;
}

platform::FolderAccess folderAccessFor(const platform::FileSystem& files, std::string_view gbkName, uid_t uid) {
    platform::FolderAccess access = files.folderAccessOf(gbkName);
    const auto path = files.resolve(gbkName);
    struct stat folder {};
    if (!path || ::stat(path->parent_path().c_str(), &folder) != 0) return access;
    const mode_t rights = rightsOf(folder, uid);
    access.mayRead = (rights & 4) != 0;
    // Making, renaming or removing a name needs write and search together; write alone (2) does
    // not count.
    access.mayWrite = (rights & 3) == 3;
    access.mayChangeMode = uid == 0 || folder.st_uid == uid;
    return access;
}

}  // namespace quor::library_store
