// Whole situations a store is refused in, each said in one line written out here by hand, and
// each mend done as the line says, by the user who ran quor or by the owner it names, after
// which the next store stores and every record stays in the library or in a file a mend
// moved: another user's whole library in a folder with the sticky bit, their restart stopped
// there (with their notes where it keeps the library aside too), a directory of root's in a
// folder of the user's own, the owner of such a folder beside another's files, a library and
// its count that may not be read or written, another user's count that everyone may write in
// a folder with the sticky bit, a read-only mount, a folder of root's, a library kept with a
// second name as a backup, a count at the limit beside another cause, and folders whose names
// hold what the refusal's texts fill in; and a count the user may not write in place, which a
// store replaces all the same, making it theirs.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "library_store/stores_as_users.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

constexpr uid_t user = 65534;
constexpr uid_t other = 65533;

// A folder of the test with its files, each with its owner and mode.
struct Folder {
    TempDir dir;
    std::filesystem::path work = dir.work();
    std::string w = work.lexically_normal().string();

    void file(const std::string& name, const std::string& bytes, uid_t owner, mode_t mode = 0644) const {
        const std::filesystem::path path = work / name;
        std::ofstream(path, std::ios::binary) << bytes;
        EXPECT_EQ(::chown(path.c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    }
    void is(uid_t owner, mode_t mode) const {
        EXPECT_EQ(::chown(work.c_str(), owner, owner), 0);
        EXPECT_EQ(::chmod(work.c_str(), mode), 0);
    }
    std::string read(const std::string& name) const {
        std::ifstream in(work / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Outcome storeAs(uid_t uid) const { return testing::storeAs(dir.data(), work, uid); }
    // Moves a file within the folder, as its owner would, out of quor's names.
    void movedBy(uid_t uid, const std::string& name, const std::string& to) const {
        const auto from = work / name, onto = work / to;
        EXPECT_TRUE(doAs(uid, [&] { return ::rename(from.c_str(), onto.c_str()) == 0; })) << name;
    }
    void modeBy(uid_t uid, const std::string& name, mode_t mode) const {
        const auto path = name.empty() ? work : work / name;
        EXPECT_TRUE(doAs(uid, [&] { return ::chmod(path.c_str(), mode) == 0; })) << name;
    }
};

// The first way of every mend done elsewhere: a directory of the user's own stores record 1.
void expectAStoreInAFolderOfTheirOwn(uid_t uid) {
    const Folder own;
    own.is(uid, 0755);
    const Outcome stored = own.storeAs(uid);
    EXPECT_TRUE(stored.stored) << stored.said;
    EXPECT_EQ(stored.said, "1");
}

const std::string threeRecords = record("one", 1) + record("two", 2) + record("three", 3);

// Another user's whole library in a folder with the sticky bit, as two users who start quor
// in one shared folder leave it: no mode of it could let this user store; the library is
// theirs, and either this user stores elsewhere or they move its files away. Made with their
// umask 077, it is kept from everyone else, its lock file too: the files are read without the
// lock, and the lock file is asked away only while no run stores, as taking it from a run that
// holds it would let the next run store beside that one.
TEST(RefusalSituations, AnotherUsersWholeLibraryInAStickyFolder) {
    // The working directory, filled in for each folder.
    const std::string w = "<w>";
    const struct {
        mode_t mode;
        std::string said;
        std::vector<std::string> moved;
    } cases[] = {
        {0644,
         "cannot store in the library file " + w + "/quor00k.txt: " + w +
             "/quor00k.txt may not be written (permission denied or read-only) and " + w +
             "/data00.txt belongs to uid 65533, and the sticky bit of the working directory " + w +
             " lets only its owner rename or remove it; the library is uid 65533's: start quor in a "
             "directory of your own, or ask its owner, uid 65533, to move " + w + "/quor00k.txt and " + w +
             "/data00.txt away",
         {"quor00k.txt", "data00.txt"}},
        {0600,
         "cannot store in the library file " + w + "/quor00k.txt: " + w +
             "/quor00k.txt.lock may not be read (permission denied), " + w +
             "/quor00k.txt may not be read or written (permission denied) and " + w +
             "/data00.txt belongs to uid 65533, and the sticky bit of the working directory " + w +
             " lets only its owner rename or remove it; the library is uid 65533's: start quor in a "
             "directory of your own, or ask its owner, uid 65533, to move " + w + "/quor00k.txt.lock, " + w +
             "/quor00k.txt and " + w + "/data00.txt away while no run of quor is storing in the library",
         {"quor00k.txt.lock", "quor00k.txt", "data00.txt"}},
    };
    for (const auto& c : cases)
        for (const bool theyMoveIt : {false, true}) {
            SCOPED_TRACE((theyMoveIt ? "moved away by its owner, mode " : "a folder of the user's own, mode ") +
                         std::to_string(c.mode));
            const Folder shared;
            shared.file("quor00k.txt", twoRecords, other, c.mode);
            shared.file("data00.txt", "2", other, c.mode);
            shared.file("quor00k.txt.lock", "", other, c.mode);
            shared.is(0, 01777);
            const Outcome refused = shared.storeAs(user);
            ASSERT_FALSE(refused.stored);
            std::string said = c.said;
            for (std::size_t at; (at = said.find(w)) != std::string::npos;) said.replace(at, w.size(), shared.w);
            EXPECT_EQ(refused.said, said);
            if (!theyMoveIt) {
                expectAStoreInAFolderOfTheirOwn(user);
                continue;
            }
            for (const std::string& name : c.moved) shared.movedBy(other, name, "their " + name);
            const Outcome stored = shared.storeAs(user);
            EXPECT_TRUE(stored.stored) << stored.said;
            EXPECT_EQ(stored.said, "1");
            EXPECT_EQ(shared.read("quor00k.txt"), record("x", 1));
            EXPECT_EQ(shared.read("their quor00k.txt"), twoRecords);
        }
}

// The other user's restart, stopped after its question was appended, in a folder of root's
// with the sticky bit.
void theirStoppedRestart(const Folder& shared) {
    shared.file("quor00k.txt", appended, other);
    shared.file("data00.txt", "1000", other);
    shared.file("data00.txt.new", "0", other);
    shared.file("quor00k.txt.new", hw, other);
    shared.file("quor00k.txt.restart", intent1001, other);
    shared.file("quor00k.txt.lock", "", other);
    shared.is(0, 01777);
}

// Their run finishes the restart and stores its record, they move their library and count
// away, and the user's next store starts a library of their own; the library kept aside and
// theirs hold every record of theirs.
void expectTheirRunThenTheUsers(const Folder& shared) {
    const Outcome theirs = shared.storeAs(other);
    EXPECT_TRUE(theirs.stored) << theirs.said;
    EXPECT_EQ(theirs.said, "1");
    shared.movedBy(other, "quor00k.txt", "their library");
    shared.movedBy(other, "data00.txt", "their count");
    const Outcome stored = shared.storeAs(user);
    EXPECT_TRUE(stored.stored) << stored.said;
    EXPECT_EQ(stored.said, "1");
    EXPECT_EQ(shared.read("quor00k.1.txt"), appended);
    EXPECT_EQ(shared.read("their library"), hw + record("x", 1));
    EXPECT_EQ(shared.read("quor00k.txt"), record("x", 1));
}

// Their restart, stopped after its question was appended, is theirs to finish: one refusal
// says so, and that their run of quor there finishes it; once it has, and they moved the
// library and its count away, this user stores, and every record of theirs is where their
// run and their moves put it.
TEST(RefusalSituations, AnotherUsersStoppedRestartInAStickyFolder) {
    for (const bool theyFinishIt : {false, true}) {
        SCOPED_TRACE(theyFinishIt ? "finished by its owner" : "a folder of the user's own");
        const Folder shared;
        theirStoppedRestart(shared);
        const std::string w = shared.w;
        const Outcome refused = shared.storeAs(user);
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, "cannot finish the restart of the library file " + w +
                                    "/quor00k.txt that an earlier run was stopped in: it was left by a run of uid "
                                    "65533, and the sticky bit of the working directory " + w +
                                    " lets only their owner rename or remove the files it left; the next run of quor "
                                    "by uid 65533 in " + w + " finishes it: start quor in a directory of your own, or "
                                    "ask its owner, uid 65533, to run quor in this directory, then to move " + w +
                                    "/quor00k.txt and " + w + "/data00.txt away");
        if (!theyFinishIt) {
            expectAStoreInAFolderOfTheirOwn(user);
            continue;
        }
        expectTheirRunThenTheUsers(shared);
    }
}

// Their stopped restart is to keep the library aside under a name where notes of theirs
// stand: their run would be refused, so the refusal says that first, and the promise of their
// run once that is done. They do all it asks of them, and this user stores in one round.
TEST(RefusalSituations, AnotherUsersStoppedRestartWhoseNameAsideIsTaken) {
    const Folder shared;
    theirStoppedRestart(shared);
    shared.file("quor00k.1.txt", "their notes", other);
    const std::string w = shared.w;
    const Outcome refused = shared.storeAs(user);
    ASSERT_FALSE(refused.stored);
    EXPECT_EQ(refused.said, "cannot finish the restart of the library file " + w +
                                "/quor00k.txt that an earlier run was stopped in: it was left by a run of uid 65533, "
                                "and the sticky bit of the working directory " + w + " lets only their owner rename or "
                                "remove the files it left and the library is to be kept aside as " + w +
                                "/quor00k.1.txt, but that name is taken; ask its owner, uid 65533, to move " + w +
                                "/quor00k.1.txt away, or start quor in a directory of your own; once that is done, the "
                                "next run of quor by uid 65533 in " + w + " finishes it: start quor in a directory of "
                                "your own, or ask its owner, uid 65533, to run quor in this directory, then to move " +
                                w + "/quor00k.txt and " + w + "/data00.txt away");
    shared.movedBy(other, "quor00k.1.txt", "their notes");
    expectTheirRunThenTheUsers(shared);
    EXPECT_EQ(shared.read("their notes"), "their notes");
}

// A directory of root's where the count's new text goes, in a folder of the user's own: said
// to be root's, and renamed where it stands (no other folder takes a directory the user may
// not write), after which the user stores.
TEST(RefusalSituations, ADirectoryOfRootsInAFolderOfTheUsersOwn) {
    const Folder own;
    own.file("quor00k.txt", twoRecords, user);
    own.file("data00.txt", "2", user);
    std::filesystem::create_directory(own.work / "data00.txt.new");
    own.is(user, 0755);
    const Outcome refused = own.storeAs(user);
    ASSERT_FALSE(refused.stored);
    EXPECT_EQ(refused.said, own.w + "/data00.txt.new is a directory; it is uid 0's: rename it in this directory");
    own.movedBy(user, "data00.txt.new", "root's folder");
    const Outcome stored = own.storeAs(user);
    EXPECT_TRUE(stored.stored) << stored.said;
    EXPECT_EQ(stored.said, "3");
    EXPECT_EQ(own.read("quor00k.txt"), twoRecords + record("x", 3));
}

// The owner of a folder with the sticky bit may rename and remove any file in it: beside
// another user's library there, only the library's mode keeps them from storing, and its
// owner's mode change is all it takes, for a store and for the restart that keeps it aside.
TEST(RefusalSituations, TheOwnerOfAStickyFolderBesideAnotherUsersLibrary) {
    struct Case {
        const char* name;
        std::string library, count, numbered;
    };
    for (const Case& c : {Case{"an ordinary store", twoRecords, "2", "3"}, Case{"a restart", older, "1000", "1001"}}) {
        SCOPED_TRACE(c.name);
        const Folder theirs;
        theirs.file("quor00k.txt", c.library, other);
        theirs.file("data00.txt", c.count, other);
        theirs.file("quor00k.txt.lock", "", other);
        theirs.is(user, 01777);
        const Outcome refused = theirs.storeAs(user);
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, theirs.w + "/quor00k.txt may not be written (permission denied or read-only); ask its "
                                           "owner, uid 65533, to make it writable, or start quor in a directory of "
                                           "your own");
        theirs.modeBy(other, "quor00k.txt", 0666);
        const Outcome stored = theirs.storeAs(user);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, c.numbered);
        EXPECT_EQ(theirs.read(c.numbered == "3" ? "quor00k.txt" : "quor00k.1.txt"),
                  c.library + record("x", std::stoi(c.numbered)));
    }
}

// A library and its count of mode 0000 are said at once, each with its mode to give; of mode
// 0444 the count refuses nothing, as a store replaces it and never writes it.
TEST(RefusalSituations, ALibraryAndItsCountThatMayNotBeReadOrWritten) {
    struct Case {
        mode_t mode;
        std::string refusal;  // W: the folder
    };
    const Case cases[] = {
        {0, "cannot store in the library file W/quor00k.txt: W/quor00k.txt may not be read or written (permission "
            "denied) and W/data00.txt may not be read (permission denied); make W/quor00k.txt readable and "
            "writable; make W/data00.txt readable"},
        {0444, "W/quor00k.txt may not be written (permission denied or read-only); make it writable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const Folder own;
        own.file("quor00k.txt", twoRecords, user, c.mode);
        own.file("data00.txt", "2", user, c.mode);
        own.is(user, 0755);
        const Outcome refused = own.storeAs(user);
        ASSERT_FALSE(refused.stored);
        std::string expected;
        for (const char ch : c.refusal) expected += ch == 'W' ? own.w : std::string(1, ch);
        EXPECT_EQ(refused.said, expected);
        own.modeBy(user, "quor00k.txt", 0644);
        if (c.mode == 0) own.modeBy(user, "data00.txt", 0444);
        const Outcome stored = own.storeAs(user);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "3");
        EXPECT_EQ(own.read("quor00k.txt"), twoRecords + record("x", 3));
    }
}

// Whether `uid` may open the file for writing where it stands, as the rules write a count in
// place and append to a library.
bool mayWriteInPlace(const Folder& folder, uid_t uid, const std::string& name) {
    const auto path = folder.work / name;
    return doAs(uid, [&] {
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
        return fd >= 0 && ::close(fd) == 0;
    });
}

// Another user's count in a folder with the sticky bit, beside a library that everyone may
// write (mode 0666), theirs or root's: the user may append to the library and, where it lets
// them, write the count in place, but a store replaces the count whole, and there only its
// owner may replace it. That is all the refusal asks, whatever number a count the user may not
// read hides, as it goes away with the count: moved away by its owner, the next store numbers
// after the library's records, appended to the library where it stands.
TEST(RefusalSituations, AnotherUsersCountInAStickyFolder) {
    struct Case {
        const char* name;
        uid_t libraryOwner;
        mode_t countMode;
        std::string count;
    };
    for (const Case& c : {Case{"their library, a count everyone may write", other, 0666, "2"},
                          Case{"root's library, a count the user may not read", 0, 0600, "1000"}}) {
        SCOPED_TRACE(c.name);
        const Folder shared;
        shared.file("quor00k.txt", twoRecords, c.libraryOwner, 0666);
        shared.file("data00.txt", c.count, other, c.countMode);
        shared.is(0, 01777);
        const std::string w = shared.w;
        EXPECT_TRUE(mayWriteInPlace(shared, user, "quor00k.txt"));
        EXPECT_EQ(mayWriteInPlace(shared, user, "data00.txt"), c.countMode == 0666);
        const Outcome refused = shared.storeAs(user);
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, "cannot write the count file " + w + "/data00.txt: " + w +
                                    "/data00.txt belongs to uid 65533, and the sticky bit of the working directory " +
                                    w + " lets only its owner rename or remove it; ask its owner, uid 65533, to move "
                                    "it away, or start quor in a directory of your own");
        EXPECT_EQ(shared.read("quor00k.txt"), twoRecords);
        EXPECT_EQ(shared.read("data00.txt"), c.count);
        shared.movedBy(other, "data00.txt", "their count");
        const Outcome stored = shared.storeAs(user);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "3");
        EXPECT_EQ(shared.read("quor00k.txt"), twoRecords + record("x", 3));
        EXPECT_EQ(shared.read("their count"), c.count);
    }
}

// The count is replaced whole, never written in place: one that the user may not write where
// it stands (mode 0444, or root's in a folder of the user's own) is replaced all the same, not
// refused, and becomes the storing user's, of the mode the files quor makes get (0666 less
// the umask).
TEST(RefusalSituations, AReplacedCountBecomesTheStoringUsers) {
    struct Case {
        const char* name;
        uid_t owner;
        mode_t mode;
    };
    for (const Case& c : {Case{"the user's, mode 0444", user, 0444}, Case{"root's, mode 0644", 0, 0644},
                          Case{"root's, mode 0444", 0, 0444}}) {
        SCOPED_TRACE(c.name);
        const Folder own;
        own.file("quor00k.txt", twoRecords, user);
        own.file("data00.txt", "2", c.owner, c.mode);
        own.is(user, 0755);
        EXPECT_FALSE(mayWriteInPlace(own, user, "data00.txt"));
        const Outcome stored = storeInAChild(own.dir.data(), own.work, [] {
            ::umask(022);
            return become(user);
        });
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "3");
        EXPECT_EQ(own.read("data00.txt"), "3");
        struct stat count {};
        ASSERT_EQ(::stat((own.work / "data00.txt").c_str(), &count), 0);
        EXPECT_EQ(count.st_uid, user);
        EXPECT_EQ(count.st_gid, user);
        EXPECT_EQ(count.st_mode & 07777, mode_t{0644});
    }
}

// A working directory on a read-only mount, root's files in it: no owner's mode change helps
// there, the user's nor root's, and the refusal says the one thing that does.
TEST(RefusalSituations, AReadOnlyMountOfRootsFiles) {
    if (!mayMountReadOnly()) GTEST_SKIP() << "this machine lets no test mount a folder read-only";
    for (const uid_t runner : {user, uid_t{0}}) {
        SCOPED_TRACE(runner == 0 ? "as root" : "as a user");
        const Folder mounted;
        mounted.file("quor00k.txt", twoRecords, 0);
        mounted.file("data00.txt", "2", 0);
        mounted.file("quor00k.txt.lock", "", 0);
        mounted.is(0, 0755);
        const std::string w = mounted.w;
        const Outcome refused = storeInAChild(mounted.dir.data(), mounted.work,
                                              [&] { return mountReadOnly(mounted.work) && (runner == 0 || become(runner)); });
        ASSERT_FALSE(refused.stored);
        const std::string readOnly = "the working directory " + w + " lies on a read-only file system";
        EXPECT_EQ(refused.said, "cannot store in the library file " + w + "/quor00k.txt: " + readOnly +
                                    (runner == 0 ? ""
                                                 : " and " + w + "/quor00k.txt may not be written (permission denied "
                                                                 "or read-only)") +
                                    "; start quor in a directory you may write");
        expectAStoreInAFolderOfTheirOwn(runner);
    }
}

// A folder of root's that a user may not write, of mode 0755 or 0555: only root may make it
// writable, and the refusal says so; done, the user stores.
TEST(RefusalSituations, AFolderOfRootsThatAUserMayNotWrite) {
    for (const mode_t mode : {mode_t{0755}, mode_t{0555}}) {
        SCOPED_TRACE(mode);
        const Folder roots;
        roots.is(0, mode);
        const std::string w = roots.w;
        const Outcome refused = roots.storeAs(user);
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, "cannot lock the library file " + w + "/quor00k.txt: " + w +
                                    "/quor00k.txt.lock may not be opened (permission denied or read-only); quor keeps "
                                    "its sentence libraries in its working directory " + w + ": ask its owner, uid 0, "
                                    "to make it writable, or start quor in a directory of your own");
        roots.modeBy(0, "", 0777);
        const Outcome stored = roots.storeAs(user);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "1");
    }
}

// A folder of root's that a group shares (mode 1770), the user in that group, and another
// user's file there that only they may mend, who, out of the group, may not enter the folder
// to do so: their lock file that the user may not read, whose mode they change, and their
// library holding the largest record number, which they move away. The refusal asks the
// folder's owner to let them in first, as far as their mend needs; done in that order, the
// user stores.
TEST(RefusalSituations, AnotherUsersFileInAGroupsFolderTheyMayNotEnter) {
    constexpr gid_t group = 4242;
    struct Case {
        const char* name;
        const char* file;
        std::string bytes;
        mode_t mode;
        std::string refusal;  // W: the folder
        mode_t folderMended;
    };
    const Case cases[] = {
        {"a lock file they make readable", "quor00k.txt.lock", "", 0200,
         "cannot store in the library file W/quor00k.txt: the working directory W may not be searched by uid 65533 "
         "(permission denied) and W/quor00k.txt.lock may not be read (permission denied); quor keeps its sentence "
         "libraries in its working directory W: ask its owner, uid 0, to make it searchable, or start quor in a "
         "directory of your own; ask its owner, uid 65533, to make W/quor00k.txt.lock readable, or start quor in a "
         "directory of your own",
         01771},
        {"a library at the limit they move away", "quor00k.txt", record("x", 2147483647), 0666,
         "cannot store in the library file W/quor00k.txt: the working directory W may not be written by uid 65533 "
         "(permission denied) and W/quor00k.txt holds the record number 2147483647, the largest there is, so no "
         "further record can be numbered; quor keeps its sentence libraries in its working directory W: ask its "
         "owner, uid 0, to make it writable, or start quor in a directory of your own; ask its owner, uid 65533, to "
         "move W/quor00k.txt away, or start quor in a directory of your own",
         01773},
    };
    const auto inTheGroup = [] {
        const gid_t groups[] = {group};
        return ::setgroups(1, groups) == 0 && ::setgid(user) == 0 && ::setuid(user) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Folder shared;
        shared.file(c.file, c.bytes, other, c.mode);
        ASSERT_EQ(::chown(shared.work.c_str(), 0, group), 0);
        ASSERT_EQ(::chmod(shared.work.c_str(), 01770), 0);
        const Outcome refused = storeInAChild(shared.dir.data(), shared.work, inTheGroup);
        ASSERT_FALSE(refused.stored);
        std::string expected;
        for (const char ch : c.refusal) expected += ch == 'W' ? shared.w : std::string(1, ch);
        EXPECT_EQ(refused.said, expected);
        const auto path = shared.work / c.file;
        EXPECT_FALSE(doAs(other, [&] { return ::chmod(path.c_str(), 0644) == 0; })) << "they may not enter it";
        shared.modeBy(0, "", c.folderMended);
        if (c.mode == 0200) shared.modeBy(other, c.file, 0644);
        else shared.movedBy(other, c.file, "their library");
        const Outcome stored = storeInAChild(shared.dir.data(), shared.work, inTheGroup);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, "1");
    }
}

// A library kept with a second name as a backup (ln quor00k.txt backup.txt) is never
// written through it: given one name again, a copy of itself taking its name, it numbers on,
// and restarts, as the same library, the backup keeping what it held.
TEST(RefusalSituations, ALibraryWithASecondName) {
    struct Case {
        const char* name;
        std::string library, count, numbered, kept;  // kept: where the library's records then stand
    };
    for (const Case& c : {Case{"an ordinary store", threeRecords, "3", "4", "quor00k.txt"},
                          Case{"a restart", older, "1000", "1001", "quor00k.1.txt"}}) {
        SCOPED_TRACE(c.name);
        const Folder own;
        own.file("quor00k.txt", c.library, user);
        own.file("data00.txt", c.count, user);
        std::filesystem::create_hard_link(own.work / "quor00k.txt", own.work / "backup.txt");
        own.is(user, 0755);
        const Outcome refused = own.storeAs(user);
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, own.w + "/quor00k.txt has another name (a hard link), so it is not written; give it "
                                        "one name again: replace it by a copy of itself, or remove its other name");
        EXPECT_TRUE(doAs(user, [&] {
            std::error_code error;
            std::filesystem::copy_file(own.work / "quor00k.txt", own.work / "copy", error);
            return !error && ::rename((own.work / "copy").c_str(), (own.work / "quor00k.txt").c_str()) == 0;
        }));
        const Outcome stored = own.storeAs(user);
        EXPECT_TRUE(stored.stored) << stored.said;
        EXPECT_EQ(stored.said, c.numbered);
        EXPECT_EQ(own.read(c.kept), c.library + record("x", std::stoi(c.numbered)));
        EXPECT_EQ(own.read("backup.txt"), c.library);
    }
}

// A number that leaves none for another record is said with what else stands in the way, and
// done as both mends say, the next store starts the library afresh.
TEST(RefusalSituations, ACountAtTheLimitBesideADirectoryWhereItsNewTextGoes) {
    const Folder own;
    own.file("data00.txt", "2147483647", user);
    std::filesystem::create_directory(own.work / "data00.txt.new");
    ASSERT_EQ(::chown((own.work / "data00.txt.new").c_str(), user, user), 0);
    own.is(user, 0755);
    const std::string w = own.w;
    const Outcome refused = own.storeAs(user);
    ASSERT_FALSE(refused.stored);
    EXPECT_EQ(refused.said, "cannot store in the library file " + w + "/quor00k.txt: " + w +
                                "/data00.txt.new is a directory and " + w + "/data00.txt holds the record number "
                                "2147483647, the largest there is, so no further record can be numbered; if " + w +
                                "/data00.txt.new is a file of yours, move it away; to store more, move " + w +
                                "/data00.txt elsewhere, and the next store starts the library afresh");
    own.movedBy(user, "data00.txt.new", "my folder");
    own.movedBy(user, "data00.txt", "my count");
    const Outcome stored = own.storeAs(user);
    EXPECT_TRUE(stored.stored) << stored.said;
    EXPECT_EQ(stored.said, "1");
}

// A working directory whose name holds what the refusal's texts fill in ("{w}", "{owner}"),
// a format ("%s") and a backslash is named as it is, and the refusal ends: it is filled once,
// never again inside a path put in. Each store runs in a child under the hang guard.
TEST(RefusalSituations, AFolderNamedWithWhatTheTextsFillIn) {
    const TempDir dir;
    const std::filesystem::path odd = dir.work() / "x{w}y{owner}%s\\z{it}";
    const std::string w = odd.lexically_normal().string();
    std::filesystem::create_directory(odd);
    {
        SCOPED_TRACE("a folder of the user's own that they may not write");
        ASSERT_EQ(::chown(odd.c_str(), user, user), 0);
        ASSERT_EQ(::chmod(odd.c_str(), 0555), 0);
        const Outcome refused = storeInAChild(dir.data(), odd, [&] { return become(user); });
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, "cannot lock the library file " + w + "/quor00k.txt: " + w +
                                    "/quor00k.txt.lock may not be opened (permission denied or read-only); quor keeps "
                                    "its sentence libraries in its working directory " + w + ": make it writable, or "
                                    "start quor in a directory you may write");
    }
    {
        SCOPED_TRACE("another's count in it, with the sticky bit");
        const std::filesystem::path count = odd / "data00.txt";
        std::ofstream(count) << "2";
        ASSERT_EQ(::chown(count.c_str(), other, other), 0);
        ASSERT_EQ(::chown(odd.c_str(), 0, 0), 0);
        ASSERT_EQ(::chmod(odd.c_str(), 01777), 0);
        const Outcome refused = storeInAChild(dir.data(), odd, [&] { return become(user); });
        ASSERT_FALSE(refused.stored);
        EXPECT_EQ(refused.said, "cannot write the count file " + w + "/data00.txt: " + w +
                                    "/data00.txt belongs to uid 65533, and the sticky bit of the working directory " +
                                    w + " lets only its owner rename or remove it; ask its owner, uid 65533, to move "
                                    "it away, or start quor in a directory of your own");
    }
}

}  // namespace
}  // namespace quor::library_store
