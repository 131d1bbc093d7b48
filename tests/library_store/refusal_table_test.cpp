// Every refusal of the store over the product of what can stand under a library's names:
// each name (the library, its count, the count's new text, its lock, the restart's new text,
// its record of intent, a name aside, the working directory) x what stands there (a directory,
// a symbolic link, a fifo, a file with a second name, a file of some mode, another user's file)
// x who runs quor (root, a user in a folder of their own, a user in a shared folder with the
// sticky bit) x the step (an ordinary store, a library's first store, the store that restarts
// at 1000, finishing a stopped restart). Each row either stores, or is refused with every file
// as it was, naming the file, the cause and the mend the causes' table gives; the mend is then
// done as a user would, and the next store stores with the number expected. Rows run as root
// in the test's process, as a user in forked children that take the user's uid, split by step
// so that they run side by side.
#include <gtest/gtest.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library_store/refusal_causes.h"
#include "library_store/sentence_library.h"
#include "support/guarded_child.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

// The user who runs quor, and another user whose files stand in a shared folder.
constexpr uid_t user = nobody;
constexpr uid_t otherUser = 65533;

enum class Step { ordinary, first, restart, finishing };

enum class Role { library, count, countNewText, lock, restartNewText, restartRecord, nameAside, workingDirectory };

// Who runs quor, and in what folder: readOnlyFolder is root's folder mounted read-only.
enum class Where { root, ownFolder, stickyFolder, readOnlyFolder };

// usersText: a regular file holding what quor never writes under the name.
enum class Kind { regular, usersText, directory, symbolicLink, fifo, secondName };

struct Plant {
    Role role;
    Kind kind = Kind::regular;
    mode_t mode = 0644;
    bool othersFile = false;  // the other user's, in the sticky folder
};

// The files each step starts from, and the number its store gives when nothing is planted.
Files filesOf(Step step) {
    switch (step) {
    case Step::ordinary: return {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.lock", ""}};
    case Step::first: return {};
    case Step::restart: return withFile(aboutToRestart, "quor00k.txt.lock", "");
    case Step::finishing:
        return {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
                {"quor00k.txt.restart", intent1001}, {"quor00k.txt.lock", ""}};
    }
    return {};
}

int numberOf(Step step) {
    switch (step) {
    case Step::ordinary: return 3;
    case Step::first: return 1;
    case Step::restart: return 1001;
    case Step::finishing: return 1;
    }
    return 0;
}

std::string nameOf(Role role) {
    switch (role) {
    case Role::library: return "quor00k.txt";
    case Role::count: return "data00.txt";
    case Role::countNewText: return "data00.txt.new";
    case Role::lock: return "quor00k.txt.lock";
    case Role::restartNewText: return "quor00k.txt.new";
    case Role::restartRecord: return "quor00k.txt.restart";
    case Role::nameAside: return "quor00k.1.txt";
    case Role::workingDirectory: return "";
    }
    return "";
}

// What a plant of a regular file holds where the step has no file under the name.
std::string plantedBytes(Step step, Role role) {
    const Files files = filesOf(step);
    if (const auto found = files.find(nameOf(role)); found != files.end()) return found->second;
    switch (role) {
    case Role::count: return "0";
    case Role::countNewText: return "7";
    case Role::restartNewText: return hw;
    case Role::restartRecord: return intent1001;
    case Role::nameAside: return "mine";
    default: return "";
    }
}

// The number the next store gives once the planted file is gone: a library moved away
// leaves its count to number from; a record of intent moved away leaves a stopped restart's
// question as the library's largest, which then restarts it again.
int numberWithoutIt(Step step, Role role) {
    if (role == Role::library && step == Step::finishing) return 1001;
    if (role == Role::restartRecord && step == Step::finishing) return 1002;
    return numberOf(step);
}

// What a row is expected to do: store, or be refused for the cause and by the mender.
struct Expected {
    std::optional<Cause> cause;  // none: it stores
    Mender mender = Mender::thisUser;
};

bool restarts(Step step) { return step == Step::restart || step == Step::finishing; }

// Worked out by hand from what each step does with each file.
Expected expectedOf(Step step, const Plant& plant, Where where) {
    const Mender mender = plant.othersFile ? Mender::itsOwner : Mender::thisUser;
    const auto refused = [&](Cause cause) { return Expected{cause, mender}; };
    const Role role = plant.role;
    if (where == Where::readOnlyFolder) return refused(Cause::folderReadOnly);
    if (role == Role::workingDirectory)  // a mode of the folder: 0333 may not be read, 0555 not written
        return refused(plant.mode == 0555 ? Cause::folderUnwritable : Cause::folderUnreadable);
    // A name aside that a stopped restart's record gives, taken since.
    if (role == Role::nameAside) return step == Step::finishing ? refused(Cause::nameAsideTaken) : Expected{};
    if (plant.kind == Kind::usersText)  // only under the restart's names
        return restarts(step) ? refused(Cause::notQuorsText) : Expected{};
    if (plant.kind != Kind::regular) {
        // The lock is only read: a second name of it changes nothing.
        if (role == Role::lock && plant.kind == Kind::secondName) return {};
        // Under the restart's names, what is not quor's is left alone unless a restart writes there.
        if ((role == Role::restartNewText || role == Role::restartRecord) && !restarts(step)) return {};
        return refused(Cause::notRegular);
    }
    const bool mayRead = where == Where::root || (plant.mode & (plant.othersFile ? 0004 : 0400)) != 0;
    const bool mayWrite = where == Where::root || (plant.mode & (plant.othersFile ? 0002 : 0200)) != 0;
    switch (role) {
    case Role::library:
        if (!mayRead) return refused(Cause::unreadable);
        if (!mayWrite) return refused(Cause::unwritable);
        // Kept aside by a restart: moved.
        if (plant.othersFile && restarts(step)) return refused(Cause::stickyFolder);
        return {};
    case Role::count:
        if (plant.othersFile) return refused(Cause::stickyFolder);
        // A finishing replaces the count before it reads it.
        if (!mayRead && step != Step::finishing) return refused(Cause::unreadable);
        return {};
    case Role::countNewText: return plant.othersFile ? refused(Cause::stickyFolder) : Expected{};
    case Role::lock:
        if (!mayRead) return refused(Cause::lockUnreadable);
        return {};
    case Role::restartNewText:
    case Role::restartRecord:
        // Read to know whose it is, then removed or made anew by every step.
        if (!mayRead) return refused(Cause::scratchUnreadable);
        return plant.othersFile ? refused(Cause::stickyFolder) : Expected{};
    default: return {};
    }
}

// The rows of a step, for the runs given.
struct Row {
    Step step;
    Plant plant;
    Where where;
    std::string name;
};

std::string describe(const Plant& plant, Where where) {
    static const char* const roles[] = {"library", "count", "count's new text", "lock", "restart's new text",
                                        "record of intent", "name aside", "working directory"};
    static const char* const kinds[] = {"file",   "file of the user's text", "directory", "symbolic link",
                                        "fifo", "file with a second name"};
    static const char* const runs[] = {"as root", "as a user in a folder of theirs", "as a user in a sticky folder",
                                       "as root on a read-only file system"};
    char mode[8];
    std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(plant.mode));
    return std::string(roles[static_cast<int>(plant.role)]) + ": " + kinds[static_cast<int>(plant.kind)] +
           (plant.kind == Kind::regular ? std::string(" of mode ") + mode : "") +
           (plant.othersFile ? " of another user" : "") + ", " + runs[static_cast<int>(where)];
}

std::vector<Row> rowsOf(Step step) {
    const Role fileRoles[] = {Role::library,        Role::count,         Role::countNewText, Role::lock,
                              Role::restartNewText, Role::restartRecord, Role::nameAside};
    std::vector<Row> rows;
    const auto add = [&](const Plant& plant, Where where) { rows.push_back({step, plant, where, describe(plant, where)}); };
    for (const Role role : fileRoles) {
        for (const Kind kind : {Kind::directory, Kind::symbolicLink, Kind::fifo, Kind::secondName}) {
            add({role, kind}, Where::root);
            add({role, kind}, Where::ownFolder);
            add({role, kind, 0644, true}, Where::stickyFolder);
        }
        for (const mode_t mode : {mode_t{0}, mode_t{0444}}) {
            add({role, Kind::regular, mode}, Where::root);
            add({role, Kind::regular, mode}, Where::ownFolder);
        }
        for (const mode_t mode : {mode_t{0666}, mode_t{0644}, mode_t{0600}})
            add({role, Kind::regular, mode, true}, Where::stickyFolder);
        if (role == Role::restartNewText || role == Role::restartRecord) {
            add({role, Kind::usersText}, Where::root);
            add({role, Kind::usersText}, Where::ownFolder);
            add({role, Kind::usersText, 0644, true}, Where::stickyFolder);
        }
    }
    add({Role::workingDirectory, Kind::regular, 0333}, Where::ownFolder);
    add({Role::workingDirectory, Kind::regular, 0555}, Where::ownFolder);
    add({Role::workingDirectory, Kind::regular, 0333, true}, Where::ownFolder);  // the other user's folder
    add({Role::workingDirectory, Kind::regular, 0755}, Where::readOnlyFolder);
    return rows;
}

void chownPath(const std::filesystem::path& path, uid_t owner) {
    ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path;
}

// Lays out the step's files and the plant, with owners and modes as the row runs.
void layOut(const TestPlatform& t, const Row& row) {
    const std::filesystem::path work = t.dir.work();
    Files files = filesOf(row.step);
    const std::string planted = nameOf(row.plant.role);
    if (!planted.empty()) files.erase(planted);
    writeFiles(t, files);
    if (!planted.empty()) {
        const auto path = t.os.files.resolve(planted).value();
        const std::string bytes = plantedBytes(row.step, row.plant.role);
        switch (row.plant.kind) {
        case Kind::regular: writeWorkFile(t, planted, bytes); break;
        case Kind::usersText: writeWorkFile(t, planted, "mine"); break;
        case Kind::directory: std::filesystem::create_directory(path); break;
        case Kind::symbolicLink: std::filesystem::create_symlink(t.dir.path() / "elsewhere", path); break;
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Kind::secondName:
            writeWorkFile(t, planted, bytes);
            std::filesystem::create_hard_link(path, t.dir.path() / "second name");
            break;
        }
    }
    const bool asRoot = row.where == Where::root || row.where == Where::readOnlyFolder;
    for (const auto& entry : std::filesystem::directory_iterator(work))
        if (!asRoot) chownPath(entry.path(), user);
    if (!planted.empty()) {
        const auto path = t.os.files.resolve(planted).value();
        if (row.plant.othersFile) chownPath(path, otherUser);
        if (row.plant.kind == Kind::regular || row.plant.kind == Kind::usersText) {
            ASSERT_EQ(::chmod(path.c_str(), row.plant.mode), 0);
        }
    }
    if (row.where == Where::stickyFolder) {
        ASSERT_EQ(::chmod(work.c_str(), 01777), 0);
    } else if (!asRoot) {
        chownPath(work, row.plant.role == Role::workingDirectory && row.plant.othersFile ? otherUser : user);
        ASSERT_EQ(::chmod(work.c_str(), row.plant.role == Role::workingDirectory ? row.plant.mode : 0755), 0);
    }
}

// What a store in a child gave: its status, the number it stored, or its refusal and the row
// of the causes' table that the refusal was found by (-1: none).
struct Outcome {
    bool stored = false;
    std::string said;  // the number, or the refusal
    int causeRow = -1;
};

// The store alone, without a whole platform: the rows run hundreds of them.
Outcome storeHere(const TestPlatform& earlier) {
    const platform::FileSystem files(earlier.dir.data(), earlier.dir.work());
    platform::Notes notes(nullptr);
    StoreState state;
    library_format::LibraryRecord sentence;
    sentence.storedText = "x";
    try {
        return {true, std::to_string(storeInLibrary(files, notes, state, LibraryId::question, sentence).number)};
    } catch (const LibraryError& e) {
        const auto rows = refusalCauses();
        return {false, e.what(), e.cause() ? static_cast<int>(e.cause() - rows.data()) : -1};
    }
}

// The store in a child, once `become` made it what the row runs as (false: it could not).
Outcome storeInAChild(const TestPlatform& earlier, const std::function<bool()>& become) {
    const ChildOutput child = childOutput("a store in a child", [&](int out) {
        if (!become()) ::_exit(2);
        const Outcome outcome = storeHere(earlier);
        const std::string report =
            (outcome.stored ? "stored\n" : "refused\n") + std::to_string(outcome.causeRow) + "\n" + outcome.said;
        if (::write(out, report.data(), report.size()) < 0) ::_exit(3);
    });
    const std::string& report = child.written;
    const int status = child.status;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    const auto first = report.find('\n');
    const auto second = report.find('\n', first + 1);
    if (first == std::string::npos || second == std::string::npos) return {};
    return {report.substr(0, first) == "stored", report.substr(second + 1),
            std::stoi(report.substr(first + 1, second - first - 1))};
}

std::optional<uid_t> runnerOf(Where where) {
    if (where == Where::root) return std::nullopt;
    return user;
}

// As root in this process; as a user in a child that takes the user's uid.
Outcome storeAs(const TestPlatform& earlier, std::optional<uid_t> uid) {
    if (!uid) return storeHere(earlier);
    return storeInAChild(earlier, [&] { return ::setgroups(0, nullptr) == 0 && ::setgid(*uid) == 0 && ::setuid(*uid) == 0; });
}

// The working directory mounted read-only in a mount namespace of the child's own; false
// where this machine lets no test mount.
bool mountReadOnly(const std::filesystem::path& folder) {
    const char* path = folder.c_str();
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
           ::mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

// Whether a child may mount the folder read-only here.
bool mayMountReadOnly() {
    const TempDir probe;
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(mountReadOnly(probe.path()) ? 0 : 1);
    const int status = childStatus(pid, "a probe of mounting");
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Outcome storeFor(const TestPlatform& earlier, Where where) {
    if (where == Where::readOnlyFolder)
        return storeInAChild(earlier, [&] { return mountReadOnly(earlier.dir.work()); });
    return storeAs(earlier, runnerOf(where));
}

// The files the store left, as a store of `number` leaves them: a restart keeps the library
// aside and starts it anew with a count of 0.
void expectStored(const TestPlatform& t, const Outcome& outcome, int number) {
    ASSERT_TRUE(outcome.stored) << outcome.said;
    EXPECT_EQ(outcome.said, std::to_string(number));
    if (number > 1000) {
        EXPECT_EQ(workFile(t, "data00.txt"), "0");
        EXPECT_EQ(workFile(t, "quor00k.txt"), hw);
    } else {
        EXPECT_EQ(workFile(t, "data00.txt"), std::to_string(number));
        EXPECT_TRUE(workFile(t, "quor00k.txt").ends_with(record("x", number))) << workFile(t, "quor00k.txt");
    }
}

// The row's mend, as the message gives it.
std::string mendOf(const TestPlatform& t, const RefusalCause& row, uid_t owner) {
    std::string mend = withWorkDir(t, std::string(row.mend));
    const std::string placeholder = "{owner}";
    if (const auto at = mend.find(placeholder); at != std::string::npos)
        mend.replace(at, placeholder.size(), std::to_string(owner));
    return mend;
}

// Does what the mend says, as the user it speaks to would (or its owner, where the mend asks
// them), and checks that the next store stores with the number expected: in the same folder,
// or in a folder of the user's own where only that is left to them.
void followTheMend(const TestPlatform& t, const Row& row, const RefusalCause& cause) {
    const std::string planted = nameOf(row.plant.role);
    const std::filesystem::path path =
        planted.empty() ? t.dir.work() : t.os.files.resolve(planted).value();
    const auto moveAway = [&] { std::filesystem::rename(path, t.dir.path() / "moved away"); };
    const bool ofItsMode = cause.cause == Cause::unreadable || cause.cause == Cause::unwritable ||
                           cause.cause == Cause::folderUnreadable;
    if (cause.cause == Cause::folderReadOnly) {
        // This user starts quor in a folder they may write.
        TestStore other;
        expectStored(other, storeAs(other, runnerOf(Where::root)), 1);
        return;
    }
    if (cause.mender == Mender::itsOwner && ofItsMode) {
        // Only its owner may change it: this user starts quor in a folder of their own.
        TestStore other;
        chownPath(other.dir.work(), user);
        expectStored(other, storeAs(other, user), 1);
        return;
    }
    switch (cause.cause) {
    case Cause::unreadable:
    case Cause::unwritable:
    case Cause::lockUnreadable:
    case Cause::scratchUnreadable:
        if (cause.mender == Mender::itsOwner) moveAway();  // its owner moves it
        else ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
        break;
    case Cause::folderUnreadable:
    case Cause::folderUnwritable: ASSERT_EQ(::chmod(path.c_str(), 0755), 0); break;
    default: moveAway();  // by this user, or by its owner where only they may
    }
    const bool chmodded = cause.mender == Mender::thisUser &&
                          (ofItsMode || cause.cause == Cause::lockUnreadable || cause.cause == Cause::scratchUnreadable ||
                           cause.cause == Cause::folderUnwritable);
    const int number = chmodded ? numberOf(row.step) : numberWithoutIt(row.step, row.plant.role);
    expectStored(t, storeAs(t, runnerOf(row.where)), number);
}

void runRow(const Row& row) {
    SCOPED_TRACE(row.name);
    TestStore t;
    layOut(t, row);
    if (::testing::Test::HasFatalFailure()) return;
    const Files before = workDirectoryFiles(t);
    const Expected expected = expectedOf(row.step, row.plant, row.where);
    const Outcome outcome = storeFor(t, row.where);
    if (!expected.cause) {
        expectStored(t, outcome, numberOf(row.step));
        return;
    }
    ASSERT_FALSE(outcome.stored) << "stored as " << outcome.said;
    ASSERT_GE(outcome.causeRow, 0) << outcome.said;
    const RefusalCause& cause = refusalCauses()[static_cast<std::size_t>(outcome.causeRow)];
    EXPECT_EQ(cause.cause, *expected.cause) << outcome.said;
    EXPECT_EQ(cause.mender, expected.mender) << outcome.said;
    // Nothing changed, but the lock file a refusal found under the lock leaves.
    Files after = workDirectoryFiles(t);
    if (!before.contains("quor00k.txt.lock") && after["quor00k.txt.lock"].empty()) after.erase("quor00k.txt.lock");
    EXPECT_EQ(after, before);
    const std::string named = row.plant.role == Role::workingDirectory ? withWorkDir(t, "{w}")
                                                                        : wholePathOf(t, nameOf(row.plant.role));
    EXPECT_NE(outcome.said.find(named), std::string::npos) << outcome.said;
    EXPECT_NE(outcome.said.find("; " + mendOf(t, cause, otherUser)), std::string::npos) << outcome.said;
    followTheMend(t, row, cause);
}

void runRows(Step step, Where where) {
    for (const Row& row : rowsOf(step))
        if (row.where == where) runRow(row);
}

TEST(RefusalTable, EveryCauseHasRowsAndEveryRowOfItAMend) {
    std::set<std::pair<Cause, Mender>> expected;
    for (const Step step : {Step::ordinary, Step::first, Step::restart, Step::finishing})
        for (const Row& row : rowsOf(step))
            if (const Expected e = expectedOf(step, row.plant, row.where); e.cause) expected.insert({*e.cause, e.mender});
    for (const RefusalCause& row : refusalCauses()) {
        EXPECT_TRUE(expected.contains({row.cause, row.mender}))
            << "no row of the table is refused for cause " << static_cast<int>(row.cause) << " mended by "
            << static_cast<int>(row.mender) << " (" << row.mend << ")";
        EXPECT_FALSE(row.mend.empty());
    }
}

TEST(RefusalTable, AnOrdinaryStoreAsRoot) { runRows(Step::ordinary, Where::root); }
TEST(RefusalTable, AnOrdinaryStoreAsAUser) { runRows(Step::ordinary, Where::ownFolder); }
TEST(RefusalTable, AnOrdinaryStoreInAStickyFolder) { runRows(Step::ordinary, Where::stickyFolder); }
TEST(RefusalTable, AFirstStoreAsRoot) { runRows(Step::first, Where::root); }
TEST(RefusalTable, AFirstStoreAsAUser) { runRows(Step::first, Where::ownFolder); }
TEST(RefusalTable, AFirstStoreInAStickyFolder) { runRows(Step::first, Where::stickyFolder); }
TEST(RefusalTable, ARestartAsRoot) { runRows(Step::restart, Where::root); }
TEST(RefusalTable, ARestartAsAUser) { runRows(Step::restart, Where::ownFolder); }
TEST(RefusalTable, ARestartInAStickyFolder) { runRows(Step::restart, Where::stickyFolder); }
TEST(RefusalTable, FinishingAStoppedRestartAsRoot) { runRows(Step::finishing, Where::root); }
TEST(RefusalTable, FinishingAStoppedRestartAsAUser) { runRows(Step::finishing, Where::ownFolder); }
TEST(RefusalTable, FinishingAStoppedRestartInAStickyFolder) { runRows(Step::finishing, Where::stickyFolder); }
TEST(RefusalTable, EveryStepOnAReadOnlyFileSystem) {
    if (!mayMountReadOnly()) GTEST_SKIP() << "this machine lets no test mount a folder read-only";
    for (const Step step : {Step::ordinary, Step::first, Step::restart, Step::finishing})
        runRows(step, Where::readOnlyFolder);
}

}  // namespace
}  // namespace quor::library_store
