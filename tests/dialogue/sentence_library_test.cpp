#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "dialogue_test_support.h"
#include "platform/encoding.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using intake::Component;

const LibraryFiles& baBei = filesOf(LibraryId::baBei);
const LibraryFiles& question = filesOf(LibraryId::question);

// The 55 lines of a record whose word groups hold the given words.
std::string recordText(std::initializer_list<std::pair<int, std::string>> words, const std::string& text, int n) {
    std::array<std::array<std::string, 8>, 6> groups{};
    std::array<int, 6> used{};
    for (const auto& [group, word] : words) groups[group][used[group]++] = word;
    std::string out = "\n";
    for (const auto& g : groups)
        for (const auto& w : g) out += w + "\n";
    return out + text + "\n\n0\n0\n0\n" + std::to_string(n) + "\n";
}

void putBaSentence(World& w) {
    putWords(w, Component::predicate, {"吃_ss00200400v"});
    putWords(w, Component::subject, {"我_ss00100400rr"});
    putWords(w, Component::adverbial, {"把_ss00500400pba", "苹果_ss00500400n"});
}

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

    platform::Platform os2{platform::Settings::forTests(t.dir.data(), t.dir.work())};
    lexicon::WordTables words2;
    lexicon::SenseTables senses2;
    World next{os2, words2, senses2};
    putBaSentence(next);
    storeInLibrary(next, LibraryId::baBei, "c");
    EXPECT_EQ(os2.console.recorded(), "3");
    EXPECT_EQ(workFile(t, baBei.count), "3");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3 * 55);
    EXPECT_TRUE(file.ends_with("\nc\n\n0\n0\n0\n3\n"));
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

TEST(SentenceLibrary, ARunStoresNothingOnceItsLastNumberReached1000) {
    TestWorld t;
    writeWorkFile(t, baBei.count, "5");
    t.world.dialogue.library(LibraryId::baBei).recordCount = 1000;
    storeInLibrary(t.world, LibraryId::baBei, "x");
    EXPECT_EQ(t.log(), "");
    EXPECT_EQ(workFile(t, baBei.count), "5");
    EXPECT_FALSE(t.os.files.exists(baBei.library));
}

TEST(SentenceLibrary, TheQuestionPastRecord1000RestartsItsLibraryAndKeepsTheOldFile) {
    TestWorld t;
    writeWorkFile(t, question.count, "1000");
    writeWorkFile(t, question.library, "older records\n");
    writeWorkFile(t, "quor00k.1.txt", "an earlier restart");
    putWords(t.world, Component::predicate, {"来_ss00200500v"});
    storeInLibrary(t.world, LibraryId::question, "q");
    EXPECT_EQ(t.log(), "1001");
    EXPECT_EQ(workFile(t, question.library), "hello world");
    EXPECT_EQ(workFile(t, question.count), "0");
    EXPECT_EQ(workFile(t, "quor00k.1.txt"), "an earlier restart");
    EXPECT_EQ(workFile(t, "quor00k.2.txt"), "older records\n" + recordText({{0, "来_ss00200500v"}}, "q", 1001));
    // The rest of the run stores no question.
    storeInLibrary(t.world, LibraryId::question, "r");
    EXPECT_EQ(t.log(), "1001");
    EXPECT_EQ(workFile(t, question.library), "hello world");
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

TEST(SentenceLibrary, AFileThatCannotBeUsedEndsTheRunAndLosesNothing) {
    {
        TestWorld t;  // the library file is a directory
        writeWorkFile(t, baBei.count, "3");
        std::filesystem::create_directory(t.os.files.resolve(baBei.library).value());
        EXPECT_THROW(storeInLibrary(t.world, LibraryId::baBei, "x"), LibraryError);
        EXPECT_EQ(workFile(t, baBei.count), "3");
        EXPECT_EQ(t.log(), "");
    }
    {
        TestWorld t;  // the count file is a directory
        std::filesystem::create_directory(t.os.files.resolve(baBei.count).value());
        EXPECT_THROW(storeInLibrary(t.world, LibraryId::baBei, "x"), LibraryError);
        EXPECT_FALSE(t.os.files.exists(baBei.library));
    }
    for (const bool countLinked : {true, false}) {
        TestWorld t;  // a link to a file outside: neither read nor written through
        const auto outside = t.dir.path() / "outside.txt";
        { std::ofstream(outside) << "7\n"; }
        writeWorkFile(t, baBei.count, "3");
        const auto linked = t.os.files.resolve(countLinked ? baBei.count : baBei.library).value();
        std::filesystem::remove(linked);
        std::filesystem::create_symlink(outside, linked);
        EXPECT_THROW(storeInLibrary(t.world, LibraryId::baBei, "x"), LibraryError);
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "7\n");
        EXPECT_TRUE(std::filesystem::is_symlink(linked));
    }
}

// A number that is the largest int, in the count file or ending the library, leaves none
// for another record: every library refuses it and writes nothing; one below it still
// numbers the last record there is.
TEST(SentenceLibrary, ALibraryAtTheIntegerLimitIsRefusedAndLeftAsItWas) {
    const std::string limit = "2147483647";
    const std::string lastRecord = recordText({}, "old", 2147483647);
    struct Case {
        std::string count;    // empty: no count file
        std::string library;  // empty: no library file
        bool refused;
        std::string blamed;   // the file the message names: "count" or "library"
    };
    const Case cases[] = {
        {limit, "", true, "count"},
        {limit, lastRecord, true, "library"},
        {"2147483646", lastRecord, true, "library"},
        {"", lastRecord, true, "library"},
        {"99999999999", "", true, "count"},  // read as far as an int goes
        {"2147483646", "", false, ""},
    };
    for (const LibraryId id : {LibraryId::baBei, LibraryId::subjectless, LibraryId::question}) {
        const LibraryFiles& files = filesOf(id);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(files.library) + " count " + c.count);
            TestWorld t;
            putBaSentence(t.world);
            if (!c.count.empty()) writeWorkFile(t, files.count, c.count);
            if (!c.library.empty()) writeWorkFile(t, files.library, c.library);
            if (!c.refused) {
                storeInLibrary(t.world, id, "x");
                EXPECT_EQ(t.log(), limit);
                continue;
            }
            try {
                storeInLibrary(t.world, id, "x");
                ADD_FAILURE() << "not refused";
            } catch (const LibraryError& e) {
                const std::string_view blamed = c.blamed == "count" ? files.count : files.library;
                EXPECT_EQ(std::string(e.what()), platform::gbkToUtf8(blamed) + " holds the record number " + limit +
                                                     ", the largest there is, so no further record can be numbered");
            }
            EXPECT_EQ(t.log(), "");
            EXPECT_EQ(t.os.files.exists(files.count), !c.count.empty());
            if (!c.count.empty()) {
                EXPECT_EQ(workFile(t, files.count), c.count);
            }
            EXPECT_EQ(t.os.files.exists(files.library), !c.library.empty());
            if (!c.library.empty()) {
                EXPECT_EQ(workFile(t, files.library), c.library);
            }
        }
    }
}

TEST(SentenceLibraryDeathTest, ARunKilledBetweenRecordAndCountLeavesALibraryTheNextRunContinues) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "first");
    t.os.files.beforeReplaceHook = [](std::string_view) { std::raise(SIGKILL); };
    EXPECT_EXIT(storeInLibrary(t.world, LibraryId::baBei, "second"), ::testing::KilledBySignal(SIGKILL), "");
    // The second record is on disk, its count is not.
    EXPECT_EQ(workFile(t, baBei.count), "1");
    EXPECT_TRUE(workFile(t, baBei.library).ends_with("\nsecond\n\n0\n0\n0\n2\n"));

    platform::Platform os2{platform::Settings::forTests(t.dir.data(), t.dir.work())};
    lexicon::WordTables words2;
    lexicon::SenseTables senses2;
    World next{os2, words2, senses2};
    putBaSentence(next);
    storeInLibrary(next, LibraryId::baBei, "third");
    EXPECT_EQ(os2.console.recorded(), "3");
    EXPECT_EQ(workFile(t, baBei.count), "3");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3 * 55);
    EXPECT_TRUE(file.ends_with("\nthird\n\n0\n0\n0\n3\n"));
}

}  // namespace
}  // namespace quor::dialogue
