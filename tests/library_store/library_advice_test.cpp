// What a refused store tells a user to do, done as the user would: each row makes the
// situation, takes the refusal, follows its advice (move a file away, put back what a crash
// of the machine may bring back, make a file or the working directory readable or writable,
// remove quor's own file) and stores again, which must then give the number and leave the
// files that the message promised. A number that leaves none for another record is followed
// so in LibraryRefusals.ALibraryAtTheIntegerLimitIsRefusedAndLeftAsItWas; the signal file's
// "write 2 into it again" through the real program in tests/golden/library_advice.sh.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "support/file_faults.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

// Moves a file of the working directory out of it, as "move it away" asks.
void moveAway(const TestFiles& t, const char* name) {
    std::filesystem::rename(t.os.files.resolve(name).value(), t.dir.path() / "moved away");
}

// The calls of a question's store from `before`, run clean.
std::vector<FileCall> callsOfAStore(const Files& before) {
    TestStore t;
    writeFiles(t, before);
    const FileCallFaults counting;
    store(t, LibraryId::question, "x");
    return counting.calls();
}

// The number of the first sync of the working directory after the call `after` in such a
// store; 0 when there is none.
int directorySyncAfter(const Files& before, const FileCall& after) {
    const std::vector<FileCall> calls = callsOfAStore(before);
    const int from = callNumber(calls, after);
    if (from == 0) return 0;
    const int next = callNumber(std::vector<FileCall>(calls.begin() + from, calls.end()), {"fsync", "work"});
    return next == 0 ? 0 : from + next;
}

TEST(LibraryAdvice, EveryRefusalsAdviceFollowedLetsTheNextStoreStore) {
    // The question library stopped after its restarting question "q1", before keeping it aside.
    const Files stopped = {
        {"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}};
    const int keepingAside = callNumber(callsOfAStore(aboutToRestart), {"renameat2", "quor00k.1.txt"});
    const int removalSynced = directorySyncAfter(aboutToRestart, {"unlinkat", "quor00k.txt.restart"});
    ASSERT_GT(keepingAside, 0);
    ASSERT_GT(removalSynced, 0);
    struct Row {
        const char* name;
        Files before;
        // The store refused, as the situation makes it.
        std::function<std::string(TestStore&)> refused;
        std::string refusal;  // {w}: the working directory
        std::function<void(const TestFiles&)> follow;  // the advice, done
        std::string numbered;  // what the next store, of "n", is numbered
        Files after;           // and the files it leaves, beside any moved away
    };
    const auto plainly = [](TestStore& t) { return refusalOf(t, LibraryId::question); };
    const Row rows[] = {
        {"notes of the user's where a restart writes its text", withFile(aboutToRestart, "quor00k.txt.new", "mine"), plainly,
         restartRefused + "{w}/quor00k.txt.new holds something other than the restart's text \"hello world\"" + moveItAway,
         [](const TestFiles& t) { moveAway(t, "quor00k.txt.new"); }, "1001", restartedFiles("n", {})},
        {"a directory where a restart writes its text", withFile(aboutToRestart, "quor00k.txt.new", aDirectory), plainly,
         restartRefused + "{w}/quor00k.txt.new is a directory" + moveItAway,
         [](const TestFiles& t) { moveAway(t, "quor00k.txt.new"); }, "1001", restartedFiles("n", {})},
        {"a fifo where a restart writes its record", withFile(aboutToRestart, "quor00k.txt.restart", aFifo), plainly,
         restartRefused + "{w}/quor00k.txt.restart is not a regular file" + moveItAway,
         [](const TestFiles& t) { moveAway(t, "quor00k.txt.restart"); }, "1001", restartedFiles("n", {})},
        {"notes of the user's where a finishing puts the restart's text", withFile(stopped, "quor00k.txt.new", "mine"),
         plainly,
         finishingRefused + "{w}/quor00k.txt.new holds something other than the restart's text \"hello world\"" + moveItAway,
         [](const TestFiles& t) { moveAway(t, "quor00k.txt.new"); }, "1", restartedFiles("q1", {"n"})},
        {"a file of the user's under the name aside of a stopped restart", withFile(stopped, "quor00k.1.txt", "mine"),
         plainly,
         finishingRefused + "the library is to be kept aside as {w}/quor00k.1.txt, but that name is taken" + moveItAway,
         [](const TestFiles& t) { moveAway(t, "quor00k.1.txt"); }, "1", restartedFiles("q1", {"n"})},
        {"a file put under the name aside while the restart runs", aboutToRestart,
         [&](TestStore& t) {
             const FileCallFaults putting(
                 AtFileCall::pausingFor(keepingAside, [&] { writeWorkFile(t, "quor00k.1.txt", "mine"); }));
             return plainly(t);
         },
         "cannot keep {w}/quor00k.txt as {w}/quor00k.1.txt: that name is taken" + moveItAway + restartLeft,
         [](const TestFiles& t) { moveAway(t, "quor00k.1.txt"); }, "1", restartedFiles("x", {"n"})},
        {"the library kept aside by a rename that fails", aboutToRestart,
         [&](TestStore& t) {
             const RenameFailsOnto failing(t.os.files.resolve("quor00k.1.txt").value(), EIO);
             return plainly(t);
         },
         "cannot keep {w}/quor00k.txt as {w}/quor00k.1.txt: it could not be renamed (Input/output error)" + restartLeft,
         nullptr, "1", restartedFiles("x", {"n"})},
        {"the count put in place by a rename that fails", {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}},
         [&](TestStore& t) {
             const RenameFailsOnto failing(t.os.files.resolve("data00.txt").value(), EIO);
             return plainly(t);
         },
         "cannot write the count file {w}/data00.txt: it could not be replaced by its new text (Input/output error); "
         "the sentence was stored as record 3 all the same, and the next store of the library numbers its record "
         "after it",
         nullptr, "4",
         {{"quor00k.txt", twoRecords + record("x", 3) + record("n", 4)}, {"data00.txt", "4"}, {"quor00k.txt.lock", ""}}},
        // A crash of the machine may bring the record back: put back as it would stand.
        {"the record of intent's removal not put on the disk", aboutToRestart,
         [&](TestStore& t) {
             const FileCallFaults failing(AtFileCall::failing(removalSynced, EIO));
             return plainly(t);
         },
         "cannot end the restart of the library file {w}/quor00k.txt: the removal of {w}/quor00k.txt.restart could not "
         "be written in its directory {w} (Input/output error); the question was stored as record 1001, and the "
         "library's restart is done, but the removal of its record may not be on the disk: a next store that finds "
         "the record only removes it",
         [](const TestFiles& t) { writeWorkFile(t, "quor00k.txt.restart", intent1001); }, "1",
         restartedFiles("x", {"n"})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStore t;
        writeFiles(t, row.before);
        EXPECT_EQ(row.refused(t), withWorkDir(t, row.refusal));
        if (row.follow) row.follow(t);
        LaterRun next(t);
        store(next, LibraryId::question, "n");
        EXPECT_EQ(next.log(), row.numbered);
        EXPECT_EQ(workDirectoryFiles(t), row.after);
    }
}

// A user whom modes bind (storeAsAUser): a working directory, or a lock file, that this user
// may not use is said with what to do, and each way the message gives, done, lets the next
// store store record 1. Regular expressions, as the child says its refusal.
TEST(LibraryAdviceDeathTest, WhatMayNotBeOpenedIsMendedAsTheMessageSays) {
    asRootAndAsAUser([] {
        const std::string lock = lockFileOf(baBei);
        // Root's, when the test runs as root: its owner's to make readable.
        const std::string lockRefused = "^cannot lock the library file /[^;]*\\.txt: /[^;]*\\.txt\\.lock may not be read "
                                        "\\(permission denied\\); " +
                                        std::string(::geteuid() == 0 ? "ask its owner, uid 0, to make it readable, or start "
                                                                       "quor in a directory of your own$"
                                                                     : "make it readable, or remove it while no run of quor "
                                                                       "is storing in the library$");
        const auto modeOf = [](const TestFiles& t, std::string_view name, mode_t mode) {
            ASSERT_EQ(::chmod(t.os.files.resolve(name)->c_str(), mode), 0);
        };
        struct Row {
            const char* name;
            std::function<void(const TestFiles&)> situation;
            bool mayWriteTheWorkingDirectory;
            std::string refusal;
            std::function<void(const TestFiles&)> follow;
        };
        // Root's, when the test runs as root: only root makes it writable.
        const std::string folderMend = ::geteuid() == 0 ? "ask its owner, uid 0, to make it writable, or start quor in a "
                                                          "directory of your own"
                                                        : "make it writable, or start quor in a directory you may write";
        const Row rows[] = {
            {"a working directory that may not be written", nullptr, false,
             "^cannot lock the library file /[^;]*\\.txt: /[^;]*\\.txt\\.lock may not be opened \\(permission denied or "
             "read-only\\); quor keeps its sentence libraries in its working directory /[^;]*[^/]: " + folderMend + "$",
             [](const TestFiles& t) { ASSERT_EQ(::chmod(t.dir.work().c_str(), 0777), 0); }},
            {"a lock file that may not be read, made readable",
             [&](const TestFiles& t) {
                 writeWorkFile(t, lock, "");
                 modeOf(t, lock, 0);
             },
             true, lockRefused, [&](const TestFiles& t) { modeOf(t, lock, 0644); }},
            {"a lock file that may not be read, removed",
             [&](const TestFiles& t) {
                 writeWorkFile(t, lock, "");
                 modeOf(t, lock, 0);
             },
             true, lockRefused, [&](const TestFiles& t) { std::filesystem::remove(t.os.files.resolve(lock).value()); }},
        };
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            TestStore t;
            if (row.situation) row.situation(t);
            EXPECT_EXIT(storeAsAUser(t, row.mayWriteTheWorkingDirectory), ::testing::ExitedWithCode(1), row.refusal);
            EXPECT_FALSE(isInWorkDir(t, baBei.library));
            row.follow(t);
            EXPECT_EXIT(storeAsAUser(t, true), ::testing::ExitedWithCode(0), "");
            EXPECT_EQ(workFile(t, baBei.count), "1");
            EXPECT_EQ(workFile(t, baBei.library), recordText({}, "x", 1));
        }
    });
}

// What only quor writes, its scratch under its own names (a count's new text, a restart's new
// text or a start of its record of intent), is made anew, never written into: a mode it was
// left with, which would refuse a write, refuses nothing.
TEST(LibraryAdviceDeathTest, QuorsOwnScratchIsMadeAnewWhateverItsMode) {
    const Files restarted = {{"quor00k.1.txt", older + record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"},
                             {"quor00k.txt.lock", ""}};
    const Files first = {{"quor00k.txt", record("x", 1)}, {"data00.txt", "1"}, {"quor00k.txt.lock", ""}};
    struct Row {
        const char* name;
        Files before;
        const char* scratch;
        mode_t mode;
        Files after;
    };
    const Row rows[] = {
        {"a count's new text of mode 0000", {{"data00.txt.new", "7"}}, "data00.txt.new", 0, first},
        {"a count's new text of mode 0444", {{"data00.txt.new", "7"}}, "data00.txt.new", 0444, first},
        {"a restart's new text of mode 0444",
         withFile(aboutToRestart, "quor00k.txt.new", hw), "quor00k.txt.new", 0444, restarted},
        {"a start of its record of intent of mode 0444",
         withFile(aboutToRestart, "quor00k.txt.restart", "quor restart 10"),
         "quor00k.txt.restart", 0444, restarted},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStore t;
        writeFiles(t, row.before);
        giveTheFilesToTheUser(t);
        ASSERT_EQ(::chmod(t.os.files.resolve(row.scratch)->c_str(), row.mode), 0);
        EXPECT_EXIT(storeAsAUser(t, true, LibraryId::question), ::testing::ExitedWithCode(0), "");
        EXPECT_EQ(workDirectoryFiles(t), row.after);
    }
}

}  // namespace
}  // namespace quor::library_store
