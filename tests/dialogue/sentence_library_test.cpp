#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>

#include "file_faults.h"
#include "library_format/record_writer.h"
#include "library_test_support.h"
#include "platform/text/encoding.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using library_format::formatRecord;
using library_format::restartText;
using intake::Component;

TEST(SentenceLibrary, TheFirstStoreWritesOneRecordCountsItAndPrintsItsNumber) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "我_ss00100400rr$把_ss00500400pba");
    const std::string expected = recordText({{0, "吃_ss00200400v"}, {1, "我_ss00100400rr"}, {4, "把_ss00500400pba"},
                                             {4, "苹果_ss00500400n"}},
                                            "我_ss00100400rr$把_ss00500400pba", 1);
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
                EXPECT_EQ(workFile(t, files.library), ending.records + kept + (ending.lineEndAdded ? "\n" : "") +
                                                          formatRecord(recordOfSentence(t.world, "x", 3)));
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
        const auto ba = [](const char* text, int n) {
            return recordText({{0, "吃_ss00200400v"}, {1, "我_ss00100400rr"}, {4, "把_ss00500400pba"},
                               {4, "苹果_ss00500400n"}},
                              text, n);
        };
        EXPECT_EQ(workFile(t, baBei.library), older + ba("a", 1501) + ba("b", 1502));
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

// A restarted question library numbers from 1, whatever its count file says; and a run
// killed anywhere in a restart leaves files that number every question once.
TEST(SentenceLibraryDeathTest, AQuestionLibraryRestartNumbersEveryQuestionOnce) {
    {
        TestWorld t;  // an older run ended after the restart and before its count
        writeWorkFile(t, question.library, "hello world");
        writeWorkFile(t, question.count, "1000");
        storeInLibrary(t.world, LibraryId::question, "q");
        EXPECT_EQ(t.log(), "1");
        EXPECT_EQ(workFile(t, question.count), "1");
        EXPECT_FALSE(t.os.files.exists("quor00k.1.txt"));
    }
    // Killed once the restart's text is written, before the record, nothing of the library
    // has changed; killed as the count is put in place or the library moved aside, the
    // library ends with a record above its count; killed as the restarted library is put in
    // place, the count is 0 and the library is gone.
    struct Kill {
        const char* at;
        std::string file;
        bool atSync;  // else as it is renamed onto
        const char* nextNumber;
        bool restartedNext;  // the next run restarts the library
    };
    const Kill kills[] = {
        {"writing the restart's text", platform::FileSystem::replacementOf(question.library), true, "1001", true},
        {"putting the count in place", std::string(question.count), false, "1002", true},
        {"moving the library aside", "quor00k.1.txt", false, "1002", true},
        {"putting the restarted library in place", std::string(question.library), false, "1", false},
    };
    for (const Kill& kill : kills) {
        SCOPED_TRACE(kill.at);
        TestWorld t;
        writeWorkFile(t, question.library, recordText({}, "older", 1000));
        writeWorkFile(t, question.count, "1000");
        const std::filesystem::path killed = t.os.files.resolve(kill.file).value();
        EXPECT_EXIT((kill.atSync ? killAtSyncOf(killed) : killAtRenameOnto(killed),
                     storeInLibrary(t.world, LibraryId::question, "q1")),
                    ::testing::KilledBySignal(SIGKILL), "");

        LaterRun later(t);
        World& next = later.world;
        storeInLibrary(next, LibraryId::question, "q2");
        // Every record number stands in one file at most.
        std::map<std::string, std::string> numbered;  // "record number" -> file
        for (const char* file : {"quor00k.txt", "quor00k.1.txt", "quor00k.2.txt"}) {
            const std::string text = workFile(t, file);
            for (std::size_t at = text.find("\n0\n0\n0\n"); at != std::string::npos; at = text.find("\n0\n0\n0\n", at + 1)) {
                const std::string n = text.substr(at + 7, text.find('\n', at + 7) - at - 7);
                EXPECT_TRUE(numbered.emplace(n, file).second) << "record " << n << " in " << file << " and " << numbered[n];
            }
        }
        EXPECT_TRUE(numbered.contains("1001"));
        EXPECT_EQ(later.os.console.recorded(), kill.nextNumber);
        EXPECT_EQ(workFile(t, question.library) == restartText, kill.restartedNext);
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
