#include "library_store/sentence_library.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/file_faults.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"
#include "platform/text/encoding.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
using library_format::restartText;

TEST(SentenceLibrary, NumbersRunOnWithinARunAndAcrossRuns) {
    TestStore t;
    putBaSentence(t);
    store(t, LibraryId::baBei, "a");
    store(t, LibraryId::baBei, "b");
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
                TestStore t;
                writeWorkFile(t, files.library, ending.records + ending.after);
                if (!count.empty()) writeWorkFile(t, files.count, count);
                putBaSentence(t);
                store(t, id, "x");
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
        TestStore t;
        writeWorkFile(t, baBei.count, c.countBefore);
        t.state.library(LibraryId::baBei).recordCount = c.recordCount;
        store(t, LibraryId::baBei, "x");
        EXPECT_EQ(t.log(), std::to_string(c.expected)) << c.name;
        EXPECT_EQ(workFile(t, baBei.count), std::to_string(c.expected)) << c.name;
    }
}

// A run stores every sentence, however many records it has stored. Past the question library's 1000th record its store
// restarts the library, and the next question of the run is the new library's first, as it
// would be in the next run.
TEST(SentenceLibrary, ARunStoresEverySentencePastRecord1000) {
    {
        TestStore t;
        const std::string older = recordText({}, "older", 1500);
        writeWorkFile(t, baBei.library, older);
        writeWorkFile(t, baBei.count, "1500");
        putBaSentence(t);
        store(t, LibraryId::baBei, "a");
        store(t, LibraryId::baBei, "b");
        EXPECT_EQ(t.log(), "15011502");
        EXPECT_EQ(workFile(t, baBei.library), older + baSentenceRecord("a", 1501) + baSentenceRecord("b", 1502));
        EXPECT_EQ(workFile(t, baBei.count), "1502");
    }
    {
        TestStore t;
        const std::string older = recordText({}, "older", 999);
        writeWorkFile(t, question.library, older);
        writeWorkFile(t, question.count, "999");
        t.sentence = sentenceOf({{0, "来_ss00200500v"}});
        for (const char* text : {"q1", "q2", "q3"}) store(t, LibraryId::question, text);
        EXPECT_EQ(t.log(), "1000" "1001" "1");
        const auto came = [](const char* text, int n) { return recordText({{0, "来_ss00200500v"}}, text, n); };
        EXPECT_EQ(workFile(t, "quor00k.1.txt"), older + came("q1", 1000) + came("q2", 1001));
        EXPECT_EQ(workFile(t, question.library), "hello world" + came("q3", 1));
        EXPECT_EQ(workFile(t, question.count), "1");
        EXPECT_FALSE(isInWorkDir(t, "quor00k.2.txt"));
        EXPECT_TRUE(t.os.notes.recorded().empty());
    }
}

TEST(SentenceLibrary, TheQuestionPastRecord1000RestartsItsLibraryAndKeepsTheOldFile) {
    TestStore t;
    writeWorkFile(t, question.count, "1000");
    const std::string older = recordText({}, "older", 1000);
    writeWorkFile(t, question.library, older);
    writeWorkFile(t, "quor00k.1.txt", "an earlier restart");
    t.sentence = sentenceOf({{0, "来_ss00200500v"}});
    store(t, LibraryId::question, "q");
    EXPECT_EQ(t.log(), "1001");
    EXPECT_EQ(workFile(t, question.library), "hello world");
    EXPECT_EQ(workFile(t, question.count), "0");
    EXPECT_EQ(workFile(t, "quor00k.1.txt"), "an earlier restart");
    EXPECT_EQ(workFile(t, "quor00k.2.txt"), older + recordText({{0, "来_ss00200500v"}}, "q", 1001));
}

// A restarted question library numbers from 1, whatever its count file says.
TEST(SentenceLibrary, ARestartedQuestionLibraryNumbersFrom1WhateverItsCount) {
    TestStore t;  // an older run ended after the restart and before its count
    writeWorkFile(t, question.library, "hello world");
    writeWorkFile(t, question.count, "1000");
    store(t, LibraryId::question, "q");
    EXPECT_EQ(t.log(), "1");
    EXPECT_EQ(workFile(t, question.count), "1");
    EXPECT_FALSE(isInWorkDir(t, "quor00k.1.txt"));
}

// A library that restarted before starts with the restart's text and holds records after it:
// it numbers on after them, and restarts again past 1000.
TEST(SentenceLibrary, ALibraryRestartedBeforeNumbersOnAndRestartsAgain) {
    {
        TestStore t;  // at 999
        Files files = restartedOnce;
        const std::string library = files["quor00k.txt"];
        files["quor00k.txt"] = library.substr(0, library.size() - record("r", 1000).size());
        files["data00.txt"] = "999";
        writeFiles(t, files);
        store(t, LibraryId::question, "q");
        EXPECT_EQ(t.log(), "1000");
        // Compared whole, not line by line: a failure's diff of a library's lines takes long.
        EXPECT_TRUE(workFile(t, question.library) ==
                    library.substr(0, library.size() - record("r", 1000).size()) + record("q", 1000));
        EXPECT_EQ(workFile(t, question.count), "1000");
        EXPECT_FALSE(isInWorkDir(t, "quor00k.2.txt"));
    }
    {
        TestStore t;  // at 1000, its count 0 as a run stopped before counting left it
        writeFiles(t, withFile(restartedOnce, "data00.txt", "0"));
        store(t, LibraryId::question, "q");
        EXPECT_EQ(t.log(), "1001");
        const Files after = workDirectoryFiles(t), expected = restartedAgainFiles("q", {});
        for (const auto& [name, bytes] : expected) EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name;
        EXPECT_EQ(after.size(), expected.size());
    }
}

TEST(SentenceLibraryDeathTest, ARunKilledBetweenRecordAndCountLeavesALibraryTheNextRunContinues) {
    TestStore t;
    putBaSentence(t);
    store(t, LibraryId::baBei, "first");
    const std::filesystem::path count = t.os.files.resolve(baBei.count).value();
    EXPECT_EXIT((killAtRenameOnto(count), store(t, LibraryId::baBei, "second")),
                ::testing::KilledBySignal(SIGKILL), "");
    // The second record is on disk, its count is not.
    EXPECT_EQ(workFile(t, baBei.count), "1");
    EXPECT_TRUE(workFile(t, baBei.library).ends_with("\nsecond\n\n0\n0\n0\n2\n"));
    expectALaterRunStores(t, "third", 3);
}

}  // namespace
}  // namespace quor::library_store
