#include "library_store/sentence_library.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "library_store/mend_follower.h"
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

// Users who share a folder: root, the folder's owner, and another user; where the folder has
// the sticky bit, as /tmp has, only a file's owner (or the folder's, or root) renames or
// removes it.
constexpr uid_t user = 65534;
constexpr uid_t other = 65533;

// Runs started side by side in `t`'s working directory, each as its uid in `runs`, take turns
// on each library: every record is numbered once, none is lost, and the count ends at the
// last. Each run tells the test every message it got (a refusal, its notes), which the test
// prints; only the wait for another run may be said.
void expectRunsSideBySideNumberEveryRecordOnce(const TestStore& t, const std::vector<uid_t>& runs) {
    constexpr int storesPerRun = 20;
    const int stores = static_cast<int>(runs.size()) * storesPerRun;
    std::vector<StartedChild> children;
    for (const uid_t uid : runs) {
        children.push_back(startChild([&](int out) {
            limitThisChild();
            LaterRun run(t);
            putBaSentence(run);
            if (uid != 0 && !become(uid)) ::_exit(3);
            int status = 0;
            std::string refusal;
            try {
                for (int i = 0; i < storesPerRun; ++i) {
                    store(run, LibraryId::baBei, "x");
                    store(run, LibraryId::question, "q");
                }
            } catch (const LibraryError& e) {
                refusal = std::string("refused: ") + e.what() + "\n";
                status = 1;
            }
            std::string said;
            for (const std::string& note : run.os.notes.recorded()) said += "said: " + note + "\n";
            said += refusal;
            const bool toldAll = ::write(out, said.data(), said.size()) == static_cast<ssize_t>(said.size());
            ::_exit(toldAll ? status : 2);
        }));
        ASSERT_GE(children.back().pid, 0);
    }
    const std::string waiting = "said: waiting for another run that is storing in ";
    for (std::size_t r = 0; r < children.size(); ++r) {
        const ChildOutput run = finishChild(children[r], "a run storing beside the others");
        std::printf("run %zu (uid %u) got:\n%s", r + 1, static_cast<unsigned>(runs[r]), run.written.c_str());
        EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0)
            << "a run was refused, died or could not tell what it got (" << run.status << "):\n" << run.written;
        std::istringstream lines(run.written);
        for (std::string line; std::getline(lines, line);) EXPECT_TRUE(line.starts_with(waiting)) << line;
    }
    for (const LibraryFiles* files : {&baBei, &question}) {
        SCOPED_TRACE(platform::gbkToUtf8(files->library));
        const std::map<int, int> numbers = recordNumbersIn(workFile(t, files->library));
        ASSERT_EQ(numbers.size(), std::size_t(stores));
        EXPECT_EQ(numbers.begin()->first, 1);
        EXPECT_EQ(numbers.rbegin()->first, stores);
        for (const auto& [number, times] : numbers) EXPECT_EQ(times, 1) << "record " << number;
        EXPECT_EQ(workFile(t, files->count), std::to_string(stores));
    }
}

// Runs of one user in one working directory. Run it with --gtest_repeat=N for more rounds.
TEST(LibrarySharing, RunsInOneWorkingDirectoryNumberEveryRecordOnce) {
    const TestStore t;
    expectRunsSideBySideNumberEveryRecordOnce(t, {0, 0, 0});
}

// Runs of two users who may both store in a folder with the sticky bit: its owner, who may
// rename and remove every file there, and root, beside libraries of the owner's that everyone
// may write, as the owner leaves them for the other to append to. Run it with
// --gtest_repeat=N for more rounds.
TEST(LibrarySharing, RunsOfRootAndTheOwnerOfAStickyFolderNumberEveryRecordOnce) {
    const TestStore t;
    for (const LibraryFiles* files : {&baBei, &question}) {
        const std::filesystem::path library = t.os.files.resolve(files->library).value();
        writeWorkFile(t, files->library, "");
        ASSERT_EQ(::chown(library.c_str(), user, user), 0);
        ASSERT_EQ(::chmod(library.c_str(), 0666), 0);
    }
    ASSERT_EQ(::chown(t.dir.work().c_str(), user, user), 0);
    ASSERT_EQ(::chmod(t.dir.work().c_str(), 01777), 0);
    expectRunsSideBySideNumberEveryRecordOnce(t, {0, user, 0, user});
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
        limitThisChild();
        ::dup2(notes[1], STDERR_FILENO);
        ::close(notes[0]), ::close(notes[1]), ::close(go[1]);
        // Once the other run holds the lock: had it taken it before the fork, this run would
        // hold it too.
        char byte = 0;
        if (::read(go[0], &byte, 1) != 1) ::_exit(3);
        const platform::FileSystem files(t.dir.data(), t.dir.work());
        platform::Notes stderrNotes(stderr);  // its notes go to standard error
        StoreState state;
        int number = 0;
        try {
            number = storeInLibrary(files, stderrNotes, state, LibraryId::baBei, sentenceOf(baWords)).number;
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


// A name that other runs make anew and remove, again and again, while this store looks at it
// before the lock, so that no two of its looks agree: the count's new text, gone as its rights
// are asked and made anew by the look after. What stands there is found out under the lock,
// where no run changes it, and the store stores.
TEST(LibrarySharing, ANameThatOtherRunsKeepChangingIsLookedAtUnderTheLock) {
    TestStore t;
    writeFiles(t, {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}, {"data00.txt.new", "2"},
                   {"quor00k.txt.lock", ""}});
    const std::filesystem::path newText = t.dir.work() / "data00.txt.new";
    const FileCallFaults* looking = nullptr;
    // Until this store asks for the lock, the others store in turn.
    const auto othersStore = [&] {
        const auto& calls = looking->calls();
        if (std::any_of(calls.begin(), calls.end(), [](const FileCall& c) { return c.call == "flock"; })) return;
        if (std::filesystem::exists(newText)) std::filesystem::remove(newText);
        else std::ofstream(newText) << "2";
    };
    std::string refusal;
    {
        const FileCallFaults faults(AtFileCall::pausingAtEach({"faccessat", "data00.txt.new"}, othersStore));
        looking = &faults;
        try {
            store(t, LibraryId::question, "x");
        } catch (const LibraryError& e) {
            refusal = e.what();
        }
    }
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(t.log(), "3");
    EXPECT_EQ(workFile(t, "quor00k.txt"), twoRecords + record("x", 3));
}

// Two stores of the question library side by side, "a" and "b", from the files `before`, in a
// library that restarts or one that does not, and the files they leave in either order.
struct SharedStore {
    const char* name;
    Files before;
    Files firstThenSecond, secondThenFirst;  // "a" then "b", "b" then "a"
};

std::vector<SharedStore> sharedStores() {
    const auto numbered = [&](const char* first, const char* second) {
        return Files{{"data00.txt", "4"}, {"quor00k.txt", twoRecords + record(first, 3) + record(second, 4)},
                     {"quor00k.txt.lock", ""}};
    };
    return {
        {"a restart", aboutToRestart, restartedFiles("a", {"b"}), restartedFiles("b", {"a"})},
        {"a store that does not restart", {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}}, numbered("a", "b"),
         numbered("b", "a")},
    };
}

// The calls of the file system of a store of `text` from the files `before`, left alone.
std::vector<FileCall> callsOfAStore(const Files& before, const char* text) {
    TestStore t;
    writeFiles(t, before);
    const FileCallFaults counting;
    store(t, LibraryId::question, text);
    return counting.calls();
}

// A store of the question library started while another is stopped between any two of its
// calls of the file system: before the other holds the lock it stores at once, so that the
// other looks on at what it changed; after that it waits, and finds what the other left (so
// only the calls after one that changes the files are stopped at, callsAfterChanges). Never
// is it refused, and both records are numbered, the one that took the lock first first, in a
// library that restarts or one that does not.
TEST(LibrarySharing, AStoreStartedAtAnyPointOfAnotherStoresAfterIt) {
    for (const SharedStore& c : sharedStores()) {
        SCOPED_TRACE(c.name);
        // Before anything else is looked at.
        const std::vector<FileCall> calls = callsOfAStore(c.before, "a");
        const int locked = callNumber(calls, {"flock", "quor00k.txt.lock"});
        std::vector<int> points;
        for (int k = 1; k <= locked; ++k) points.push_back(k);
        for (const int k : callsAfterChanges(calls))
            if (k > locked) points.push_back(k);
        for (const int k : points) {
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
                    limitThisChild();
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

// This store of "a" from `c.before` while another run's store of "b" is stopped right before
// its call `change` and let go right before this store's call `at`: it is never refused, and
// stores after the other. Returns this store's calls.
std::vector<FileCall> storeWhileTheOtherChanges(const SharedStore& c, int change, const AtFileCall& at) {
    TestStore t;
    writeFiles(t, c.before);
    LaterRun other(t);
    int stopped[2], go[2];
    if (::pipe(stopped) != 0 || ::pipe(go) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        limitThisChild();
        ::close(stopped[0]), ::close(go[1]);
        const auto stop = [&] {
            char byte = 0;
            // Until the test closes its end.
            if (::write(stopped[1], "s", 1) != 1 || ::read(go[0], &byte, 1) != 0) ::_exit(3);
        };
        try {
            const FileCallFaults stopping(AtFileCall::pausingFor(change, stop));
            store(other, LibraryId::question, "b");
        } catch (const LibraryError&) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(stopped[1]), ::close(go[0]);
    const bool otherStopped = child > 0 && firstByteOn(stopped[0], "the other store to stop") == 's';
    int otherStatus = -1;
    const auto letTheOtherGo = [&] {
        ::close(go[1]);
        firstByteOn(stopped[0], "the other store to end");
        otherStatus = child > 0 ? childStatus(child, "the other store") : -1;
    };
    std::string refusal;
    std::vector<FileCall> calls;
    {
        AtFileCall letGo = at;
        letGo.pausing = letTheOtherGo;
        const FileCallFaults pausing(letGo);
        try {
            if (otherStopped) store(t, LibraryId::question, "a");
        } catch (const LibraryError& e) {
            refusal = e.what();
        }
        calls = pausing.calls();
    }
    if (otherStatus == -1) letTheOtherGo();
    ::close(stopped[0]);
    EXPECT_TRUE(otherStopped);
    EXPECT_TRUE(WIFEXITED(otherStatus) && WEXITSTATUS(otherStatus) == 0) << "the other was refused or died: " << otherStatus;
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(workDirectoryFiles(t), c.secondThenFirst);
    return calls;
}

// A store that looks at the library's names while another run's store, holding the lock,
// renames and removes them: the other is stopped right before each of its renames and
// removals, and let go right before any of this store's looks at a name of the library's files
// before it asks for the lock (what it finds of the working directory and the lock file, which
// the other does not rename or remove, is the same right before its next look), or as it asks.
// What the other changes is never a cause: this store is never refused, and stores after it.
TEST(LibrarySharing, AStoreLookingWhileAnotherRenamesAndRemovesStoresAfterIt) {
    for (const SharedStore& c : sharedStores()) {
        SCOPED_TRACE(c.name);
        // The other's renames and removals once it holds the lock, by the number of its call.
        const std::vector<FileCall> calls = callsOfAStore(c.before, "b");
        std::vector<int> changes;
        const int locked = std::max(1, callNumber(calls, {"flock", "quor00k.txt.lock"}));
        for (int k = locked; k <= static_cast<int>(calls.size()); ++k)
            if (calls[k - 1].call == "renameat2" || calls[k - 1].call == "unlinkat") changes.push_back(k);
        ASSERT_FALSE(changes.empty());
        for (const int change : changes) {
            SCOPED_TRACE("the other stopped before its call " + std::to_string(change));
            // This store's calls up to the lock, the other let go as it asks for it.
            std::vector<FileCall> looks;
            {
                SCOPED_TRACE("let go as this store asks for the lock");
                looks = storeWhileTheOtherChanges(c, change, AtFileCall::pausingAtFirst("flock", {}));
            }
            const int asks = callNumber(looks, {"flock", "quor00k.txt.lock"});
            ASSERT_GT(asks, 0);
            for (int k = 1; k < asks; ++k) {
                if (looks[k - 1].file == "work" || looks[k - 1].file == "quor00k.txt.lock") continue;
                SCOPED_TRACE("let go before this store's call " + std::to_string(k) + ", " + looks[k - 1].call + " of " +
                             looks[k - 1].file);
                storeWhileTheOtherChanges(c, change, AtFileCall::pausingFor(k, {}));
            }
        }
    }
}


// The other user's store in the shared folder, from their files `before`: it stores (in a
// library that restarts or one that does not), or the disk fills as it puts the count's new
// text on it (which it then removes, refused); and the owner of the library once both stores
// are done, with every file of the working directory. Their files, those before too, are made
// with their umask: 077 keeps everyone else from them, the lock file too.
struct TheirStore {
    const char* name;
    Files before;
    bool diskFills;
    uid_t libraryOwner;
    Files left;
    mode_t umask = 022;
};

// The calls of the file system of their store, in a folder alone.
std::vector<FileCall> callsOfTheirStore(const TheirStore& c) {
    TestStore t;
    writeFiles(t, c.before);
    std::optional<DiskFullFor> full;
    if (c.diskFills) full.emplace("data00.txt.new");
    const FileCallFaults counting;
    try {
        store(t, LibraryId::question, "x");
    } catch (const LibraryError&) {
    }
    return counting.calls();
}

// This user's store, in a child; `lettingGo` runs right before it asks for the lock, or, where
// the lock file keeps this user from it (`lockKept`), right before it asks whether a run holds it.
Outcome storeAsTheUser(const TestStore& t, bool lockKept, const std::function<void()>& lettingGo) {
    return outcomeInAChild([&] {
        ::umask(022);
        if (!become(user)) ::_exit(2);
        bool letGone = false;
        const auto once = [&] {
            if (!std::exchange(letGone, true)) lettingGo();
        };
        const FileCallFaults letGo(lockKept ? AtFileCall::pausingAtEach({"open", "locks"}, once)
                                            : AtFileCall::pausingAtFirst("flock", once));
        return storeHere(t.dir.data(), t.dir.work());
    });
}

// This user's store while the other's store in a folder of root's with the sticky bit, holding
// the lock, is stopped right before its call `k`, let go as this store asks for the lock.
void storeWhileTheirsIsStopped(const TheirStore& c, int k) {
    TestStore t;
    writeFiles(t, c.before);
    for (const auto& [name, bytes] : c.before) {
        ASSERT_EQ(::chown((t.dir.work() / name).c_str(), other, other), 0);
        ASSERT_EQ(::chmod((t.dir.work() / name).c_str(), 0666 & ~c.umask), 0);
    }
    ASSERT_EQ(::chmod(t.dir.work().c_str(), 01777), 0);
    const std::filesystem::path movedTo = t.dir.path() / ("moved by " + std::to_string(other));
    std::filesystem::create_directory(movedTo);
    ASSERT_EQ(::chown(movedTo.c_str(), other, other), 0);
    int stopped[2], go[2];
    ASSERT_EQ(::pipe(stopped), 0);
    ASSERT_EQ(::pipe(go), 0);
    std::fflush(nullptr);
    const pid_t theirs = ::fork();
    ASSERT_GE(theirs, 0);
    if (theirs == 0) {
        limitThisChild();
        ::close(stopped[0]), ::close(go[1]);
        ::umask(c.umask);
        if (!become(other)) ::_exit(4);
        std::optional<DiskFullFor> full;
        if (c.diskFills) full.emplace("data00.txt.new");
        // Until this user's store lets it go, or the test does.
        const auto stop = [&] {
            char byte = 0;
            if (::write(stopped[1], "s", 1) != 1 || ::read(go[0], &byte, 1) < 0) ::_exit(3);
        };
        const FileCallFaults stopping(AtFileCall::pausingFor(k, stop));
        ::_exit(storeHere(t.dir.data(), t.dir.work()).stored ? 0 : 1);
    }
    ::close(stopped[1]), ::close(go[0]);
    const bool theyStopped = firstByteOn(stopped[0], "their store to stop") == 's';
    const Outcome mine = theyStopped ? storeAsTheUser(t, (c.umask & 044) != 0, [&] { (void)!::write(go[1], "g", 1); }) : Outcome{};
    ::close(go[1]);
    const int status = childStatus(theirs, "their store");
    ::close(stopped[0]);
    ASSERT_TRUE(theyStopped);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (c.diskFills ? 1 : 0)) << "their store: " << status;
    EXPECT_EQ(workDirectoryFiles(t), c.left);
    struct stat library {};
    ASSERT_EQ(::stat((t.dir.work() / "quor00k.txt").c_str(), &library), 0);
    EXPECT_EQ(library.st_uid, c.libraryOwner);
    if (c.diskFills) {
        EXPECT_TRUE(mine.stored) << mine.said;
        EXPECT_EQ(mine.said, "1");
        return;
    }
    ASSERT_FALSE(mine.stored) << mine.said;
    const Outcome once = storeAs(t.dir.data(), t.dir.work(), user);
    EXPECT_FALSE(once.stored);
    EXPECT_EQ(mine.said, once.said);
    // The way of each mend that keeps this user here, done by whoever it names.
    mends::Done done;
    int moved = 0;
    for (const mends::Mend& mend : mends::mendsOf(mine.said, user))
        for (const mends::Clause& clause : mend.ways.back())
            if (!mends::doClause(clause, t.dir.path(), t.dir.work(), t.dir.data(), done, moved)) return;
    const Outcome next = storeAs(t.dir.data(), t.dir.work(), user);
    EXPECT_TRUE(next.stored) << next.said;
    EXPECT_EQ(next.said, "1");
    // Nothing of theirs lost: each file where they left it, or where they moved it.
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(movedTo)) kept.push_back(mends::bytesAt(entry.path()));
    for (const auto& [name, bytes] : c.left)
        EXPECT_TRUE(std::find(kept.begin(), kept.end(), bytes) != kept.end() || workFile(t, name) == bytes) << name;
}

// A user's store that looks at the library's names while another user's store there, holding
// the lock, is stopped right before each of its calls that follows a change of a name, so at
// every state of the names it passes through (their count's new text standing, which only
// they may remove, and their restart's files, among them). What their run writes and removes
// as it stores never refuses this user: where they store, this user is refused for what their
// store leaves, the very refusal a store meets once they are done, and their doing what it
// asks of them lets this user's next store store; where their disk fills, this user stores.
// Either way their store ends as it does alone. So too where their lock file keeps this user
// from the lock, so that this user's store is refused from looks without it.
TEST(LibrarySharing, AUserLookingWhileAnotherUserStoresInAStickyFolderIsNeverRefusedForTheirScratch) {
    const Files oneRecord = {{"quor00k.txt", record("x", 1)}, {"data00.txt", "1"}, {"quor00k.txt.lock", ""}};
    const Files twoOfTheirs = {{"quor00k.txt", record("x", 1) + record("x", 2)}, {"data00.txt", "2"},
                               {"quor00k.txt.lock", ""}};
    const TheirStore cases[] = {
        {"their first store stores", {}, false, other, oneRecord},
        {"their store restarts the library", aboutToRestart, false, other, restartedFiles("x", {})},
        {"their disk fills as they put the count's new text on it", {}, true, user, oneRecord},
        {"their next store, their files kept from others", oneRecord, false, other, twoOfTheirs, 077},
        {"their store restarts the library, their files kept from others", aboutToRestart, false, other,
         restartedFiles("x", {}), 077},
    };
    for (const TheirStore& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FileCall> calls = callsOfTheirStore(c);
        const int locked = callNumber(calls, {"flock", "quor00k.txt.lock"});
        ASSERT_GT(locked, 0);
        // Right after the lock and each call that makes, renames or removes a name: what this
        // user's looks before the lock find (names, their kind, owner and mode, never bytes)
        // changes only there.
        for (int k = locked + 1; k <= static_cast<int>(calls.size()); ++k) {
            const FileCall& before = calls[k - 2];
            const bool names = before.call == "renameat2" || before.call == "unlinkat" ||
                               (before.call == "openat" && !before.opensToLook);
            if (k != locked + 1 && !names) continue;
            SCOPED_TRACE("their store stopped before its call " + std::to_string(k) + ", " + calls[k - 1].call +
                         " of " + calls[k - 1].file);
            storeWhileTheirsIsStopped(c, k);
        }
    }
}

}  // namespace
}  // namespace quor::library_store
