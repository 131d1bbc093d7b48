// The question library's restart stopped anywhere (a kill, a full disk, a rename that
// fails) and the next store finishing it; what that store reads from the files a restart
// left; and the new texts it refuses to write over.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dialogue/sentence_library.h"
#include "file_faults.h"
#include "library_test_support.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using Files = std::map<std::string, std::string>;

const std::string fresh = library_format::newTextFileOf(question.library);  // the restart's new text
const std::string older = recordText({}, "older", 1000);
const std::string restartLeft =
    "; the library's restart is left as it stands, and the next store of the library finishes it";

std::string record(const char* text, int n) { return recordText({}, text, n); }

// A question library whose last record is 1000, so that the next question restarts it.
void startQuestionLibrary(const TestWorld& t) {
    writeWorkFile(t, question.library, older);
    writeWorkFile(t, question.count, "1000");
}

// The files of stores that were never stopped, written out by hand: the library of
// startQuestionLibrary, `restarting` stored as record 1001, which keeps that library aside
// as quor00k.1.txt and restarts it, then `after` in the new library, numbered from 1.
Files restartedFiles(const char* restarting, std::initializer_list<const char*> after) {
    std::string restarted = "hello world";
    int n = 0;
    for (const char* text : after) restarted += record(text, ++n);
    return {{"data00.txt", std::to_string(n)},
            {"quor00k.1.txt", older + record(restarting, 1001)},
            {"quor00k.txt", restarted},
            {"quor00k.txt.lock", ""}};
}

// What standard error says of a restart finished by a later store.
std::string finishedNote(const TestWorld& t, bool keptAside) {
    return wholePathOf(t, question.library) +
           ": an earlier run was stopped in the middle of restarting the library; the restart was finished" +
           (keptAside ? ", the old library kept as " + wholePathOf(t, "quor00k.1.txt") : "");
}

// A store stopped at one of its steps: killed there, or that step failing.
struct Stop {
    const char* at;
    enum Kind { killAtSync, killAtRename, diskFull, renameFails } kind;
    std::string file;  // what is put on the disk, or renamed onto
    int error;         // what a failing rename fails with
    bool appended;     // the stopped store's question is in the library
    bool keptAside;    // the library is kept aside by the store that finishes the restart
    std::string refusal;  // of a failing step, "{w}" for the working directory
};

// Every step of a restart: writing the new texts, appending the question, the renames.
const Stop restartStops[] = {
    {"killed writing the count's text", Stop::killAtSync, "data00.txt.new", 0, false, false, ""},
    {"killed writing the restart's text", Stop::killAtSync, "quor00k.txt.new", 0, false, false, ""},
    {"killed appending the question", Stop::killAtSync, "quor00k.txt", 0, true, true, ""},
    {"killed putting the count in place", Stop::killAtRename, "data00.txt", 0, true, true, ""},
    {"killed keeping the library aside", Stop::killAtRename, "quor00k.1.txt", 0, true, true, ""},
    {"killed putting the restart's text in place", Stop::killAtRename, "quor00k.txt", 0, true, false, ""},
    {"no room for the count's text", Stop::diskFull, "data00.txt.new", 0, false, false,
     "cannot write the count file {w}/data00.txt: {w}/data00.txt.new could not be written (No space left on device)"},
    {"no room for the restart's text", Stop::diskFull, "quor00k.txt.new", 0, false, false,
     "cannot restart the library file {w}/quor00k.txt: {w}/quor00k.txt.new could not be written (No space left on "
     "device)"},
    {"no room for the question", Stop::diskFull, "quor00k.txt", 0, false, false,
     "cannot append to the library file {w}/quor00k.txt: it could not be written (No space left on device)"},
    {"the count's rename failing", Stop::renameFails, "data00.txt", EIO, true, true,
     "cannot write the count file {w}/data00.txt: it could not be replaced by its new text (Input/output error)" +
         restartLeft},
    {"keeping the library aside failing", Stop::renameFails, "quor00k.1.txt", ENOSPC, true, true,
     "cannot keep {w}/quor00k.txt as {w}/quor00k.1.txt: it could not be renamed (No space left on device)" +
         restartLeft},
    {"putting the restart's text in place failing", Stop::renameFails, "quor00k.txt", EIO, true, false,
     "cannot restart the library file {w}/quor00k.txt: {w}/quor00k.txt.new could not be put in its place "
     "(Input/output error)" + restartLeft},
};

std::string withWorkDir(const TestWorld& t, std::string text) {
    const std::string w = t.dir.work().lexically_normal().string();
    for (std::size_t at; (at = text.find("{w}")) != std::string::npos;) text.replace(at, 3, w);
    return text;
}

// Stores `text` in the question library, stopped as `stop` says.
void storeStopped(TestWorld& t, World& world, const Stop& stop, const char* text) {
    const std::filesystem::path file = t.os.files.resolve(stop.file).value();
    const auto store = [&] { storeInLibrary(world, LibraryId::question, text); };
    switch (stop.kind) {
    case Stop::killAtSync:
        EXPECT_EXIT((killAtSyncOf(file), store()), ::testing::KilledBySignal(SIGKILL), "");
        return;
    case Stop::killAtRename:
        EXPECT_EXIT((killAtRenameOnto(file), store()), ::testing::KilledBySignal(SIGKILL), "");
        return;
    case Stop::diskFull:
    case Stop::renameFails: {
        std::optional<DiskFullFor> noRoom;
        std::optional<RenameFailsOnto> failing;
        if (stop.kind == Stop::diskFull) noRoom.emplace(file);
        else failing.emplace(file, stop.error);
        try {
            store();
            ADD_FAILURE() << "not refused";
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.what(), withWorkDir(t, stop.refusal));
        }
    }
    }
}

// Whatever stops a restart, the next store finishes it: the files are then, byte for byte,
// those of stores that were never stopped, and standard error says so. Stopped before its
// question is appended, the restart left nothing, and the next question restarts the library.
TEST(LeftRestartDeathTest, ARestartStoppedAtAnyStepIsFinishedByTheNextStore) {
    for (const Stop& stop : restartStops) {
        SCOPED_TRACE(stop.at);
        TestWorld t;
        startQuestionLibrary(t);
        storeStopped(t, t.world, stop, "q1");
        LaterRun next(t);
        storeInLibrary(next.world, LibraryId::question, "q2");
        EXPECT_EQ(next.os.console.recorded(), stop.appended ? "1" : "1001");
        EXPECT_EQ(workDirectoryFiles(t), stop.appended ? restartedFiles("q1", {"q2"}) : restartedFiles("q2", {}));
        EXPECT_EQ(next.os.notes.recorded(),
                  stop.appended ? std::vector<std::string>{finishedNote(t, stop.keptAside)} : std::vector<std::string>{});
    }
}

// The store that finishes a restart, stopped in turn at any of its steps or at its own
// question's, leaves what the store after it finishes the same way.
TEST(LeftRestartDeathTest, AStoreFinishingARestartStoppedLeavesItToTheNext) {
    const Stop finishingStops[] = {
        {"killed putting the count in place", Stop::killAtRename, "data00.txt", 0, false, false, ""},
        {"killed keeping the library aside", Stop::killAtRename, "quor00k.1.txt", 0, false, false, ""},
        {"killed putting the restart's text in place", Stop::killAtRename, "quor00k.txt", 0, false, false, ""},
        {"killed appending its own question", Stop::killAtSync, "quor00k.txt", 0, true, false, ""},
        {"no room for the count's text", Stop::diskFull, "data00.txt.new", 0, false, false,
         "cannot write the count file {w}/data00.txt: {w}/data00.txt.new could not be written (No space left on "
         "device)" + restartLeft},
        {"no room for its own question", Stop::diskFull, "quor00k.txt", 0, false, false,
         "cannot append to the library file {w}/quor00k.txt: it could not be written (No space left on device)"},
        {"the count's rename failing", Stop::renameFails, "data00.txt", EIO, false, false,
         "cannot write the count file {w}/data00.txt: it could not be replaced by its new text (Input/output error)" +
             restartLeft},
        {"keeping the library aside failing", Stop::renameFails, "quor00k.1.txt", EIO, false, false,
         "cannot keep {w}/quor00k.txt as {w}/quor00k.1.txt: it could not be renamed (Input/output error)" +
             restartLeft},
        {"putting the restart's text in place failing", Stop::renameFails, "quor00k.txt", ENOSPC, false, false,
         "cannot restart the library file {w}/quor00k.txt: {w}/quor00k.txt.new could not be put in its place (No "
         "space left on device)" + restartLeft},
    };
    for (const Stop& stop : finishingStops) {
        SCOPED_TRACE(stop.at);
        TestWorld t;
        startQuestionLibrary(t);
        storeStopped(t, t.world, restartStops[3], "q1");  // the question appended, its count not
        {
            LaterRun finishing(t);
            storeStopped(t, finishing.world, stop, "q2");
        }
        LaterRun next(t);
        storeInLibrary(next.world, LibraryId::question, "q3");
        EXPECT_EQ(workDirectoryFiles(t), stop.appended ? restartedFiles("q1", {"q2", "q3"}) : restartedFiles("q1", {"q3"}));
    }
}

// What a store reads from the files beside a restart's new text: how far the restart got,
// and so from which step it is finished, or that its question was never appended and its
// new text is dropped (only a new text as a restart writes it: a file of someone else's is
// left alone). Every row's files before and after are written out by hand.
TEST(LeftRestart, TheFilesBesideTheNewTextNameTheStepTheRestartReached) {
    const std::string hw = "hello world";
    const std::string appended = older + record("q1", 1001);
    const std::string twoRecords = record("one", 1) + record("two", 2);
    struct Row {
        const char* name;
        Files before;  // beside the lock file of the earlier run
        std::string log;
        Files after;   // beside the lock file
        std::optional<bool> finishedKeepingAside;  // none: nothing said
    };
    const Row rows[] = {
        {"the question appended, the count not yet 0",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, true},
        {"the count 0, the library not yet aside",
         {{"quor00k.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, true},
        {"the library aside, its new text not in place",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.1.txt", appended}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, false},
        {"a count behind the largest number of a library put together by hand",
         {{"quor00k.txt", record("a", 1005)}, {"data00.txt", "3"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.1.txt", record("a", 1005)}, {"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, true},
        {"the question not yet appended",
         {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}}, "1001",
         {{"quor00k.1.txt", older + record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"}}, std::nullopt},
        {"the largest number at its count, above 1000",
         {{"quor00k.txt", appended}, {"data00.txt", "1001"}, {"quor00k.txt.new", hw}}, "1002",
         {{"quor00k.1.txt", appended + record("x", 1002)}, {"quor00k.txt", hw}, {"data00.txt", "0"}}, std::nullopt},
        {"the largest number above its count, at 1000",
         {{"quor00k.txt", older}, {"data00.txt", "999"}, {"quor00k.txt.new", hw}}, "1001",
         {{"quor00k.1.txt", older + record("x", 1001)}, {"quor00k.txt", hw}, {"data00.txt", "0"}}, std::nullopt},
        {"the start of the restart's text, cut as it was written",
         {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.new", "hello"}}, "3",
         {{"quor00k.txt", twoRecords + record("x", 3)}, {"data00.txt", "3"}}, std::nullopt},
        {"an empty new text, cut before it was written",
         {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.new", ""}}, "3",
         {{"quor00k.txt", twoRecords + record("x", 3)}, {"data00.txt", "3"}}, std::nullopt},
        {"a restarted library",
         {{"quor00k.txt", hw}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}}, "1",
         {{"quor00k.txt", hw + record("x", 1)}, {"data00.txt", "1"}}, std::nullopt},
        {"no library beside another count",
         {{"data00.txt", "7"}, {"quor00k.txt.new", hw}}, "8",
         {{"quor00k.txt", record("x", 8)}, {"data00.txt", "8"}}, std::nullopt},
        {"someone else's file beside a library that does not restart",
         {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"quor00k.txt.new", "备注"}}, "3",
         {{"quor00k.txt", twoRecords + record("x", 3)}, {"data00.txt", "3"}, {"quor00k.txt.new", "备注"}},
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWorld t;
        for (const auto& [name, bytes] : row.before) writeWorkFile(t, name, bytes);
        writeWorkFile(t, lockFileOf(question), "");
        storeInLibrary(t.world, LibraryId::question, "x");
        EXPECT_EQ(t.log(), row.log);
        Files after = row.after;
        after[lockFileOf(question)] = "";
        EXPECT_EQ(workDirectoryFiles(t), after);
        EXPECT_EQ(t.os.notes.recorded(), row.finishedKeepingAside
                                             ? std::vector<std::string>{finishedNote(t, *row.finishedKeepingAside)}
                                             : std::vector<std::string>{});
    }
}

// A store that would have to write the restart's new text where a file stands that no
// restart left, to restart the library or to finish a restart, is refused before anything
// is written: no lock file is made, and every file stays as it was.
TEST(LeftRestart, ANewTextNoRestartLeftIsNeverWrittenOver) {
    const std::string appended = older + record("q1", 1001);
    const std::string restarting = "cannot restart the library file {w}/quor00k.txt: ";
    const std::string finishing =
        "cannot finish the restart of the library file {w}/quor00k.txt that an earlier run was stopped in: ";
    const std::string foreign =
        "{w}/quor00k.txt.new holds something other than the restart's text \"hello world\"; if it is a file of "
        "yours, move it away";
    struct Row {
        const char* name;
        Files before;
        bool newTextADirectory;
        std::string refusal;
    };
    const Row rows[] = {
        {"notes of the user's beside a library the question restarts",
         {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.new", "my own notes, keep me"}}, false,
         restarting + foreign},
        {"the restart's text with more after it, beside a library the question restarts",
         {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.new", "hello world and more"}}, false,
         restarting + foreign},
        {"a directory beside a library the question restarts", {{"quor00k.txt", older}, {"data00.txt", "1000"}},
         true, "{w}/quor00k.txt.new is a directory"},
        {"notes of the user's where the restart's question was appended",
         {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", "备注"}}, false, finishing + foreign},
        {"the restart's text with more after it where the count is 0",
         {{"quor00k.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "hello world\n"}}, false,
         finishing + foreign},
        {"the start of the restart's text where the library was kept aside",
         {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", "hello"}}, false,
         finishing + foreign},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestWorld t;
        for (const auto& [name, bytes] : row.before) writeWorkFile(t, name, bytes);
        if (row.newTextADirectory) std::filesystem::create_directory(t.os.files.resolve(fresh).value());
        const Files before = workDirectoryFiles(t);
        EXPECT_EQ(refusalOf(t.world, LibraryId::question), withWorkDir(t, row.refusal));
        EXPECT_EQ(workDirectoryFiles(t), before);
        EXPECT_EQ(std::filesystem::is_directory(t.os.files.resolve(fresh).value()), row.newTextADirectory);
        EXPECT_EQ(t.log(), "");
    }
}

}  // namespace
}  // namespace quor::dialogue
