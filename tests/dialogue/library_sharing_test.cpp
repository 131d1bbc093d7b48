#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <thread>
#include <vector>

#include "library_test_support.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;

// The record numbers of a library file, each with how often it stands there.
std::map<int, int> recordNumbersIn(const std::string& library) {
    std::map<int, int> numbers;
    std::size_t lineStart = 0;
    for (int line = 1; lineStart < library.size(); ++line) {
        const std::size_t end = library.find('\n', lineStart);
        if (line % 55 == 0) ++numbers[std::stoi(library.substr(lineStart, end - lineStart))];
        lineStart = end + 1;
    }
    return numbers;
}

// Runs started side by side in one working directory take turns on each library: every
// record is numbered once, none is lost, and the count ends at the last.
TEST(LibrarySharing, RunsInOneWorkingDirectoryNumberEveryRecordOnce) {
    TestWorld t;
    constexpr int runs = 3, storesPerRun = 20;
    std::vector<pid_t> children;
    for (int r = 0; r < runs; ++r) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            LaterRun run(t);
            putBaSentence(run.world);
            try {
                for (int i = 0; i < storesPerRun; ++i) {
                    storeInLibrary(run.world, LibraryId::baBei, "x");
                    storeInLibrary(run.world, LibraryId::question, "q");
                }
            } catch (const LibraryError&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run was refused or died: " << status;
    }
    for (const LibraryFiles* files : {&baBei, &question}) {
        SCOPED_TRACE(files->library);
        const std::map<int, int> numbers = recordNumbersIn(workFile(t, files->library));
        ASSERT_EQ(numbers.size(), std::size_t{runs * storesPerRun});
        EXPECT_EQ(numbers.begin()->first, 1);
        EXPECT_EQ(numbers.rbegin()->first, runs * storesPerRun);
        for (const auto& [number, times] : numbers) EXPECT_EQ(times, 1) << "record " << number;
        EXPECT_EQ(workFile(t, files->count), std::to_string(runs * storesPerRun));
    }
}

// A run that finds another storing waits for it and says so once, however often it waits.
TEST(LibrarySharing, ARunThatWaitsForAnotherSaysSoOnce) {
    TestWorld t;
    LaterRun run(t);
    putBaSentence(run.world);
    for (const LibraryId id : {LibraryId::baBei, LibraryId::baBei, LibraryId::question}) {
        auto other = t.os.files.lock(lockFileOf(filesOf(id)), nullptr);
        ASSERT_TRUE(other.lock.held());
        std::thread store([&] { storeInLibrary(run.world, id, "x"); });
        // The store waits until the other lets go, however long that takes.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        other.lock = {};
        store.join();
    }
    EXPECT_EQ(run.os.console.recorded(), "121");
    const auto& notes = run.os.notes.recorded();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], "waiting for another run that is storing in " + wholePathOf(t, baBei.library));
}

}  // namespace
}  // namespace quor::dialogue
