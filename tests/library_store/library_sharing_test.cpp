#include "library_store/sentence_library.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/file_faults.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"
#include "support/lock_refusals.h"
#include "platform/text/encoding.h"
#include "platform/time/time_units.h"
#include "support/guarded_child.h"
#include "support/hang_guard.h"

namespace quor::library_store {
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

// What a run says on standard error, read from `fd` up to the first line end (or, with
// `whole`, to the end). Waited for up to the hang guard, which only stops a test whose run
// hangs (the waiting run says it waits as soon as it finds the library locked, however slow
// the machine): the test then fails, naming `what` it waited for.
std::string saidOn(int fd, bool whole, std::string_view what) {
    std::string said;
    char c = 0;
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, hangGuardMillisLeft());
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) ADD_FAILURE() << "the hang guard ran out waiting for " << what;
        if (ready != 1 || ::read(fd, &c, 1) != 1) break;
        said += c;
        if (c == '\n' && !whole) break;
    }
    return said;
}

// The first byte written to `fd`, or -1 once its writers closed it, waited for up to the hang
// guard.
int firstByteOn(int fd, std::string_view what) {
    pollfd p{fd, POLLIN, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, hangGuardMillisLeft());
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) ADD_FAILURE() << "the hang guard ran out waiting for " << what;
        unsigned char c = 0;
        return ready == 1 && ::read(fd, &c, 1) == 1 ? c : -1;
    }
}

// Runs started side by side in one working directory take turns on each library: every
// record is numbered once, none is lost, and the count ends at the last.
TEST(LibrarySharing, RunsInOneWorkingDirectoryNumberEveryRecordOnce) {
    TestStore t;
    constexpr int runs = 3, storesPerRun = 20;
    std::vector<pid_t> children;
    for (int r = 0; r < runs; ++r) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            LaterRun run(t);
            putBaSentence(run);
            try {
                for (int i = 0; i < storesPerRun; ++i) {
                    store(run, LibraryId::baBei, "x");
                    store(run, LibraryId::question, "q");
                }
            } catch (const LibraryError&) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        const int status = childStatus(pid, "a run storing beside the others");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a run was refused or died: " << status;
    }
    for (const LibraryFiles* files : {&baBei, &question}) {
        SCOPED_TRACE(platform::gbkToUtf8(files->library));
        const std::map<int, int> numbers = recordNumbersIn(workFile(t, files->library));
        ASSERT_EQ(numbers.size(), std::size_t{runs * storesPerRun});
        EXPECT_EQ(numbers.begin()->first, 1);
        EXPECT_EQ(numbers.rbegin()->first, runs * storesPerRun);
        for (const auto& [number, times] : numbers) EXPECT_EQ(times, 1) << "record " << number;
        EXPECT_EQ(workFile(t, files->count), std::to_string(runs * storesPerRun));
    }
}

// A run that finds another storing waits for it and says so once. The other lets go only
// after the waiting run has said so (on standard error, which the test reads), so that the
// order holds on any machine.
TEST(LibrarySharing, ARunThatWaitsForAnotherSaysSoOnce) {
    TestStore t;
    int notes[2], go[2];
    ASSERT_EQ(::pipe(notes), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(notes[1], STDERR_FILENO);
        ::close(notes[0]), ::close(notes[1]), ::close(go[1]);
        // Once the other run holds the lock: had it taken it before the fork, this run would
        // hold it too.
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(3);
        platform::Settings settings = platform::Settings::forTests(t.dir.data(), t.dir.work());
        settings.consoleMode = platform::ConsoleMode::gbk;  // its notes go to standard error
        platform::Platform os(settings);
        StoreState state;
        int number = 0;
        try {
            number = storeInLibrary(os.files, os.notes, state, LibraryId::baBei, sentenceOf(baWords)).number;
        } catch (const LibraryError&) {
            ::_exit(1);
        }
        ::_exit(number == 1 ? 0 : 2);
    }
    ::close(notes[1]), ::close(go[0]);
    auto other = t.os.files.lock(lockFileOf(baBei), nullptr);
    const bool held = other.lock.held() && ::write(go[1], "g", 1) == 1;
    ::close(go[1]);  // without the go, the waiting run ends
    ASSERT_TRUE(held);
    std::string said = saidOn(notes[0], false, "the run to say that it waits for the other");
    EXPECT_FALSE(isInWorkDir(t, baBei.library));  // still waiting
    other.lock = {};
    said += saidOn(notes[0], true, "the run to end what it says");
    ::close(notes[0]);
    const int status = childStatus(pid, "the waiting run");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "1: the store was refused; 2: its record was not numbered 1; 3: never told to start; else it died: "
        << status;
    EXPECT_EQ(said, "quor: waiting for another run that is storing in " + wholePathOf(t, baBei.library) + "\n");
    EXPECT_TRUE(isInWorkDir(t, baBei.library));
}

// However often a run waits for another, it says so once. Each store finds the library
// locked: the other lets go only once the store's lock has been refused.
TEST(LibrarySharing, ARunThatWaitsOftenSaysSoOnce) {
    TestStore t;
    LaterRun run(t);
    putBaSentence(run);
    for (const LibraryId id : {LibraryId::baBei, LibraryId::baBei, LibraryId::question}) {
        auto other = t.os.files.lock(lockFileOf(filesOf(id)), nullptr);
        ASSERT_TRUE(other.lock.held());
        const int refusedBefore = lockRefusals();
        std::thread storing([&] { store(run, id, "x"); });
        const bool refused = waitForLockRefusalAfter(refusedBefore);
        other.lock = {};
        storing.join();
        ASSERT_TRUE(refused) << "the hang guard ran out waiting for the store to find the library locked";
    }
    EXPECT_EQ(run.os.console.recorded(), "121");
    EXPECT_EQ(run.os.notes.recorded(),
              std::vector<std::string>{"waiting for another run that is storing in " + wholePathOf(t, baBei.library)});
}


// A store of the question library started while another is stopped between any two of its
// calls of the file system: before the other holds the lock it stores at once, after that it
// waits; never is it refused, and both records are numbered, the one that took the lock first
// first, in a library that restarts or one that does not.
TEST(LibrarySharing, AStoreStartedAtAnyPointOfAnotherStoresAfterIt) {
    const auto numbered = [&](const char* first, const char* second) {
        return Files{{"data00.txt", "4"}, {"quor00k.txt", twoRecords + record(first, 3) + record(second, 4)},
                     {"quor00k.txt.lock", ""}};
    };
    struct Case {
        const char* name;
        Files before;
        Files firstThenSecond, secondThenFirst;  // "a" is the first store, "b" the one started during it
    };
    const Case cases[] = {
        {"a restart", aboutToRestart, restartedFiles("a", {"b"}),
         restartedFiles("b", {"a"})},
        {"a store that does not restart", {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}}, numbered("a", "b"),
         numbered("b", "a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t calls = 0;
        {
            TestStore t;
            writeFiles(t, c.before);
            const FileCallFaults counting;
            store(t, LibraryId::question, "a");
            calls = counting.calls().size();  // before anything else is looked at
        }
        for (int k = 1; k <= static_cast<int>(calls); ++k) {
            SCOPED_TRACE("started before call " + std::to_string(k));
            TestStore t;
            writeFiles(t, c.before);
            LaterRun second(t);
            pid_t child = -1;
            int readEnd = -1;
            bool secondWaited = false;
            const auto startTheSecond = [&] {
                int told[2];
                ASSERT_EQ(::pipe(told), 0);
                child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    FileCallFaults::forgetInChild();
                    // Not even the first store's lock, open when it was forked, stays held here.
                    for (int fd = 3; fd < 1024; ++fd)
                        if (fd != told[1]) ::close(fd);
                    tellLockRefusalsTo(told[1]);
                    try {
                        store(second, LibraryId::question, "b");
                    } catch (const LibraryError&) {
                        ::_exit(1);
                    }
                    ::_exit(0);
                }
                ::close(told[1]);
                // Until the second has stored (its end of the pipe closes) or found the lock held;
                // the pipe stays open while it tells of later refusals.
                secondWaited = firstByteOn(told[0], "the second store to store or wait") == 'r';
                readEnd = told[0];
            };
            {
                const FileCallFaults pausing(AtFileCall::pausingFor(k, startTheSecond));
                store(t, LibraryId::question, "a");
            }
            const int status = childStatus(child, "the second store");
            ::close(readEnd);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused or died: " << status;
            EXPECT_EQ(workDirectoryFiles(t), secondWaited ? c.firstThenSecond : c.secondThenFirst);
        }
    }
}

}  // namespace
}  // namespace quor::library_store
