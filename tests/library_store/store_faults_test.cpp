// A store stopped at the calls of the file system it makes: killed right before each that
// leaves files another kill does not, or the call failing with an I/O error or a full disk at
// each call that does more than look and at a seeded sample of its looks. Whatever stops it, the store says so (or,
// killed, says nothing), and one clean store after it leaves the files of stores that were
// never stopped, with the stopped store's sentence stored exactly when its bytes reached the
// library: a store that goes on past a failure leaves those files at once. And what a store
// puts on the disk, in its order: a name that a later step relies on (the record of intent's,
// a renamed file's, a library made by its first record) lasts past a crash of the machine
// before that step, as a write-ahead log's do. And reads that come back short, read on.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstddef>
#include <iterator>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library_store/restart_thresholds.h"
#include "library_store/sentence_library.h"
#include "support/file_faults.h"
#include "support/guarded_child.h"
#include "support/library_test_support.h"
#include "support/scoped_working_dir.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;

// A store of "s" in the question library, from the files `before`, and the files that stores
// never stopped leave: "s" then "n", "n" alone (where "s" was not stored), "s" alone; and what
// the store of "s" writes, renames, removes and puts on the disk, in its order ("work" is the
// working directory).
struct Scenario {
    const char* name;
    Files before;
    int number;  // the number "s" is stored as
    Files sThenN, nAlone, sAlone;
    std::vector<FileCall> writes;
};

// A new text written whole and put on the disk.
std::vector<FileCall> newText(const char* name) { return {{"ftruncate", name}, {"pwrite", name}, {"fsync", name}}; }

std::vector<FileCall> operator+(std::vector<FileCall> calls, const std::vector<FileCall>& more) {
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

const FileCall syncWork = {"fsync", "work"};
// The record appended and put on the disk.
const std::vector<FileCall> append = {{"write", "quor00k.txt"}, {"fsync", "quor00k.txt"}};
// The count's new text in its place, and that on the disk.
const std::vector<FileCall> putCount = {{"renameat2", "data00.txt"}, syncWork};
// A restart's steps after its append, each put on the disk before the next, keeping the
// library as `keptAs`.
std::vector<FileCall> restartStepsKeeping(const char* keptAs) {
    return putCount + std::vector<FileCall>{{"renameat2", keptAs}, syncWork, {"renameat2", "quor00k.txt"}, syncWork,
                                            {"unlinkat", "quor00k.txt.restart"}, syncWork};
}
const std::vector<FileCall> restartSteps = restartStepsKeeping("quor00k.1.txt");

// The first lines of a record, as a kill in its append leaves them.
const std::string torn = firstLines(record("torn", 3), 20);

const Scenario scenarios[] = {
    {"a store that makes the library",
     {},
     1,
     {{"quor00k.txt", record("s", 1) + record("n", 2)}, {"data00.txt", "2"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", record("n", 1)}, {"data00.txt", "1"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", record("s", 1)}, {"data00.txt", "1"}, {"quor00k.txt.lock", ""}},
     newText("data00.txt.new") + append + std::vector<FileCall>{syncWork} + putCount},
    {"a store that does not restart",
     {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}},
     3,
     {{"quor00k.txt", twoRecords + record("s", 3) + record("n", 4)}, {"data00.txt", "4"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("n", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("s", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}},
     newText("data00.txt.new") + append + putCount},
    // The record of intent and its name are on the disk before the question is appended.
    {"a restart", aboutToRestart, 1001, restartedFiles("s", {"n"}), restartedFiles("n", {}),
     restartedFiles("s", {}),
     newText("data00.txt.new") + newText("quor00k.txt.new") + newText("quor00k.txt.restart") +
         std::vector<FileCall>{syncWork} + append + restartSteps},
    {"a store finishing a restart stopped after its question",
     {{"quor00k.txt", appended}, {"data00.txt", "1000"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
     1, restartedFiles("q1", {"s", "n"}), restartedFiles("q1", {"n"}), restartedFiles("q1", {"s"}),
     // The restart's text made anew from quor's own, whatever the stopped run's was left as.
     newText("data00.txt.new") + putCount +
         std::vector<FileCall>{{"renameat2", "quor00k.1.txt"}, syncWork, {"unlinkat", "quor00k.txt.new"}} +
         newText("quor00k.txt.new") +
         std::vector<FileCall>{{"renameat2", "quor00k.txt"}, syncWork, {"unlinkat", "quor00k.txt.restart"}, syncWork} +
         newText("data00.txt.new") + append + putCount},
    // Its library kept aside already, by the stopped run: that is put on the disk before the
    // restart's text takes the library's name.
    {"a store finishing a restart stopped after keeping its library aside",
     {{"quor00k.1.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001}},
     1, restartedFiles("q1", {"s", "n"}), restartedFiles("q1", {"n"}), restartedFiles("q1", {"s"}),
     newText("data00.txt.new") + putCount + std::vector<FileCall>{syncWork, {"unlinkat", "quor00k.txt.new"}} +
         newText("quor00k.txt.new") +
         std::vector<FileCall>{{"renameat2", "quor00k.txt"}, syncWork, {"unlinkat", "quor00k.txt.restart"}, syncWork} +
         newText("data00.txt.new") + append + putCount},
    // The record cut short is dropped and that put on the disk before the append.
    {"a store that drops a record cut short",
     {{"quor00k.txt", twoRecords + torn}, {"data00.txt", "2"}},
     3,
     {{"quor00k.txt", twoRecords + record("s", 3) + record("n", 4)}, {"data00.txt", "4"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("n", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("s", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}},
     newText("data00.txt.new") + std::vector<FileCall>{{"ftruncate", "quor00k.txt"}, {"fsync", "quor00k.txt"}} +
         append + putCount},
    // A library that restarted before starts with the restart's text: it restarts again.
    {"a restart of a library restarted before", restartedOnce, 1001, restartedAgainFiles("s", {"n"}),
     restartedAgainFiles("n", {}), restartedAgainFiles("s", {}),
     newText("data00.txt.new") + newText("quor00k.txt.new") + newText("quor00k.txt.restart") +
         std::vector<FileCall>{syncWork} + append + restartStepsKeeping("quor00k.2.txt")},
};

// The calls of the store of "s" run clean, and the files it leaves.
std::vector<FileCall> cleanCalls(const Scenario& s) {
    TestStore t;
    writeFiles(t, s.before);
    std::vector<FileCall> calls;
    {
        const FileCallFaults counting;
        store(t, LibraryId::question, "s");
        calls = counting.calls();
    }
    EXPECT_EQ(workDirectoryFiles(t), s.sAlone);
    return calls;
}

// What the store of "s" was refused with while its call `k` failed with `error`; empty where
// it went on.
std::string refusalWithCallFailing(TestStore& t, int k, int error) {
    const FileCallFaults failing(AtFileCall::failing(k, error));
    try {
        store(t, LibraryId::question, "s");
    } catch (const LibraryError& e) {
        return e.what();
    }
    return {};
}

// What of the calls writes, renames, removes or puts on the disk.
std::vector<FileCall> writesOf(const std::vector<FileCall>& calls) {
    std::vector<FileCall> writes;
    for (const FileCall& call : calls)
        for (const char* writing : {"ftruncate", "pwrite", "write", "fsync", "renameat2", "unlinkat"})
            if (call.call == writing) writes.push_back(call);
    return writes;
}

// The last call that is `wanted`.
int lastCall(const std::vector<FileCall>& calls, const FileCall& wanted) {
    for (std::size_t k = calls.size(); k > 0; --k)
        if (calls[k - 1] == wanted) return static_cast<int>(k);
    ADD_FAILURE() << "no " << wanted.call << " of " << wanted.file;
    return 0;
}

// The clean store of "n" after the stopped one leaves the files of stores never stopped.
void expectTheNextStoreMends(const TestStore& t, const Scenario& s, bool stored) {
    LaterRun next(t);
    store(next, LibraryId::question, "n");
    EXPECT_EQ(workDirectoryFiles(t), stored ? s.sThenN : s.nAlone);
}

TEST(StoreFaults, WhatALaterStepReliesOnIsOnTheDiskBeforeIt) {
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(writesOf(cleanCalls(s)), s.writes);
    }
}

// The working directory that could not be put on the disk after a step is said as a failed
// write of what the step wrote there, with what stays stored; the store stops at once,
// leaving the files of the steps before it for the next store to finish (the sweep below).
TEST(StoreFaults, AWorkingDirectoryThatCannotBePutOnTheDiskIsSaid) {
    const std::string failed = " could not be written in its directory {w} (Input/output error)";
    const std::string sentenceStored = "; the sentence was stored as record {n} all the same, and the next store of "
                                       "the library numbers its record after it";
    const std::string restartDone = "the library's restart is done, but the removal of its record may not be on "
                                    "the disk: a next store that finds the record only removes it";
    const std::string appendedS = older + record("s", 1001);
    struct Row {
        const char* name;
        const Scenario& scenario;
        int sync;  // the how-manieth sync of the working directory in the store fails
        std::string refusal;  // {w}: the working directory; {n}: the number "s" is stored as
        Files after;
    };
    const Row rows[] = {
        {"the library made by the record", scenarios[0], 1,
         "cannot append to the library file {w}/quor00k.txt: it" + failed + sentenceStored,
         {{"quor00k.txt", record("s", 1)}, {"quor00k.txt.lock", ""}}},
        {"the count", scenarios[1], 1, "cannot write the count file {w}/data00.txt: it" + failed + sentenceStored,
         scenarios[1].sAlone},
        {"the record of intent, before the question", scenarios[2], 1,
         "cannot restart the library file {w}/quor00k.txt: {w}/quor00k.txt.restart" + failed,
         {{"quor00k.txt", older}, {"data00.txt", "1000"}, {"quor00k.txt.lock", ""}}},
        {"a restart's count", scenarios[2], 2, "cannot write the count file {w}/data00.txt: it" + failed + restartLeft,
         {{"quor00k.txt", appendedS}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001},
          {"quor00k.txt.lock", ""}}},
        {"the library kept aside", scenarios[2], 3,
         "cannot keep {w}/quor00k.txt as {w}/quor00k.1.txt: it" + failed + restartLeft,
         {{"quor00k.1.txt", appendedS}, {"data00.txt", "0"}, {"quor00k.txt.new", hw},
          {"quor00k.txt.restart", intent1001}, {"quor00k.txt.lock", ""}}},
        {"the restart's text in the library's place", scenarios[2], 4,
         "cannot restart the library file {w}/quor00k.txt: it" + failed + restartLeft,
         {{"quor00k.1.txt", appendedS}, {"quor00k.txt", hw}, {"data00.txt", "0"}, {"quor00k.txt.restart", intent1001},
          {"quor00k.txt.lock", ""}}},
        {"the record of intent removed", scenarios[2], 5,
         "cannot end the restart of the library file {w}/quor00k.txt: the removal of {w}/quor00k.txt.restart" +
             failed + "; the question was stored as record 1001, and " + restartDone,
         restartedFiles("s", {})},
        {"the count of a restart finished by a later store", scenarios[3], 1,
         "cannot write the count file {w}/data00.txt: it" + failed +
             "; the library's restart is left as it stands, and the next store of the library finishes it",
         {{"quor00k.txt", appended}, {"data00.txt", "0"}, {"quor00k.txt.new", hw}, {"quor00k.txt.restart", intent1001},
          {"quor00k.txt.lock", ""}}},
        {"the record of intent removed in a restart finished by a later store", scenarios[3], 4,
         "cannot end the restart of the library file {w}/quor00k.txt: the removal of {w}/quor00k.txt.restart" +
             failed + "; " + restartDone,
         restartedFiles("q1", {})},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<FileCall> calls = cleanCalls(row.scenario);
        int failing = 0;
        for (int k = 1, syncs = 0; k <= static_cast<int>(calls.size()) && failing == 0; ++k)
            if (calls[k - 1] == syncWork && ++syncs == row.sync) failing = k;
        ASSERT_GT(failing, 0);
        TestStore t;
        writeFiles(t, row.scenario.before);
        const std::string refusal = refusalWithCallFailing(t, failing, EIO);
        std::string expected = withWorkDir(t, row.refusal);
        for (std::size_t at; (at = expected.find("{n}")) != std::string::npos;)
            expected.replace(at, 3, std::to_string(row.scenario.number));
        EXPECT_EQ(refusal, expected);
        EXPECT_EQ(workDirectoryFiles(t), row.after);
        EXPECT_EQ(t.log(), "");
    }
}

// A sync that fails is never taken for bytes on the disk, whatever it fails with: only a
// working directory's answering EINVAL (a file system that cannot sync a directory) is
// passed over, and the store goes on. A file's failing so refuses the store as any failure.
TEST(StoreFaults, OnlyADirectoryThatCannotBeSyncedAtAllIsPassedOver) {
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        const std::vector<FileCall> calls = cleanCalls(s);
        for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
            if (calls[k - 1].call != "fsync") continue;
            SCOPED_TRACE("call " + std::to_string(k) + ", fsync of " + calls[k - 1].file);
            TestStore t;
            writeFiles(t, s.before);
            const std::string refusal = refusalWithCallFailing(t, k, EINVAL);
            if (calls[k - 1] == syncWork) {
                EXPECT_EQ(refusal, "");
                EXPECT_EQ(workDirectoryFiles(t), s.sAlone);
            } else {
                EXPECT_NE(refusal.find("(Invalid argument)"), std::string::npos) << refusal;
            }
        }
    }
}

// quor's own working directory is given as ".": a message names it whole as a user writes
// it, without a trailing slash, where the directory could not be put on the disk and where
// quor may not write in it.
TEST(StoreFaults, AWorkingDirectoryGivenAsADotIsNamedWithoutATrailingSlash) {
    struct Row {
        const char* name;
        FileCall failing;
        int error;
        std::string refusal;  // {w}: the working directory, as getcwd names it
    };
    const Row rows[] = {
        {"the working directory put on the disk", syncWork, EIO,
         "cannot append to the library file {w}/quor00k.txt: it could not be written in its directory {w} "
         "(Input/output error); the sentence was stored as record 1 all the same, and the next store of the library "
         "numbers its record after it"},
        {"the count's new text made there", {"openat", "data00.txt.new"}, EACCES,
         "cannot write the count file {w}/data00.txt: {w}/data00.txt.new may not be opened (permission denied or "
         "read-only); quor keeps its sentence libraries in its working directory {w}: make it writable, or start quor "
         "in a directory you may write"},
    };
    // A store of "s" in a library not yet made, from inside the working directory.
    const auto storeFromInside = [](TestStore& t) {
        const ScopedWorkingDir inWork(t.dir.work());
        library_format::LibraryRecord record;
        record.storedText = "s";
        storeInLibrary(platform::FileSystem(t.dir.data(), "."), t.os.notes, t.state, LibraryId::question, record);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int failing = 0;
        {
            TestStore clean;
            const FileCallFaults counting;
            storeFromInside(clean);
            failing = callNumber(counting.calls(), row.failing);
        }
        ASSERT_GT(failing, 0);
        TestStore t;
        std::string refusal;
        try {
            const FileCallFaults failed(AtFileCall::failing(failing, row.error));
            storeFromInside(t);
        } catch (const LibraryError& e) {
            refusal = e.what();
        }
        const ScopedWorkingDir inWork(t.dir.work());
        EXPECT_EQ(refusal, withWorkDirAs(row.refusal, std::filesystem::current_path().string()));
    }
}

// A read that comes back short, as one may where a signal or a network file system cuts it,
// is read on: with every read of one of the files it reads cut to a byte, each kind of store
// leaves the files of a store never stopped. And where a file's bytes decide whether it is
// quor's (a file of the user's whose first bytes are the restart's text), the whole of it is
// judged: the store is refused, and every file stays as it was.
TEST(StoreFaults, AReadCutShortIsReadOn) {
    std::set<std::string> readByAny;
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        std::set<std::string> read;
        for (const FileCall& call : cleanCalls(s))
            if (call.call == "pread") read.insert(call.file);
        readByAny.insert(read.begin(), read.end());
        for (const std::string& file : read) {
            SCOPED_TRACE("reads of " + file + " cut short");
            TestStore t;
            writeFiles(t, s.before);
            {
                const ShortReadsOf shortReads(file, 1);
                store(t, LibraryId::question, "s");
            }
            EXPECT_EQ(t.log(), std::to_string(s.number));
            EXPECT_EQ(workDirectoryFiles(t), s.sAlone);
        }
    }
    EXPECT_TRUE(readByAny.contains("quor00k.txt")) << "no read of a library was cut short";
    TestStore t;
    writeFiles(t, withFile(aboutToRestart, "quor00k.txt.new", hw + ", then my own notes"));
    Files before = workDirectoryFiles(t);
    {
        const ShortReadsOf shortReads("quor00k.txt.new", 1);
        EXPECT_EQ(refusalOf(t, LibraryId::question),
                  withWorkDir(t, restartRefused + "{w}/quor00k.txt.new holds something other than the restart's text "
                                                  "\"hello world\"" + moveItAway));
    }
    before[lockFileOf(question)] = "";
    EXPECT_EQ(workDirectoryFiles(t), before);
    EXPECT_EQ(t.log(), "");
}

// The calls a store is stopped at, numbered from 1. Killed: right before the first, and right
// before each call after one that does more than look, which leaves every state a kill can
// leave (callsAfterChanges). Failing: at every call that does more than look or puts on the disk, and at a sample
// of the looks, drawn with the seed QUOR_STORE_FAULTS_SEED (fixed in the test command: the
// failures of the others are the same code), or at every call where QUOR_STORE_FAULTS_ALL is
// set; tests/library_store/store_faults_soak.sh runs seed after seed for as long as asked.
struct StopPoints {
    std::vector<int> kills, failures;
    unsigned seed = 0;
};

StopPoints stopPointsOf(const std::vector<FileCall>& calls) {
    StopPoints points;
    const char* seed = std::getenv("QUOR_STORE_FAULTS_SEED");
    points.seed = seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 98;
    const bool all = std::getenv("QUOR_STORE_FAULTS_ALL") != nullptr;
    points.kills = callsAfterChanges(calls);
    std::mt19937 random(points.seed);
    for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
        const bool looks = onlyLooks(calls[k - 1]) && calls[k - 1].call != "fsync";
        if (all || !looks || random() % 4 == 0) points.failures.push_back(k);
    }
    return points;
}

// One test a kind of store, so that they run side by side.
class StoreFaultsDeathTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(StoreFaultsDeathTest, AStoreStoppedAtAnyCallIsMendedByTheNextStore) {
    const Scenario& s = scenarios[GetParam()];
    SCOPED_TRACE(s.name);
    const std::vector<FileCall> calls = cleanCalls(s);
    // "s" is in the library once its bytes are written, and stays there once they are on
    // the disk: an append that fails before that is cut back.
    const int written = lastCall(calls, {"write", "quor00k.txt"});
    const int onDisk = written + callNumber(std::vector<FileCall>(calls.begin() + written, calls.end()),
                                            {"fsync", "quor00k.txt"});
    ASSERT_GT(onDisk, written);
    const std::string storedSaid =
        "was stored as record " + std::to_string(s.number) + (restartsAt(question, s.number) ? "," : " all the same");
    const StopPoints points = stopPointsOf(calls);
    SCOPED_TRACE("QUOR_STORE_FAULTS_SEED=" + std::to_string(points.seed));
    const auto traceOf = [&](int k) {
        return "call " + std::to_string(k) + ", " + calls[k - 1].call + " of " + calls[k - 1].file;
    };
    for (const int k : points.kills) {
        SCOPED_TRACE(traceOf(k));
        TestStore t;
        writeFiles(t, s.before);
        EXPECT_EXIT((limitThisChild(), FileCallFaults(AtFileCall::killing(k)), store(t, LibraryId::question, "s")),
                    ::testing::KilledBySignal(SIGKILL), "");
        expectTheNextStoreMends(t, s, k > written);
    }
    for (const int k : points.failures) {
        SCOPED_TRACE(traceOf(k));
        for (const int error : {EIO, ENOSPC}) {
            SCOPED_TRACE(std::strerror(error));
            TestStore t;
            writeFiles(t, s.before);
            const std::string refusal = refusalWithCallFailing(t, k, error);
            // A working directory that could not be put on the disk is never passed over.
            if (calls[k - 1] == syncWork) {
                EXPECT_NE(refusal.find("could not be written in its directory"), std::string::npos) << refusal;
            }
            if (refusal.empty()) {
                EXPECT_EQ(workDirectoryFiles(t), s.sAlone) << "a store that went on past a failure";
                continue;
            }
            EXPECT_NE(refusal.find(std::strerror(error)), std::string::npos) << refusal;
            // A store that appended its sentence says so.
            EXPECT_EQ(refusal.find(storedSaid) != std::string::npos, k > onDisk) << refusal;
            EXPECT_EQ(t.log(), "");
            expectTheNextStoreMends(t, s, k > onDisk);
        }
    }
}

// "a store that makes the library" is named aStoreThatMakesTheLibrary.
std::string testNameOf(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name;
    bool capital = false;
    for (const char c : std::string(scenarios[info.param].name)) {
        if (c == ' ') {
            capital = true;
            continue;
        }
        name += capital ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        capital = false;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EachKindOfStore, StoreFaultsDeathTest, ::testing::Range<std::size_t>(0, std::size(scenarios)),
                         testNameOf);

}  // namespace
}  // namespace quor::library_store
