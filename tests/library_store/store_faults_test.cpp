// A store stopped at each call of the file system it makes: killed right before it, or the
// call failing with an I/O error or a full disk. Whatever stops it, the store says so (or,
// killed, says nothing), and one clean store after it leaves the files of stores that were
// never stopped, with the stopped store's sentence stored exactly when its bytes reached the
// library: a store that goes on past a failure leaves those files at once.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "library_store/sentence_library.h"
#include "support/file_faults.h"
#include "support/library_test_support.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
using Files = std::map<std::string, std::string>;

std::string record(const char* text, int n) { return recordText({}, text, n); }

const std::string hw = "hello world";
const std::string older = record("older", 1000);

// A store of "s" in the question library, from the files `before`, and the files that stores
// never stopped leave: "s" then "n", "n" alone (where "s" was not stored), "s" alone.
struct Scenario {
    const char* name;
    Files before;
    int number;  // the number "s" is stored as
    Files sThenN, nAlone, sAlone;
};

Files restarted(const char* restarting, std::initializer_list<const char*> after) {
    std::string library = hw;
    int n = 0;
    for (const char* text : after) library += record(text, ++n);
    return {{"data00.txt", std::to_string(n)}, {"quor00k.1.txt", older + record(restarting, 1001)},
            {"quor00k.txt", library}, {"quor00k.txt.lock", ""}};
}

const std::string twoRecords = record("one", 1) + record("two", 2);
const std::string appended = older + record("q1", 1001);

const Scenario scenarios[] = {
    {"a store that does not restart",
     {{"quor00k.txt", twoRecords}, {"data00.txt", "2"}},
     3,
     {{"quor00k.txt", twoRecords + record("s", 3) + record("n", 4)}, {"data00.txt", "4"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("n", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}},
     {{"quor00k.txt", twoRecords + record("s", 3)}, {"data00.txt", "3"}, {"quor00k.txt.lock", ""}}},
    {"a restart", {{"quor00k.txt", older}, {"data00.txt", "1000"}}, 1001, restarted("s", {"n"}), restarted("n", {}),
     restarted("s", {})},
    {"a store finishing a restart stopped after its question",
     {{"quor00k.txt", appended},
      {"data00.txt", "1000"},
      {"quor00k.txt.new", hw},
      {"quor00k.txt.restart", "quor restart 1001 quor00k.1.txt 86acfd0f\n"}},
     1, restarted("q1", {"s", "n"}), restarted("q1", {"n"}), restarted("q1", {"s"})},
};

void writeFiles(const TestWorld& t, const Files& files) {
    for (const auto& [name, bytes] : files) writeWorkFile(t, name, bytes);
}

// The calls of the store of "s" run clean, and the files it leaves.
std::vector<FileCall> cleanCalls(const Scenario& s) {
    TestWorld t;
    writeFiles(t, s.before);
    std::vector<FileCall> calls;
    {
        const FileCallFaults counting;
        storeInLibrary(t.world, LibraryId::question, "s");
        calls = counting.calls();
    }
    EXPECT_EQ(workDirectoryFiles(t), s.sAlone);
    return calls;
}

// The last call that is `wanted`.
int lastCall(const std::vector<FileCall>& calls, const FileCall& wanted) {
    for (std::size_t k = calls.size(); k > 0; --k)
        if (calls[k - 1] == wanted) return static_cast<int>(k);
    ADD_FAILURE() << "no " << wanted.call << " of " << wanted.file;
    return 0;
}

// The clean store of "n" after the stopped one leaves the files of stores never stopped.
void expectTheNextStoreMends(const TestWorld& t, const Scenario& s, bool stored) {
    LaterRun next(t);
    storeInLibrary(next.world, LibraryId::question, "n");
    EXPECT_EQ(workDirectoryFiles(t), stored ? s.sThenN : s.nAlone);
}

TEST(StoreFaultsDeathTest, AStoreStoppedAtAnyCallIsMendedByTheNextStore) {
    for (const Scenario& s : scenarios) {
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
        for (int k = 1; k <= static_cast<int>(calls.size()); ++k) {
            SCOPED_TRACE("call " + std::to_string(k) + ", " + calls[k - 1].call + " of " + calls[k - 1].file);
            {
                TestWorld t;
                writeFiles(t, s.before);
                EXPECT_EXIT((FileCallFaults(AtFileCall::killing(k)), storeInLibrary(t.world, LibraryId::question, "s")),
                            ::testing::KilledBySignal(SIGKILL), "");
                expectTheNextStoreMends(t, s, k > written);
            }
            for (const int error : {EIO, ENOSPC}) {
                SCOPED_TRACE(std::strerror(error));
                TestWorld t;
                writeFiles(t, s.before);
                std::string refusal;
                {
                    const FileCallFaults failing(AtFileCall::failing(k, error));
                    try {
                        storeInLibrary(t.world, LibraryId::question, "s");
                    } catch (const LibraryError& e) {
                        refusal = e.what();
                    }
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
}

}  // namespace
}  // namespace quor::library_store
