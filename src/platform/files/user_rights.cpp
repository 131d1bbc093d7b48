// What a user may do with a file and in its folder (FileSystem::standingOf, folderAccessOf).
// This process's rights are asked of the system, which weighs what a mode does not show
// (access lists, a read-only file system). Another user's are weighed here from the mode, the
// owners and the groups: their groups come from the user database alone (their primary group
// and the groups that list them), since nothing outside a process of theirs shows the groups
// it holds; a process given other groups than the database's (setgroups, newgrp) may do more
// or less than judged.
#include "platform/files/files.h"

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/files/descriptor.h"

namespace quor::platform {
namespace {

// Whether `user` is in the group `gid`, as the user database says: the only source of another
// user's groups.
bool inGroup(uid_t user, gid_t gid) {
    const passwd* entry = ::getpwuid(user);
    if (!entry) return false;
    if (entry->pw_gid == gid) return true;
    int count = 64;
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) {
        groups.resize(static_cast<std::size_t>(count));
        if (::getgrouplist(entry->pw_name, entry->pw_gid, groups.data(), &count) < 0) return false;
    }
    groups.resize(static_cast<std::size_t>(count));
    return std::find(groups.begin(), groups.end(), gid) != groups.end();
}

// The rights (R_OK, W_OK, X_OK) the mode gives a user other than this process: the owner's,
// the group's or everyone's; root has every right but search, which any search right gives it.
int modeRightsOf(const struct stat& info, uid_t user) {
    if (user == 0) return R_OK | W_OK | ((info.st_mode & 0111) != 0 || S_ISDIR(info.st_mode) ? X_OK : 0);
    if (info.st_uid == user) return (info.st_mode >> 6) & 7;
    if (inGroup(user, info.st_gid)) return (info.st_mode >> 3) & 7;
    return info.st_mode & 7;
}

// Only a file's owner and root change its mode.
bool mayChangeModeOf(const struct stat& info, uid_t user) { return user == 0 || info.st_uid == user; }

// In a folder with the sticky bit, only a file's owner, the folder's and root rename or remove it.
bool stickyBars(const struct stat& folder, const struct stat& file, uid_t user) {
    return (folder.st_mode & S_ISVTX) != 0 && user != 0 && file.st_uid != user && folder.st_uid != user;
}

}  // namespace

FolderAccess FileSystem::folderAccessOf(std::string_view gbkName) const { return folderAccessOf(gbkName, ::geteuid()); }

FolderAccess FileSystem::folderAccessOf(std::string_view gbkName, uid_t user) const {
    const auto path = resolve(gbkName);
    if (!path) return {};
    const std::filesystem::path parent = path->parent_path();
    const char* folder = parent.c_str();
    struct stat info {};
    if (::stat(folder, &info) != 0) return {};
    FolderAccess access;
    const auto allows = [&](int rights) {
        // Only a refusal counts: what could not be found out is said where the folder is used.
        if (user == ::geteuid()) return ::faccessat(AT_FDCWD, folder, rights, AT_EACCESS) == 0 || errno != EACCES;
        return (modeRightsOf(info, user) & rights) == rights;
    };
    access.mayRead = allows(R_OK);
    access.maySearch = allows(X_OK);
    access.mayWrite = allows(W_OK | X_OK);
    // Asked of the file system itself: where its mode refuses this process too, the kernel
    // answers that before it says the file system is read-only.
    struct statvfs system {};
    access.readOnly = ::statvfs(folder, &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
    access.sticky = (info.st_mode & S_ISVTX) != 0;
    access.owner = info.st_uid;
    access.mayChangeMode = mayChangeModeOf(info, user);
    return access;
}

namespace {

// Whether two looks at a name found the same file as it was.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_uid == b.st_uid &&
           a.st_gid == b.st_gid && a.st_nlink == b.st_nlink;
}

// Another run may rename or remove a name between two looks at it: a few tries find looks
// that agree.
constexpr int looksToAgree = 8;

}  // namespace

Standing FileSystem::standingOf(std::string_view gbkName) const { return standingOf(gbkName, ::geteuid()); }

Standing FileSystem::standingOf(std::string_view gbkName, uid_t user) const {
    std::filesystem::path name;
    OpenFailure failure = OpenFailure::other;
    const Descriptor dir(openParent(gbkName, name, failure));
    if (dir.get() < 0) {
        Standing standing;
        standing.state = {failure, errno};
        return standing;
    }
    struct stat folder {};
    if (::fstat(dir.get(), &folder) != 0) {
        Standing standing;
        standing.state = {OpenFailure::other, errno};
        return standing;
    }
    // The rights are asked of the name, not of the file found: it is looked at again after
    // them, and what is gone by then is gone.
    for (int tries = 1;; ++tries) {
        Standing standing;
        struct stat info {}, again {};
        if (::fstatat(dir.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            standing.state = {openFailureOf(errno), errno};
            return standing;
        }
        standing.owner = info.st_uid;
        standing.mayChangeMode = mayChangeModeOf(info, user);
        standing.stickyBars = stickyBars(folder, info, user);
        if (S_ISLNK(info.st_mode)) standing.state = {OpenFailure::symbolicLink};
        else if (S_ISDIR(info.st_mode)) standing.state = {OpenFailure::directory};
        else if (!S_ISREG(info.st_mode)) standing.state = {OpenFailure::notRegularFile};
        else standing.state = {info.st_nlink > 1 ? OpenFailure::hardLinked : OpenFailure::none};
        if (!S_ISREG(info.st_mode)) return standing;
        // A read-only file system refuses every writer alike: that is the folder's to say.
        bool gone = false;
        const auto allows = [&](int access, bool& right) {
            if (user != ::geteuid()) right = (modeRightsOf(info, user) & access) != 0;
            else if (::faccessat(dir.get(), name.c_str(), access, AT_EACCESS) == 0 || errno == EROFS) right = true;
            else if (errno == ENOENT) gone = true;
            else if (errno != EACCES && errno != EPERM) standing.state = {OpenFailure::other, errno};
        };
        allows(R_OK, standing.mayRead);
        allows(W_OK, standing.mayWrite);
        if (::fstatat(dir.get(), name.c_str(), &again, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) standing.state = {OpenFailure::other, errno};
            else standing = Standing{};  // gone by the second look: nothing stands there
            return standing;
        }
        if ((!gone && sameFile(info, again)) || tries == looksToAgree) {
            if (gone) standing.state = {OpenFailure::other, EAGAIN};
            return standing;
        }
    }
}

}  // namespace quor::platform
