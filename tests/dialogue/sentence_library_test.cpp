#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "file_faults.h"
#include "library_test_support.h"
#include "platform/text/encoding.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using library_format::restartText;
using intake::Component;

TEST(SentenceLibrary, TheFirstStoreWritesOneRecordCountsItAndPrintsItsNumber) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "我_ss00100400rr$把_ss00500400pba");
    const std::string expected = baSentenceRecord("我_ss00100400rr$把_ss00500400pba", 1);
    EXPECT_EQ(workFile(t, baBei.library), expected);
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 55);
    EXPECT_EQ(workFile(t, baBei.count), "1");  // the missing count file was an empty library
    EXPECT_EQ(t.log(), "1");
    const auto& library = t.world.dialogue.library(LibraryId::baBei);
    EXPECT_EQ(library.recordCount, 1);
    EXPECT_EQ(library.records.at(1).words[32], "把_ss00500400pba");
    EXPECT_EQ(library.records.at(1).recordNumber, 1);
}

TEST(SentenceLibrary, NumbersRunOnWithinARunAndAcrossRuns) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "a");
    storeInLibrary(t.world, LibraryId::baBei, "b");
    EXPECT_EQ(t.log(), "12");
    expectALaterRunStores(t, "c", 3);
}

// The next number follows the last whole record of the library wherever it stands, whatever
// follows it (empty lines, which are dropped as a record's first lines, a note, CR LF lines)
// and whether a count file says less or nothing: no number the library holds is given
// again. Records are found from the file's start, so lines of numbers after the last one
// are a note, not the end of a record that begins inside it, and the question library is
// not restarted for them.
TEST(SentenceLibrary, TheNextNumberFollowsTheLastWholeRecordWhateverEndsTheLibrary) {
    const std::string records = recordText({}, "one", 1) + recordText({}, "two", 2);
    std::string longNote;
    for (int i = 0; i < 3000; ++i) longNote += "a hand-written note\n";
    struct Ending {
        const char* name;
        std::string records;
        std::string after;
        bool lineEndAdded;
        std::size_t dropped = 0;  // of the bytes after the records
    };
    const Ending endings[] = {
        {"nothing", records, "", false},
        {"a lone line end", records, "\n", false, 1},
        {"empty lines", records, "\n\n\n", false, 3},
        {"a note with a line end", records, "备注：这是手写的笔记\n", false},
        {"a note without a line end", records, "备注：这是手写的笔记", true},
        {"a lone CR LF", withCrLf(records), "\r\n", false, 2},
        {"a CR LF note", withCrLf(records), "note\r\n", false},
        {"a note longer than two records", records, longNote, false},
        // No line feed in the last two records' length: the end read holds no line start.
        {"a note line longer than two records without a line end", records, std::string(30000, 'x'), true},
        {"number lines", records, "5\n99999\n", false},
        {"a date and an amount", records, "2026\n12\n15\n3000\n", false},
        {"an empty line and four number lines", records, "\n5\n6\n7\n99999\n", false},
        {"number lines in CR LF lines", withCrLf(records), "5\r\n99999\r\n", false},
    };
    for (const LibraryId id : {LibraryId::baBei, LibraryId::question}) {
        const LibraryFiles& files = filesOf(id);
        for (const auto& ending : endings) {
            for (const std::string count : {"", "1"}) {
                SCOPED_TRACE(platform::gbkToUtf8(files.library) + ", " + ending.name +
                             (count.empty() ? ", no count file" : ", count " + count));
                TestWorld t;
                writeWorkFile(t, files.library, ending.records + ending.after);
                if (!count.empty()) writeWorkFile(t, files.count, count);
                putBaSentence(t.world);
                storeInLibrary(t.world, id, "x");
                EXPECT_EQ(t.log(), "3");
                EXPECT_EQ(workFile(t, files.count), "3");
                const std::string kept = ending.after.substr(0, ending.after.size() - ending.dropped);
                EXPECT_EQ(workFile(t, files.library),
                          ending.records + kept + (ending.lineEndAdded ? "\n" : "") + baSentenceRecord("x", 3));
            }
        }
    }
}

TEST(SentenceLibrary, ACountFileWithoutANumberKeepsTheRunsLastNumber) {
    struct Case {
        const char* name;
        std::string countBefore;
        int recordCount;  // the run's last store
        int expected;
    };
    const Case cases[] = {
        {"empty at the first store", "", 0, 1},
        {"empty after a store of this run", "", 4, 5},
        {"blanks before the number", " \n7", 0, 8},
        {"text after the number", "12abc", 0, 13},
        {"no digits", "abc", 2, 3},
    };
    for (const auto& c : cases) {
        TestWorld t;
        writeWorkFile(t, baBei.count, c.countBefore);
        t.world.dialogue.library(LibraryId::baBei).recordCount = c.recordCount;
        storeInLibrary(t.world, LibraryId::baBei, "x");
        EXPECT_EQ(t.log(), std::to_string(c.expected)) << c.name;
        EXPECT_EQ(workFile(t, baBei.count), std::to_string(c.expected)) << c.name;
    }
}

// A run stores every sentence, however many records it has stored: the records it holds
// are a window on them, not a limit. Past the question library's 1000th record its store
// restarts the library, and the next question of the run is the new library's first, as it
// would be in the next run.
TEST(SentenceLibrary, ARunStoresEverySentencePastRecord1000) {
    {
        TestWorld t;
        const std::string older = recordText({}, "older", 1500);
        writeWorkFile(t, baBei.library, older);
        writeWorkFile(t, baBei.count, "1500");
        putBaSentence(t.world);
        storeInLibrary(t.world, LibraryId::baBei, "a");
        storeInLibrary(t.world, LibraryId::baBei, "b");
        EXPECT_EQ(t.log(), "15011502");
        EXPECT_EQ(workFile(t, baBei.library), older + baSentenceRecord("a", 1501) + baSentenceRecord("b", 1502));
        EXPECT_EQ(workFile(t, baBei.count), "1502");
    }
    {
        TestWorld t;
        const std::string older = recordText({}, "older", 999);
        writeWorkFile(t, question.library, older);
        writeWorkFile(t, question.count, "999");
        putWords(t.world, Component::predicate, {"来_ss00200500v"});
        for (const char* text : {"q1", "q2", "q3"}) storeInLibrary(t.world, LibraryId::question, text);
        EXPECT_EQ(t.log(), "1000" "1001" "1");
        const auto came = [](const char* text, int n) { return recordText({{0, "来_ss00200500v"}}, text, n); };
        EXPECT_EQ(workFile(t, "quor00k.1.txt"), older + came("q1", 1000) + came("q2", 1001));
        EXPECT_EQ(workFile(t, question.library), "hello world" + came("q3", 1));
        EXPECT_EQ(workFile(t, question.count), "1");
        EXPECT_FALSE(t.os.files.exists("quor00k.2.txt"));
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
}

TEST(SentenceLibrary, TheQuestionPastRecord1000RestartsItsLibraryAndKeepsTheOldFile) {
    TestWorld t;
    writeWorkFile(t, question.count, "1000");
    const std::string older = recordText({}, "older", 1000);
    writeWorkFile(t, question.library, older);
    writeWorkFile(t, "quor00k.1.txt", "an earlier restart");
    putWords(t.world, Component::predicate, {"来_ss00200500v"});
    storeInLibrary(t.world, LibraryId::question, "q");
    EXPECT_EQ(t.log(), "1001");
    EXPECT_EQ(workFile(t, question.library), "hello world");
    EXPECT_EQ(workFile(t, question.count), "0");
    EXPECT_EQ(workFile(t, "quor00k.1.txt"), "an earlier restart");
    EXPECT_EQ(workFile(t, "quor00k.2.txt"), older + recordText({{0, "来_ss00200500v"}}, "q", 1001));
}

TEST(SentenceLibrary, RecordsPastTheHeldOnesAreWrittenButNotHeld) {
    TestWorld t;
    writeWorkFile(t, baBei.count, "5000");
    storeInLibrary(t.world, LibraryId::baBei, "x");
    EXPECT_EQ(t.log(), "5001");
    EXPECT_TRUE(workFile(t, baBei.library).ends_with("\n5001\n"));
    EXPECT_LE(t.world.dialogue.library(LibraryId::baBei).records.size(), 1000u);
}

TEST(SentenceLibrary, ControlBytesNeverReachARecord) {
    TestWorld t;
    putWords(t.world, Component::subject, {"苹\n果_ss00100400n"});
    storeInLibrary(t.world, LibraryId::baBei, "a\r\nb\tc\x7f");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(file, recordText({{1, "苹果_ss00100400n"}}, "abc", 1));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 55);
}

// A restarted question library numbers from 1, whatever its count file says.
TEST(SentenceLibrary, ARestartedQuestionLibraryNumbersFrom1WhateverItsCount) {
    TestWorld t;  // an older run ended after the restart and before its count
    writeWorkFile(t, question.library, "hello world");
    writeWorkFile(t, question.count, "1000");
    storeInLibrary(t.world, LibraryId::question, "q");
    EXPECT_EQ(t.log(), "1");
    EXPECT_EQ(workFile(t, question.count), "1");
    EXPECT_FALSE(t.os.files.exists("quor00k.1.txt"));
}

// The new text of a restart left beside the question library is put in place only where
// the restart's record was appended, and only as such a run wrote it, whole. Where the
// restart never began, the next store removes it, also cut short as a run killed while it
// wrote it leaves it, but not a file of someone else's under its name. Where the restart
// began and that file is not its text, the store is refused with every file as it was.
TEST(SentenceLibrary, ARestartsNewTextIsFinishedOrRemovedOnlyAsARestartLeftIt) {
    const std::string fresh = library_format::newTextFileOf(question.library);
    const std::string twoRecords = recordText({}, "one", 1) + recordText({}, "two", 2);
    const std::string appended = recordText({}, "older", 1000) + recordText({}, "q1", 1001);
    enum class Outcome { removed, leftAlone, refused };
    struct Case {
        const char* name;
        std::optional<std::string> library;
        std::string count;
        std::string left;  // in the new text's file
        Outcome outcome;
    };
    const Case cases[] = {
        {"the restart's text beside a library that never restarted", twoRecords, "2", "hello world", Outcome::removed},
        {"the start of it, cut as it was written", twoRecords, "2", "hello", Outcome::removed},
        {"an empty file, cut before it was written", twoRecords, "2", "", Outcome::removed},
        {"the restart's text beside a restarted library", std::string("hello world"), "0", "hello world",
         Outcome::removed},
        {"someone else's file", twoRecords, "2", "备注", Outcome::leftAlone},
        {"someone else's file where the restart's record was appended", appended, "1000", "备注", Outcome::refused},
        {"the start of the restart's text where the library was kept aside", std::nullopt, "0", "hello",
         Outcome::refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        if (c.library) writeWorkFile(t, question.library, *c.library);
        writeWorkFile(t, question.count, c.count);
        writeWorkFile(t, fresh, c.left);
        writeWorkFile(t, lockFileOf(question), "");  // the earlier run's
        if (c.outcome == Outcome::refused) {
            const auto before = workDirectoryFiles(t);
            EXPECT_EQ(refusalOf(t.world, LibraryId::question),
                      "cannot finish the restart of the library file " + wholePathOf(t, question.library) +
                          " that an earlier run was stopped in: " + wholePathOf(t, fresh) +
                          " holds something other than the restart's text \"hello world\"; if it is a file of yours, "
                          "move it away");
            EXPECT_EQ(workDirectoryFiles(t), before);
            continue;
        }
        storeInLibrary(t.world, LibraryId::question, "x");
        const int n = std::stoi(c.count) + 1;
        EXPECT_EQ(t.log(), std::to_string(n));
        EXPECT_EQ(workFile(t, question.library), *c.library + recordText({}, "x", n));
        EXPECT_EQ(t.os.files.exists(fresh), c.outcome == Outcome::leftAlone);
        if (c.outcome == Outcome::leftAlone) {
            EXPECT_EQ(workFile(t, fresh), c.left);
        }
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
}

// A question library whose last record is 1000, so that the next question restarts it.
void startQuestionLibrary(TestWorld& t) {
    writeWorkFile(t, question.library, recordText({}, "older", 1000));
    writeWorkFile(t, question.count, "1000");
}

// A store killed as it puts `file` on the disk, or as it renames a file onto it.
struct StoreKill {
    std::string file;
    bool atSync;
};

void killStore(World& world, const StoreKill& kill, const char* text) {
    const std::filesystem::path killed = world.os.files.resolve(kill.file).value();
    EXPECT_EXIT((kill.atSync ? killAtSyncOf(killed) : killAtRenameOnto(killed),
                 storeInLibrary(world, LibraryId::question, text)),
                ::testing::KilledBySignal(SIGKILL), "");
}

// The files of runs not killed: each question of `stored` in a run of its own.
std::map<std::string, std::string> uninterrupted(std::initializer_list<const char*> stored) {
    TestWorld t;
    startQuestionLibrary(t);
    for (const char* text : stored) {
        LaterRun run(t);
        storeInLibrary(run.world, LibraryId::question, text);
    }
    return workDirectoryFiles(t);
}

// A run killed anywhere in a restart leaves files that the next store finishes: they are
// then, byte for byte, those of runs that were not killed. Killed before the record is
// appended, the run stored nothing; once it is appended, the next question is the first of
// the new library, and standard error says that the restart was finished.
TEST(SentenceLibraryDeathTest, AQuestionLibraryRestartKilledIsFinishedByTheNextStore) {
    enum class Left { nothing, theRecord, theLibraryAside };
    struct Kill {
        const char* at;
        StoreKill kill;
        Left left;
    };
    const Kill kills[] = {
        {"writing the count's text", {library_format::newTextFileOf(question.count), true}, Left::nothing},
        {"writing the restart's text", {library_format::newTextFileOf(question.library), true}, Left::nothing},
        {"appending the record", {std::string(question.library), true}, Left::theRecord},
        {"putting the count in place", {std::string(question.count), false}, Left::theRecord},
        {"moving the library aside", {"quor00k.1.txt", false}, Left::theRecord},
        {"putting the restarted library in place", {std::string(question.library), false}, Left::theLibraryAside},
    };
    const auto bothStored = uninterrupted({"q1", "q2"}), nextStored = uninterrupted({"q2"});
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.at);
        TestWorld t;
        startQuestionLibrary(t);
        killStore(t.world, kill.kill, "q1");
        LaterRun later(t);
        storeInLibrary(later.world, LibraryId::question, "q2");
        const bool appended = kill.left != Left::nothing;
        EXPECT_EQ(later.os.console.recorded(), appended ? "1" : "1001");
        EXPECT_EQ(workDirectoryFiles(t), appended ? bothStored : nextStored);
        std::vector<std::string> notes;
        if (appended)
            notes.push_back(wholePathOf(t, question.library) +
                            ": an earlier run was stopped in the middle of restarting the library; the restart was "
                            "finished" +
                            (kill.left == Left::theRecord ? ", the old library kept as " + wholePathOf(t, "quor00k.1.txt")
                                                          : ""));
        EXPECT_EQ(later.os.notes.recorded(), notes);
    }
}

// The store that finishes a restart, killed or refused in turn (a full disk), leaves files
// that the next store finishes the same way.
TEST(SentenceLibraryDeathTest, AStoreFinishingARestartKilledOrRefusedLeavesItToTheNext) {
    struct Fault {
        const char* at;
        std::optional<StoreKill> kill;  // else the disk has no room for the count's text
        bool appended;                  // the finishing store's record
    };
    const Fault faults[] = {
        {"putting the count in place", StoreKill{std::string(question.count), false}, false},
        {"moving the library aside", StoreKill{"quor00k.1.txt", false}, false},
        {"putting the restarted library in place", StoreKill{std::string(question.library), false}, false},
        {"appending its record", StoreKill{std::string(question.library), true}, true},
        {"no room for the count's text", std::nullopt, false},
    };
    const auto allStored = uninterrupted({"q1", "q2", "q3"}), firstAndLastStored = uninterrupted({"q1", "q3"});
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.at);
        TestWorld t;
        startQuestionLibrary(t);
        killStore(t.world, {std::string(question.count), false}, "q1");  // the record appended, its count not
        {
            LaterRun finishing(t);
            if (fault.kill) {
                killStore(finishing.world, *fault.kill, "q2");
            } else {
                const DiskFullFor noRoom(t.os.files.resolve(library_format::newTextFileOf(question.count)).value());
                EXPECT_EQ(refusalOf(finishing.world, LibraryId::question),
                          "cannot write the count file " + wholePathOf(t, question.count) + ": " +
                              wholePathOf(t, library_format::newTextFileOf(question.count)) +
                              " could not be written (No space left on device)");
            }
        }
        LaterRun next(t);
        storeInLibrary(next.world, LibraryId::question, "q3");
        EXPECT_EQ(workDirectoryFiles(t), fault.appended ? allStored : firstAndLastStored);
    }
}

TEST(SentenceLibraryDeathTest, ARunKilledBetweenRecordAndCountLeavesALibraryTheNextRunContinues) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "first");
    const std::filesystem::path count = t.os.files.resolve(baBei.count).value();
    EXPECT_EXIT((killAtRenameOnto(count), storeInLibrary(t.world, LibraryId::baBei, "second")),
                ::testing::KilledBySignal(SIGKILL), "");
    // The second record is on disk, its count is not.
    EXPECT_EQ(workFile(t, baBei.count), "1");
    EXPECT_TRUE(workFile(t, baBei.library).ends_with("\nsecond\n\n0\n0\n0\n2\n"));
    expectALaterRunStores(t, "third", 3);
}

}  // namespace
}  // namespace quor::dialogue
