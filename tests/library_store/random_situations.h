// Random situations a store of the question library meets, from a seed: the library's files
// as a run of quor leaves them (none; two records; about to restart; a restart stopped at each
// of its steps, the runner's or another user's), who runs quor (root; a user in a folder of
// their own, in root's folder, in a sticky folder of root's, as the owner of a sticky folder),
// who the other user is (in no user database, or in one that gives them a group), and one to
// four causes planted over the library's names and the working directory: what stands there
// (a directory, a link, a fifo, a socket, a text), its mode, its owner, a second name, the
// folder's mode (also one that lets a user write it but not search it), owner and sticky bit,
// a read-only mount; a cause's file, or the working directory, may be in the runner's group or
// the other user's. Laid out in a folder of the test's own, each said in one line.
#pragma once
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "support/store_fixtures.h"
#include "support/temp_dir.h"

namespace quor::testing::situations {

// The user who runs quor, nobody, and the other user whose files stand beside theirs: uid
// 65533, in no user database, so that no group decides for them; daemon, uid 1, whose group
// (1) is their own; or sync, uid 4, whose group is nogroup (65534), the runner's, as Debian's
// user database gives them. Another user's groups are known from the database alone, so only
// there does a group decide for them.
constexpr uid_t user = 65534;
constexpr uid_t other = 65533;
enum class Other { outsideTheDatabase, ownGroup, runnersGroup };
inline constexpr int otherCount = 3;
inline uid_t uidOf(Other o) { return o == Other::outsideTheDatabase ? other : o == Other::ownGroup ? 1 : 4; }

// The group a user's files get: the one the user database gives them, else their uid's.
inline gid_t groupOf(uid_t uid) {
    const passwd* entry = ::getpwuid(uid);
    return entry ? entry->pw_gid : static_cast<gid_t>(uid);
}

enum class Runner { root, ownFolder, rootsFolder, stickyFolder, stickyFolderOwner };
inline constexpr int runnerCount = 5;

// What runs of quor left: nothing, two records, a library about to restart, and a restart
// stopped after each of its steps: its new texts and record written, its question appended,
// its count put, the library kept aside, the restart's text in its place.
enum class Left { nothing, twoRecords, aboutToRestart, restartWritten, appended, countPut, keptAside, textPlaced };
inline constexpr int leftCount = 8;

// The names a cause is planted on: the library's seven, and the working directory.
inline const std::array<std::string, 7> names = {"quor00k.txt",     "data00.txt",          "data00.txt.new",
                                                 "quor00k.txt.lock", "quor00k.txt.new", "quor00k.txt.restart",
                                                 "quor00k.1.txt"};
inline constexpr int folderTarget = 7;

enum class Kind { directory, symbolicLink, fifo, usersText, secondName, mode, owner, folderMode, folderOwner,
                  folderSticky, readOnly, socket };
enum class Whose { runner, other, root };

struct Cause {
    int target = 0;  // an index of `names`, or folderTarget
    Kind kind = Kind::usersText;
    mode_t mode = 0644;
    Whose whose = Whose::runner;
    bool runnersGroup = false;  // its group holds the runner too (the groups' block below)
    bool othersGroup = false;   // its group is the other user's
};

// Edges a situation may stand at beside its causes: a number that leaves none for another
// record, in the count or in the library; a library that ends in a record cut short; the lock
// held by another run as the store starts, let go once the store finds it held.
enum class Edge { none, countAtLimit, countPastLimit, countBelowZero, libraryAtLimit, tornRecord, lockHeld };

struct Situation {
    Runner runner = Runner::root;
    Left left = Left::nothing;
    bool leftByOther = false;  // what runs left is the other user's
    std::vector<Cause> causes;
    Edge edge = Edge::none;
    Other other = Other::outsideTheDatabase;
};

inline uid_t uidOf(Runner runner) { return runner == Runner::root ? 0 : user; }
inline uid_t uidOf(const Situation& s, Whose whose) {
    return whose == Whose::runner ? uidOf(s.runner) : whose == Whose::other ? uidOf(s.other) : 0;
}
inline bool shared(Runner runner) { return runner == Runner::stickyFolder || runner == Runner::stickyFolderOwner; }

// The files runs of quor left, by name.
inline std::map<std::string, std::string> filesLeft(Left left) {
    switch (left) {
    case Left::nothing: return {};
    case Left::twoRecords: return {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.lock", ""}};
    case Left::aboutToRestart: return {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.lock", ""}};
    case Left::restartWritten:
        return {{"quor00k.txt", older},       {"data00.txt", "1000"},          {"quor00k.txt.lock", ""},
                {"data00.txt.new", "0"},      {"quor00k.txt.new", hw},         {"quor00k.txt.restart", intent1001}};
    case Left::appended:
        return {{"quor00k.txt", appended},    {"data00.txt", "1000"},          {"quor00k.txt.lock", ""},
                {"data00.txt.new", "0"},      {"quor00k.txt.new", hw},         {"quor00k.txt.restart", intent1001}};
    case Left::countPut:
        return {{"quor00k.txt", appended}, {"data00.txt", "0"},          {"quor00k.txt.lock", ""},
                {"quor00k.txt.new", hw},   {"quor00k.txt.restart", intent1001}};
    case Left::keptAside:
        return {{"quor00k.1.txt", appended}, {"data00.txt", "0"},          {"quor00k.txt.lock", ""},
                {"quor00k.txt.new", hw},     {"quor00k.txt.restart", intent1001}};
    case Left::textPlaced:
        return {{"quor00k.1.txt", appended}, {"quor00k.txt", hw}, {"data00.txt", "0"}, {"quor00k.txt.lock", ""},
                {"quor00k.txt.restart", intent1001}};
    }
    return {};
}

// Groups. A cause on a file, or on the working directory, may give it the runner's group or
// the other user's, so that the group's bits, not everyone's, decide what its members may do
// with it (in a folder of mode 0775 of the runner's group the runner may write and the other
// user may not, unless they are sync, whose group it is too); a mode the cause gives it is then
// one whose group's bits differ from everyone's (0604 lets the group's members less than
// everyone, as the system weighs a process's groups). The runner who is not root, uid 65534,
// is nobody, whose group the user database and their process both say is nogroup, 65534.
inline constexpr gid_t runnersGroupId = user;

// Gives some causes of a situation run by a user the runner's group or the other user's.
inline void plantGroups(std::mt19937& random, Situation& s) {
    if (s.runner == Runner::root) return;
    static const mode_t groupModes[] = {0640, 0660, 0604, 0060};
    for (Cause& c : s.causes) {
        const auto group = random() % 6;
        c.runnersGroup = group < 2;
        // No group is known to be theirs where the user database has no entry for them.
        c.othersGroup = group == 2 && s.other != Other::outsideTheDatabase;
        if (group < 3 && (c.kind == Kind::mode || c.kind == Kind::usersText)) c.mode = groupModes[random() % 4];
    }
}

// The cause's group on what stands at `path`, where it is the runner's or the other user's.
inline void groupAs(const std::filesystem::path& path, const Situation& s, const Cause& c) {
    if ((!c.runnersGroup && !c.othersGroup) || s.runner == Runner::root) return;
    const gid_t group = c.runnersGroup ? runnersGroupId : groupOf(uidOf(s.other));
    EXPECT_EQ(::lchown(path.c_str(), static_cast<uid_t>(-1), group), 0) << path;
}

// A random situation of one to four causes, each on a name or the working directory of its own.
inline Situation randomSituation(std::mt19937& random, Runner runner, bool readOnlyMounts) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    Situation s;
    s.runner = runner;
    s.left = static_cast<Left>(pick(leftCount));
    s.leftByOther = s.left != Left::nothing && pick(2) == 0;
    const int count = 1 + pick(4);
    std::vector<int> targets;
    // Root too stores in a folder of another's shared with the sticky bit, beside their files.
    if (runner == Runner::root && pick(3) == 0) {
        s.causes.push_back({folderTarget, Kind::folderSticky, 0, Whose::other});
        targets.push_back(folderTarget);
    }
    for (int i = 0; i < count; ++i) {
        Cause c;
        c.target = pick(8);
        if (std::find(targets.begin(), targets.end(), c.target) != targets.end()) continue;
        targets.push_back(c.target);
        c.whose = static_cast<Whose>(pick(3));
        static const mode_t modes[] = {0, 0444, 0200, 0600, 0640, 0666};
        c.mode = modes[pick(6)];
        if (c.target == folderTarget) {
            const int k = pick(readOnlyMounts ? 8 : 7);
            c.kind = k < 3 ? Kind::folderMode : k < 5 ? Kind::folderOwner : k < 7 ? Kind::folderSticky : Kind::readOnly;
            // Some that let a user write the folder but not search it (chmod -R 666 leaves it
            // so), and some that let only the folder's group in.
            static const mode_t folderModes[] = {0555, 0333, 0111, 0700, 0757, 0775, 0666, 0776, 0770};
            c.mode = folderModes[pick(9)];
            // A sticky folder that everyone may write, or of such a mode.
            if (c.kind == Kind::folderSticky && pick(2) == 0) c.mode = 0;
        } else {
            static const Kind kinds[] = {Kind::directory, Kind::symbolicLink, Kind::fifo,  Kind::socket,
                                         Kind::usersText, Kind::secondName,   Kind::mode, Kind::owner};
            c.kind = kinds[pick(8)];
        }
        s.causes.push_back(c);
    }
    s.other = static_cast<Other>(pick(otherCount));
    plantGroups(random, s);
    // Half the situations stand at an edge.
    static const Edge edges[] = {Edge::countAtLimit,   Edge::countPastLimit, Edge::countBelowZero,
                                 Edge::libraryAtLimit, Edge::tornRecord,     Edge::lockHeld};
    const int edge = pick(2 * std::size(edges));
    if (edge < static_cast<int>(std::size(edges))) s.edge = edges[edge];
    return s;
}

inline std::string octal(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

inline std::string describe(const Situation& s) {
    static const char* const runners[] = {"root", "a user in a folder of their own", "a user in root's folder",
                                          "a user in a sticky folder of root's", "the owner of a sticky folder"};
    static const char* const lefts[] = {"nothing",
                                        "two records",
                                        "a library about to restart",
                                        "a restart stopped with its files written",
                                        "a restart stopped after its append",
                                        "a restart stopped after its count",
                                        "a restart stopped with the library kept aside",
                                        "a restart stopped with its text in place"};
    static const char* const kinds[] = {"a directory",     "a symbolic link",  "a fifo",       "a text of its owner's",
                                        "a second name",   "mode",             "owner",        "mode",
                                        "owner",           "the sticky bit and owner", "a read-only mount", "a socket"};
    static const char* const whose[] = {"the runner's", "the other user's", "root's"};
    static const char* const others[] = {"", " (the other user uid 1, of a group of their own)",
                                         " (the other user uid 4, of the runner's group)"};
    std::string said = "run by " + std::string(runners[static_cast<int>(s.runner)]) + others[static_cast<int>(s.other)] +
                       ", left: " + lefts[static_cast<int>(s.left)] + (s.leftByOther ? " by the other user" : "");
    for (const Cause& c : s.causes) {
        const std::string on = c.target == folderTarget ? "the working directory" : names[c.target];
        said += "; " + on + ": " + kinds[static_cast<int>(c.kind)] + " " + whose[static_cast<int>(c.whose)];
        if (c.kind == Kind::mode || c.kind == Kind::folderMode || c.kind == Kind::usersText ||
            (c.kind == Kind::folderSticky && c.mode != 0))
            said += " of mode " + octal(c.mode);
        if (c.runnersGroup) said += " in the runner's group";
        if (c.othersGroup) said += " in the other user's group";
    }
    static const char* const edges[] = {"", "; the count at the limit", "; the count past the limit",
                                        "; the count below 0", "; a record at the limit in the library",
                                        "; a record cut short at the library's end", "; the lock held by another run"};
    said += edges[static_cast<int>(s.edge)];
    return said;
}

inline bool readOnly(const Situation& s) {
    return std::any_of(s.causes.begin(), s.causes.end(), [](const Cause& c) { return c.kind == Kind::readOnly; });
}

inline void own(const std::filesystem::path& path, uid_t owner) {
    EXPECT_EQ(::lchown(path.c_str(), owner, groupOf(owner)), 0) << path;
}

// A socket bound at the path, as a program that listens there leaves it.
inline void bindSocket(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.native().size(), sizeof address.sun_path) << path;
    path.native().copy(address.sun_path, path.native().size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    ::close(fd);
}

// Lays out the situation's edge, on what its causes left of the library's files: a count of the
// number, a library holding a record at the limit or ending in a record cut short, a lock file
// (which the store's caller holds). A library that must be found whole again is kept in
// `theirs`: what it held up to the torn record, or all it holds.
inline void layOutEdge(const TempDir& dir, const Situation& s, std::vector<std::string>& theirs) {
    const std::filesystem::path work = dir.work();
    const uid_t leftBy = uidOf(s, s.leftByOther ? Whose::other : Whose::runner);
    // Written on a regular file that stands, or made where nothing does, as a run of quor makes it.
    const auto put = [&](const std::string& name, const std::string& bytes, std::ios::openmode mode) {
        const std::filesystem::path path = work / name;
        struct stat info {};
        const bool stands = ::lstat(path.c_str(), &info) == 0;
        if (stands && !S_ISREG(info.st_mode)) return false;
        std::ofstream(path, std::ios::binary | mode) << bytes;
        if (!stands) {
            own(path, leftBy);
            ::chmod(path.c_str(), 0644);
        }
        return true;
    };
    const auto library = [&] {
        std::ifstream in(work / "quor00k.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    switch (s.edge) {
    case Edge::none: break;
    case Edge::countAtLimit: put("data00.txt", "2147483647", std::ios::trunc); break;
    case Edge::countPastLimit: put("data00.txt", "99999999999", std::ios::trunc); break;
    case Edge::countBelowZero: put("data00.txt", "-5", std::ios::trunc); break;
    case Edge::libraryAtLimit:
        if (put("quor00k.txt", record("x", 2147483647), std::ios::app)) theirs.push_back(library());
        break;
    case Edge::tornRecord: {
        const bool stands = std::filesystem::is_regular_file(std::filesystem::symlink_status(work / "quor00k.txt"));
        const std::string kept = stands ? library() : "";
        const std::string torn = record("torn", 3);
        std::size_t cut = 0;
        for (int line = 0; line < 20; ++line) cut = torn.find('\n', cut) + 1;
        if (put("quor00k.txt", torn.substr(0, cut), std::ios::app) && !kept.empty()) theirs.push_back(kept);
        break;
    }
    case Edge::lockHeld: put("quor00k.txt.lock", "", std::ios::app); break;
    }
}

// Lays out the situation in `dir`'s working directory. The text of each user's file planted
// is kept in `theirs`, to be found again after every store and mend.
inline void layOut(const TempDir& dir, const Situation& s, std::vector<std::string>& theirs) {
    const std::filesystem::path work = dir.work();
    const uid_t leftBy = uidOf(s, s.leftByOther ? Whose::other : Whose::runner);
    for (const auto& [name, bytes] : filesLeft(s.left)) {
        std::ofstream(work / name, std::ios::binary) << bytes;
        own(work / name, leftBy);
        ::chmod((work / name).c_str(), 0644);
    }
    uid_t folderOwner = s.runner == Runner::ownFolder || s.runner == Runner::stickyFolderOwner ? user : 0;
    mode_t folderMode = shared(s.runner) ? 01777 : 0755;
    int made = 0;
    for (const Cause& c : s.causes) {
        const uid_t owner = uidOf(s, c.whose);
        if (c.target == folderTarget) {
            if (c.kind == Kind::folderMode) folderMode = (folderMode & 01000) | c.mode;
            if (c.kind == Kind::folderOwner) folderOwner = owner;
            if (c.kind == Kind::folderSticky) {
                folderMode = c.mode == 0 ? 01777 : 01000 | c.mode;
                folderOwner = owner;
            }
            continue;
        }
        const std::filesystem::path path = work / names[c.target];
        // Under the count's names a text is taken for the count: no user's file is kept there.
        const bool keptThere = c.target != 1 && c.target != 2;
        // A text of the owner's own, written where it goes.
        const auto notes = [&] {
            const std::string text = "notes " + std::to_string(owner) + " " + std::to_string(++made) + "\n";
            std::ofstream(path, std::ios::binary) << text;
            if (keptThere) theirs.push_back(text);
        };
        struct stat info {};
        const bool stands = ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
        const auto replaceBy = [&] { std::filesystem::remove(path); };
        switch (c.kind) {
        case Kind::directory:
            replaceBy();
            std::filesystem::create_directory(path);
            break;
        case Kind::symbolicLink:
            replaceBy();
            std::filesystem::create_symlink(dir.path() / "elsewhere", path);
            break;
        case Kind::fifo:
            replaceBy();
            EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0);
            break;
        case Kind::socket:
            replaceBy();
            bindSocket(path);
            break;
        case Kind::usersText:
            replaceBy();
            notes();
            ::chmod(path.c_str(), c.mode);
            break;
        case Kind::secondName:
            if (!stands) notes();
            std::filesystem::create_hard_link(path, work / ("backup of " + names[c.target]));
            break;
        case Kind::mode:
            if (!stands) notes();
            ::chmod(path.c_str(), c.mode);
            break;
        case Kind::owner:
            if (!stands) continue;
            break;
        default: break;
        }
        own(path, owner);
        groupAs(path, s, c);
    }
    layOutEdge(dir, s, theirs);
    own(work, folderOwner);
    for (const Cause& c : s.causes)
        if (c.target == folderTarget) groupAs(work, s, c);
    EXPECT_EQ(::chmod(work.c_str(), folderMode), 0);
    // Where a mend moves a file to: a folder of each user's own beside the working directory.
    for (const uid_t uid : {uid_t{0}, user, uidOf(s.other)}) {
        const std::filesystem::path to = dir.path() / ("moved by " + std::to_string(uid));
        std::filesystem::create_directory(to);
        own(to, uid);
    }
}

// The libraries that runs left and the situation did not replace, as laid out: each to be
// found whole again after every store and mend (a library appended to holds what it held).
inline std::vector<std::string> librariesLeft(const TempDir& dir, Left left) {
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : filesLeft(left)) {
        if (!name.starts_with("quor00k.") || !name.ends_with(".txt")) continue;
        const std::filesystem::path path = dir.work() / name;
        if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path))) continue;
        std::ifstream in(path, std::ios::binary);
        if (std::string(std::istreambuf_iterator<char>(in), {}) == bytes) kept.push_back(bytes);
    }
    return kept;
}

}  // namespace quor::testing::situations
