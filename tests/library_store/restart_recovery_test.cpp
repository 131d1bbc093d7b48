// The question library's restart as the next store finds it: its record of intent names a
// restart that may have passed its append, which the next store finishes; without one, what
// quor left there is a leftover and anything else the user's. And a store stopped at any
// call of the file system it makes (a kill, an I/O error, a full disk), whose next clean
// store leaves the files of stores that were never stopped.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "support/file_faults.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
// What standard error says of a restart finished by a later store.
std::string finishedNote(const TestFiles& t, const char* keptAs = "quor00k.1.txt") {
    return wholePathOf(t, question.library) +
           ": an earlier run was stopped in the middle of restarting the library; the restart was finished, the old "
           "library kept as " + wholePathOf(t, keptAs);
}

// The record of intent, and what stands beside it, name what the next store finishes: a
// restart whose question stands in the library, or in the library kept aside under the name
// the record gives (the library gone or the restart's text in its place), is finished from
// there; one whose question was never appended, or whose record was cut short, left only
// leftovers. So does a restart of the release before the record, stopped with the library
// kept aside. A line that quor never writes, its checksum right or not, is the user's and
// stays. Every row's files before and after are written out by hand.
TEST(RestartRecovery, TheRecordOfIntentNamesWhatTheNextStoreFinishes) {
    const Files finished = {{"quor00k.1.txt", appended}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}};
    struct Row {
        const char* name;
        Files before;  // beside the lock file of the earlier run
        std::string log;
        Files after;   // beside the lock file
        const char* keptAs;  // where the finished restart kept the library; null: nothing said
    };
    const Row rows[] = {
        {"the question appended, the count not yet 0",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
         "1", finished, "quor00k.1.txt"},
        {"the count 0, the library not yet aside",
         {{"quor00k.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
         "1", finished, "quor00k.1.txt"},
        {"the library aside, the restart's text not in place",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
         "1", finished, "quor00k.1.txt"},
        {"the library aside, the restart's text cut short",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "hel"}, {"quor00k.txt.restart", intent1001}},
         "1", finished, "quor00k.1.txt"},
        // Done but for the record's removal: all that is left, done without a word.
        {"the restart's text in place, its record not yet removed",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", hw}, {"data00.txt", "0"}, {"quor00k.txt.restart", intent1001}},
         "1", finished, nullptr},
        {"the question not yet appended",
         {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
         "1001", {{"quor00k.1.txt", older + record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"}},
         nullptr},
        {"a record cut short beside a question appended by hand",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", "quor restart 10"}},
         "1002", {{"quor00k.1.txt", appended + record("x", 1002)}, {"quor00k.txt", hw}, {"data00.txt", "0"}},
         nullptr},
        {"a record whose number was damaged",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", "quor restart 1002 quor00k.1.txt 86acfd0f\n"}},
         "1002", {{"quor00k.1.txt", appended + record("x", 1002)}, {"quor00k.txt", hw}, {"data00.txt", "0"}},
         nullptr},
        {"the release before stopped with the library kept aside",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}}, "1", finished, "quor00k.1.txt"},
        {"the same beside a file of the user's under the record's name",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", "mine"}},
         "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"},
          {"quor00k.txt.restart", "mine"}},
         "quor00k.1.txt"},
        // Only the restart's text, whole, is what the release before left in the new text.
        {"the release before's files beside notes of the user's under the new text's name",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "my notes"}}, "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", record("x", 1)}, {"data00.txt", "1"},
          {"quor00k.txt.new", "my notes"}},
         nullptr},
        {"the same beside a start of the restart's text",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "hello"}}, "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", record("x", 1)}, {"data00.txt", "1"}}, nullptr},
        {"the release before stopped, keeping its second library aside",
         {{"quor00k.1.txt", "an earlier restart"}, {"quor00k.2.txt", appended}, {"data00.txt", "0"},
          {"quor00k.txt.new", hw}},
         "1",
         {{"quor00k.1.txt", "an earlier restart"}, {"quor00k.2.txt", appended}, {"quor00k.txt", hw + record("x", 1)},
          {"data00.txt", "1"}},
         "quor00k.2.txt"},
        {"a restart of a library gone missing, stopped before its question",
         {{"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}}, "1001",
         {{"quor00k.1.txt", record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"}}, nullptr},
        {"the same beside a library kept aside by an earlier restart",
         {{"data00.txt", "1000"}, {"data00.txt.new", "0"}, {"quor00k.1.txt", appended}, {"quor00k.txt.new", hw}},
         "1001", {{"quor00k.1.txt", appended}, {"quor00k.2.txt", record("x", 1001)}, {"quor00k.txt", hw},
                  {"data00.txt", "0"}},
         nullptr},
        {"the release before left the count without the question",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}}, "1002",
         {{"quor00k.1.txt", appended + record("x", 1002)}, {"quor00k.txt", hw}, {"data00.txt", "0"}}, nullptr},
        {"a library kept aside that holds no question past 1000",
         {{"quor00k.1.txt", older}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.1.txt", older}, {"quor00k.txt", record("x", 1)}, {"data00.txt", "1"}}, nullptr},
        {"a library whose largest number is past the record's question",
         {{"quor00k.txt", appended + record("q2", 1002)}, {"data00.txt", "1002"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", intent1001}},
         "1003",
         {{"quor00k.1.txt", appended + record("q2", 1002) + record("x", 1003)}, {"quor00k.txt", hw},
          {"data00.txt", "0"}},
         nullptr},
        {"a file of the user's under the name aside, the library gone",
         {{"quor00k.1.txt", "mine"}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", intent1001}},
         "1001",
         {{"quor00k.1.txt", "mine"}, {"quor00k.2.txt", record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"}},
         nullptr},
        {"a library kept aside without the question, the restart's text in place",
         {{"quor00k.1.txt", older}, {"quor00k.txt", hw}, {"data00.txt", "0"}, {"quor00k.txt.restart", intent1001}},
         "1", {{"quor00k.1.txt", older}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, nullptr},
        // A line of the record's shape, its checksum right, naming a question that does not
        // restart: the user's, left alone (zlib's crc32 gives 7cf29e36).
        {"a record of a question that does not restart, beside a library ending in it",
         {{"quor00k.txt", record("q", 26)}, {"data00.txt", "26"},
          {"quor00k.txt.restart", "quor restart 26 quor00k.1.txt 7cf29e36\n"}},
         "27",
         {{"quor00k.txt", record("q", 26) + record("x", 27)}, {"data00.txt", "27"},
          {"quor00k.txt.restart", "quor restart 26 quor00k.1.txt 7cf29e36\n"}},
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStore t;
        writeFiles(t, row.before);
        writeWorkFile(t, lockFileOf(question), "");
        store(t, LibraryId::question, "x");
        EXPECT_EQ(t.log(), row.log);
        Files after = row.after;
        after[lockFileOf(question)] = "";
        EXPECT_EQ(workDirectoryFiles(t), after);
        EXPECT_EQ(t.os.notes.recorded(),
                  row.keptAs ? std::vector<std::string>{finishedNote(t, row.keptAs)} : std::vector<std::string>{});
    }
}

// A folder without a library stores record 1 however its count is, and takes no file under
// the new text's name for a restart: quor's own (the restart's text or a start of it) is a
// leftover, dropped without a word; anything else is the user's and stays as it is.
TEST(RestartRecovery, AFreshFolderStoresRecord1AndLeavesTheUsersFilesAlone) {
    struct Row {
        const char* name;
        Files before;
        bool hardLinkedNewText;
        bool newTextStays;
    };
    const Row rows[] = {
        {"no count", {}, false, false},
        {"a count of 0", {{"data00.txt", "0"}}, false, false},
        {"notes of the user's under the new text's name", {{"quor00k.txt.new", "my notes"}}, false, true},
        {"the same with a count of 0", {{"data00.txt", "0"}, {"quor00k.txt.new", "my notes"}}, false, true},
        {"the restart's text under another name too", {{"quor00k.txt.new", hw}}, true, true},
        {"the restart's text left by quor", {{"quor00k.txt.new", hw}}, false, false},
        {"a start of it left by quor", {{"data00.txt", "0"}, {"quor00k.txt.new", "hell"}}, false, false},
        {"a file of the user's under the record's name", {{"quor00k.txt.restart", "my notes"}}, false, false},
        {"one line of the user's under the record's name",
         {{"quor00k.txt.restart", "quor restart notes: the old library is on the stick\n"}}, false, false},
        {"a line past 256 bytes under the record's name, then another",
         {{"quor00k.txt.restart", "quor restart " + std::string(300, '-') + "\nmy notes\n"}}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStore t;
        writeFiles(t, row.before);
        if (row.hardLinkedNewText)
            std::filesystem::create_hard_link(t.os.files.resolve("quor00k.txt.new").value(), t.dir.path() / "mine.txt");
        store(t, LibraryId::question, "x");
        EXPECT_EQ(t.log(), "1");
        Files after{{"quor00k.txt", record("x", 1)}, {"data00.txt", "1"}, {"quor00k.txt.lock", ""}};
        if (row.newTextStays) after["quor00k.txt.new"] = row.before.at("quor00k.txt.new");
        if (row.before.contains("quor00k.txt.restart")) after["quor00k.txt.restart"] = row.before.at("quor00k.txt.restart");
        EXPECT_EQ(workDirectoryFiles(t), after);
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
    TestStore t;  // a directory under the new text's name, beside a library that does not restart
    std::filesystem::create_directory(t.os.files.resolve("quor00k.txt.new").value());
    store(t, LibraryId::question, "x");
    EXPECT_EQ(workDirectoryFiles(t), (Files{{"quor00k.txt", record("x", 1)}, {"data00.txt", "1"},
                                            {"quor00k.txt.lock", ""}, {"quor00k.txt.new", "<a directory>"}}));
}

// The name a restart keeps the library under is fixed in its record: a file that stands there
// by the time the restart is finished is never replaced. The finishing is refused before its
// first step, saying to move the file, and once it is moved the next store finishes.
TEST(RestartRecovery, AFileUnderTheNameAsideIsNeverReplaced) {
    TestStore t;
    writeFiles(t, {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
                   {"quor00k.txt.restart", intent1001}, {"quor00k.1.txt", "mine"}});
    Files before = workDirectoryFiles(t);
    before[lockFileOf(question)] = "";
    for (int refused = 0; refused < 2; ++refused) {
        LaterRun run(t);
        EXPECT_EQ(refusalOf(run, LibraryId::question),
                  withWorkDir(t, "cannot finish the restart of the library file {w}/quor00k.txt that an earlier run "
                                 "was stopped in: the library is to be kept aside as {w}/quor00k.1.txt, but that name "
                                 "is taken; if it is a file of yours, move it away"));
        EXPECT_EQ(workDirectoryFiles(t), before);
    }
    std::filesystem::rename(t.os.files.resolve("quor00k.1.txt").value(), t.dir.path() / "mine.txt");
    LaterRun next(t);
    store(next, LibraryId::question, "x");
    EXPECT_EQ(next.os.console.recorded(), "1");
    EXPECT_EQ(workDirectoryFiles(t), restartedFiles("q1", {"x"}));
    EXPECT_EQ(next.os.notes.recorded(), std::vector<std::string>{finishedNote(t)});
}

// Whatever stands under a name aside takes it: a restart keeps the library under the next
// free one. Only a regular file there is a library kept aside, though: a directory, a link or
// a fifo is never read, and beside what the release before's stopped restart leaves the store
// goes on as it would without it. Either way what stands there stays as it is.
TEST(RestartRecovery, WhatIsNoRegularFileUnderANameAsideTakesItAndIsNoLibrary) {
    // A question library whose last question restarted it, which a link could lead to.
    const Files elsewhere = {{"elsewhere.txt", appended}};
    for (const std::string& thing : {aDirectory, aFifo, aLinkTo("elsewhere.txt"), aLinkTo("nowhere.txt")}) {
        SCOPED_TRACE(thing);
        {
            TestStore t;  // a restart
            writeFiles(t, elsewhere);
            writeFiles(t, withFile(aboutToRestart, "quor00k.1.txt", thing));
            store(t, LibraryId::question, "x");
            EXPECT_EQ(t.log(), "1001");
            EXPECT_EQ(workDirectoryFiles(t), (Files{{"elsewhere.txt", appended}, {"quor00k.1.txt", thing},
                                                    {"quor00k.2.txt", older + record("x", 1001)}, {"quor00k.txt", hw},
                                                    {"data00.txt", "0"}, {"quor00k.txt.lock", ""}}));
        }
        TestStore t;  // the files of the release before's restart, but no library kept aside
        writeFiles(t, elsewhere);
        writeFiles(t, {{"quor00k.1.txt", thing}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}});
        store(t, LibraryId::question, "x");
        EXPECT_EQ(t.log(), "1");
        EXPECT_EQ(workDirectoryFiles(t), (Files{{"elsewhere.txt", appended}, {"quor00k.1.txt", thing},
                                                {"quor00k.txt", record("x", 1)}, {"data00.txt", "1"},
                                                {"quor00k.txt.lock", ""}}));
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
}

// A store that would have to write the restart's new text or its record where a file stands
// that no restart wrote, to restart the library or to finish a restart, is refused under the
// lock before anything is written, saying to move it away, whatever it is: the lock file is
// made, and every other file stays as it was.
TEST(RestartRecovery, AFileOfTheUsersIsNeverWrittenOver) {
    const std::string foreign =
        "{w}/quor00k.txt.new holds something other than the restart's text \"hello world\"" + moveItAway;
    const std::string usersRecord = "{w}/quor00k.txt.restart holds something other than a record of quor's restart" + moveItAway;
    struct Row {
        std::string name;
        Files before;
        const char* hardLinked;  // a file given a second name outside the working directory
        std::string refusal;
    };
    std::vector<Row> rows = {
        {"notes of the user's beside a library the question restarts",
         withFile(aboutToRestart, "quor00k.txt.new", "my own notes, keep me"), nullptr, restartRefused + foreign},
        {"the restart's text with more after it", withFile(aboutToRestart, "quor00k.txt.new", "hello world and more"), nullptr,
         restartRefused + foreign},
        {"the restart's text under another name too", withFile(aboutToRestart, "quor00k.txt.new", hw), "quor00k.txt.new",
         restartRefused + "{w}/quor00k.txt.new has another name (a hard link), so it is not written" + moveItAway},
        {"a file of the user's under the record's name", withFile(aboutToRestart, "quor00k.txt.restart", "my own notes"), nullptr,
         restartRefused + usersRecord},
        {"a record of quor's under another name too", withFile(aboutToRestart, "quor00k.txt.restart", "quor restart 10"),
         "quor00k.txt.restart",
         restartRefused + "{w}/quor00k.txt.restart has another name (a hard link), so it is not written" + moveItAway},
        {"a line past 256 bytes under the record's name, then another",
         withFile(aboutToRestart, "quor00k.txt.restart", "quor restart " + std::string(300, '1') + "\nmy notes\n"), nullptr,
         restartRefused + usersRecord},
        {"one line of the user's under the record's name", withFile(aboutToRestart, "quor00k.txt.restart", "quor restart notes\n"),
         nullptr, restartRefused + usersRecord},
        // Its checksum right (zlib's crc32), beside the question it names.
        {"a record naming a name aside that quor never gives",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", "quor restart 1001 quor00k.-1.txt 82e870d9\n"}},
         nullptr, restartRefused + usersRecord},
        {"notes of the user's where the restart's question was appended",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", "备注"},
          {"quor00k.txt.restart", intent1001}},
         nullptr, finishingRefused + foreign},
        {"a directory where the restart's question was appended",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", aDirectory},
          {"quor00k.txt.restart", intent1001}},
         nullptr, finishingRefused + "{w}/quor00k.txt.new is a directory" + moveItAway},
        {"notes of the user's where the library was kept aside",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "hello world\n"},
          {"quor00k.txt.restart", intent1001}},
         nullptr, finishingRefused + foreign},
    };
    // What is no regular file under either name, each kind said as what it is.
    const struct {
        std::string made;
        const char* is;
    } kinds[] = {
        {aDirectory, "is a directory"},
        {aFifo, "is not a regular file"},
        {aLinkTo("elsewhere.txt"), "is a symbolic link, which is not followed"},
    };
    for (const char* name : {"quor00k.txt.new", "quor00k.txt.restart"})
        for (const auto& kind : kinds)
            rows.push_back({std::string(name) + ": " + kind.made, withFile(aboutToRestart, name, kind.made), nullptr,
                            restartRefused + "{w}/" + name + " " + kind.is + moveItAway});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestStore t;
        writeFiles(t, row.before);
        if (row.hardLinked)
            std::filesystem::create_hard_link(t.os.files.resolve(row.hardLinked).value(), t.dir.path() / "mine.txt");
        Files before = workDirectoryFiles(t);
        EXPECT_EQ(refusalOf(t, LibraryId::question), withWorkDir(t, row.refusal));
        before[lockFileOf(question)] = "";
        EXPECT_EQ(workDirectoryFiles(t), before);
        EXPECT_EQ(t.log(), "");
    }
}

// The new text is looked at again right before it takes the library's place: a file of the
// user's put there while the restart ran is left alone, and the restart is left for the next
// store, which refuses to finish it until the file is moved away.
TEST(RestartRecovery, ANewTextChangedDuringTheRestartIsLeftAlone) {
    int keepingAside = 0;  // the call that keeps the library aside, in a restart that runs clean
    {
        TestStore t;
        writeFiles(t, aboutToRestart);
        const FileCallFaults counting;
        store(t, LibraryId::question, "x");
        keepingAside = callNumber(counting.calls(), {"renameat2", "quor00k.1.txt"});
    }
    TestStore t;
    writeFiles(t, aboutToRestart);
    {
        const FileCallFaults changing(
            AtFileCall::pausingFor(keepingAside, [&] { writeWorkFile(t, "quor00k.txt.new", "备注"); }));
        EXPECT_EQ(refusalOf(t, LibraryId::question),
                  withWorkDir(t, "cannot restart the library file {w}/quor00k.txt: {w}/quor00k.txt.new holds "
                                 "something other than the restart's text \"hello world\"; if it is a file of "
                                 "yours, move it away; the question was stored as record 1001, and the library's "
                                 "restart is left as it stands: the next store of the library finishes it"));
    }
    EXPECT_EQ(workFile(t, "quor00k.txt.new"), "备注");
    EXPECT_FALSE(isInWorkDir(t, question.library));
    {
        LaterRun refused(t);
        EXPECT_EQ(refusalOf(refused, LibraryId::question),
                  withWorkDir(t, "cannot finish the restart of the library file {w}/quor00k.txt that an earlier run "
                                 "was stopped in: {w}/quor00k.txt.new holds something other than the restart's text "
                                 "\"hello world\"; if it is a file of yours, move it away"));
    }
    EXPECT_EQ(workFile(t, "quor00k.txt.new"), "备注");
    std::filesystem::remove(t.os.files.resolve("quor00k.txt.new").value());
    LaterRun next(t);
    store(next, LibraryId::question, "q2");
    EXPECT_EQ(next.os.console.recorded(), "1");
    EXPECT_EQ(workDirectoryFiles(t), restartedFiles("x", {"q2"}));
    EXPECT_EQ(next.os.notes.recorded(), std::vector<std::string>{finishedNote(t)});
}

}  // namespace
}  // namespace quor::library_store
