#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "dialogue_test_support.h"
#include "platform/encoding.h"
#include "support/file_size_limit.h"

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

// What storing a sentence was refused with; a store that is not refused fails the test.
std::string refusalOf(World& world, LibraryId id) {
    try {
        storeInLibrary(world, id, "x");
    } catch (const LibraryError& e) {
        return e.what();
    }
    ADD_FAILURE() << "not refused";
    return {};
}

// A later run of the program in the same data and working directories.
struct LaterRun {
    explicit LaterRun(const TestWorld& earlier) : os{platform::Settings::forTests(earlier.dir.data(), earlier.dir.work())} {}
    platform::Platform os;
    lexicon::WordTables words;
    lexicon::SenseTables senses;
    World world{os, words, senses};
};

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

    LaterRun later(t);
    World& next = later.world;
    putBaSentence(next);
    storeInLibrary(next, LibraryId::baBei, "c");
    EXPECT_EQ(later.os.console.recorded(), "3");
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
    for (const bool countLinked : {true, false}) {
        TestWorld t;  // a hard link to a file outside: not written through either
        const auto outside = t.dir.path() / "outside.txt";
        { std::ofstream(outside) << "7\n"; }
        std::filesystem::create_hard_link(outside, t.os.files.resolve(countLinked ? baBei.count : baBei.library).value());
        const std::string refusal = refusalOf(t.world, LibraryId::baBei);
        EXPECT_NE(refusal.find("hard link"), std::string::npos) << refusal;
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "7\n");
        EXPECT_FALSE(t.os.files.exists(countLinked ? baBei.library : baBei.count));
    }
    {
        TestWorld t;  // a refusal touches no file: the missing count file is not made
        std::filesystem::create_symlink(t.dir.path() / "outside.txt", t.os.files.resolve(baBei.library).value());
        const auto whole = std::filesystem::absolute(t.os.files.resolve(baBei.library).value()).lexically_normal();
        EXPECT_EQ(refusalOf(t.world, LibraryId::baBei), whole.string() + " is a symbolic link, which is not followed");
        EXPECT_FALSE(t.os.files.exists(baBei.count));
        EXPECT_FALSE(std::filesystem::exists(t.dir.path() / "outside.txt"));
    }
    {
        TestWorld t;  // a count file that cannot be made is named with its whole path
        std::filesystem::create_directory(t.os.files.resolve(std::string(baBei.count) + ".new").value());
        const auto whole = std::filesystem::absolute(t.os.files.resolve(baBei.count).value()).lexically_normal();
        EXPECT_EQ(refusalOf(t.world, LibraryId::baBei), "cannot create the count file " + whole.string());
    }
}

TEST(SentenceLibrary, ANegativeCountIsRefusedAndLeftAsItWas) {
    for (const std::string count : {"-5", "-1", "-2147483648"}) {
        SCOPED_TRACE(count);
        TestWorld t;
        writeWorkFile(t, baBei.count, count);
        EXPECT_EQ(refusalOf(t.world, LibraryId::baBei), platform::gbkToUtf8(baBei.count) + " holds the record number " +
                                                            count + ", below 0, so no record can be numbered after it");
        EXPECT_EQ(workFile(t, baBei.count), count);
        EXPECT_FALSE(t.os.files.exists(baBei.library));
        EXPECT_EQ(t.log(), "");
    }
}

// A record whose append was cut short (a full disk, a kill) is dropped with one note, so
// that the next record follows the last whole one; text that is no record is left alone.
TEST(SentenceLibrary, ARecordCutShortIsDroppedBeforeTheNextIsAdded) {
    const std::string first = recordText({{1, "我_ss00100400rr"}}, "first", 1);
    const std::string second = recordText({{0, "吃_ss00200400v"}}, "second", 2);
    const auto cut = [](const std::string& record, int lines) {
        std::size_t at = 0;
        for (int i = 0; i < lines; ++i) at = record.find('\n', at) + 1;
        return record.substr(0, at);
    };
    struct Case {
        const char* name;
        LibraryId id;
        std::string before;
        std::string count;  // empty: no count file
        std::size_t dropped;
        int number;  // of the record added
    };
    const Case cases[] = {
        {"a whole record", LibraryId::baBei, first, "1", 0, 2},
        {"lines of a record after a whole one", LibraryId::baBei, first + cut(second, 20), "1", cut(second, 20).size(), 2},
        {"a record cut inside a line", LibraryId::baBei, first + cut(second, 3) + "\xce\xd2_ss00", "1",
         cut(second, 3).size() + 7, 2},
        {"one line end too many", LibraryId::subjectless, first + "\n", "1", 1, 2},
        {"all but the number", LibraryId::subjectless, first + cut(second, 54), "", cut(second, 54).size(), 2},
        {"the first record cut short", LibraryId::baBei, cut(first, 30), "", cut(first, 30).size(), 1},
        {"a restarted library's first record cut short", LibraryId::question, "hello world" + cut(first, 10), "0",
         cut(first, 10).size(), 1},
        {"text that is no record", LibraryId::baBei, "older text\n", "4", 0, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld t;
        const LibraryFiles& files = filesOf(c.id);
        writeWorkFile(t, files.library, c.before);
        if (!c.count.empty()) writeWorkFile(t, files.count, c.count);
        putBaSentence(t.world);
        storeInLibrary(t.world, c.id, "x");
        EXPECT_EQ(t.log(), std::to_string(c.number));
        const std::string kept = c.before.substr(0, c.before.size() - c.dropped);
        EXPECT_EQ(workFile(t, files.library), kept + formatRecord(recordOfSentence(t.world, "x", c.number)));
        const auto& notes = t.os.notes.recorded();
        if (c.dropped == 0) {
            EXPECT_TRUE(notes.empty());
            continue;
        }
        ASSERT_EQ(notes.size(), 1u);
        const auto whole = std::filesystem::absolute(t.os.files.resolve(files.library).value()).lexically_normal();
        EXPECT_EQ(notes[0], whole.string() + " ended in a record cut short: its last " + std::to_string(c.dropped) +
                                " bytes were dropped, back to its last whole record");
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
            const std::string_view blamed = c.blamed == "count" ? files.count : files.library;
            EXPECT_EQ(refusalOf(t.world, id), platform::gbkToUtf8(blamed) + " holds the record number " + limit +
                                                  ", the largest there is, so no further record can be numbered");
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
    // Killed as the count is put in place, the library ends with a record above its count;
    // killed as the restarted library is, the count is 0 and the library is gone.
    for (const auto& [killedAt, nextNumber] : {std::pair{question.count, "1002"}, std::pair{question.library, "1"}}) {
        SCOPED_TRACE(platform::gbkToUtf8(killedAt));
        TestWorld t;
        writeWorkFile(t, question.library, recordText({}, "older", 1000));
        writeWorkFile(t, question.count, "1000");
        t.os.files.beforeReplaceHook = [killed = killedAt](std::string_view name) {
            if (name == killed) std::raise(SIGKILL);
        };
        EXPECT_EXIT(storeInLibrary(t.world, LibraryId::question, "q1"), ::testing::KilledBySignal(SIGKILL), "");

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
        EXPECT_EQ(later.os.console.recorded(), nextNumber);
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

    LaterRun later(t);
    World& next = later.world;
    putBaSentence(next);
    storeInLibrary(next, LibraryId::baBei, "third");
    EXPECT_EQ(later.os.console.recorded(), "3");
    EXPECT_EQ(workFile(t, baBei.count), "3");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 3 * 55);
    EXPECT_TRUE(file.ends_with("\nthird\n\n0\n0\n0\n3\n"));
}

// A store that finds the disk full ends the run and leaves the library as it was, so that
// a later run with room puts its record right after the last one.
TEST(SentenceLibrary, AStoreOnAFullDiskLeavesTheLibraryAsItWas) {
    TestWorld t;
    putBaSentence(t.world);
    storeInLibrary(t.world, LibraryId::baBei, "first");
    const std::string before = workFile(t, baBei.library);
    {
        const FileSizeLimit full(before.size() + 100);  // part of the next record fits
        EXPECT_THROW(storeInLibrary(t.world, LibraryId::baBei, "second"), LibraryError);
    }
    EXPECT_EQ(workFile(t, baBei.library), before);
    EXPECT_EQ(workFile(t, baBei.count), "1");

    LaterRun later(t);
    World& next = later.world;
    putBaSentence(next);
    storeInLibrary(next, LibraryId::baBei, "third");
    const std::string file = workFile(t, baBei.library);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2 * 55);
    EXPECT_TRUE(file.ends_with("\nthird\n\n0\n0\n0\n2\n"));
    EXPECT_TRUE(later.os.notes.recorded().empty());
}

}  // namespace
}  // namespace quor::dialogue
