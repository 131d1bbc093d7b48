// The question library read back for the answers: a read that fails or comes back short,
// and the library's lock held while it is read.
#include "dialogue/virtual_question.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "support/dialogue_test_support.h"
#include "support/file_faults.h"
#include "support/library_test_support.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using library_store::LibraryError;

// A library that cannot be read whole ends the reload with its reason, also where a read
// fails after the first piece: the answers never come from part of it.
TEST(QuestionReload, AReadErrorEndsTheReload) {
    int last = 0;
    const std::string library = libraryFillingAPiece(100, last) + recordsOfAtLeast(1000, last);
    ASSERT_GT(library.size(), library_format::libraryPieceBytes);  // so that a read of its own reads the second
    int secondRead = 0;
    {
        TestWorld t;
        writeWorkFile(t, question.library, library);
        const FileCallFaults counting;
        reloadLibrary(t.world);
        const auto& calls = counting.calls();
        const int first = callNumber(calls, {"pread", "quor00k.txt"});
        secondRead = first + callNumber(std::vector<FileCall>(calls.begin() + first, calls.end()), {"pread", "quor00k.txt"});
        ASSERT_GT(secondRead, first);
    }
    for (const int failing : {1, 2}) {
        SCOPED_TRACE(failing == 1 ? "the first piece" : "the second piece");
        TestWorld t;
        writeWorkFile(t, question.library, library);
        std::optional<ReadFailsFor> everyRead;
        std::optional<FileCallFaults> secondOnly;
        if (failing == 1) everyRead.emplace(t.os.files.resolve(question.library).value(), EIO);
        else secondOnly.emplace(AtFileCall::failing(secondRead, EIO));
        try {
            reloadLibrary(t.world);
            ADD_FAILURE() << "read whole";
        } catch (const LibraryError& e) {
            EXPECT_EQ(e.what(), "cannot read the library file " + wholePathOf(t, question.library) +
                                    ": it could not be read (Input/output error)");
        }
        EXPECT_EQ(t.log(), "");
    }
}


// A read that comes back short is no end of the library: the reload reads on, piece after
// piece, to the end of a library longer than two pieces.
TEST(QuestionReload, AShortReadIsNoEndOfTheLibrary) {
    constexpr std::size_t readBytes = 1000;
    int last = 0;
    const std::string library = recordsOfAtLeast(2 * library_format::libraryPieceBytes + 1, last);
    TestWorld t;
    writeWorkFile(t, question.library, library);
    int reads = 0;
    {
        const ShortReadsOf shortReads(t.os.files.resolve(question.library).value(), readBytes);
        const FileCallFaults counting;
        reloadLibrary(t.world);
        for (const FileCall& call : counting.calls()) reads += call == FileCall{"pread", "quor00k.txt"} ? 1 : 0;
    }
    EXPECT_GT(reads, static_cast<int>(library.size() / readBytes));  // every read cut short
    const int lines = 55 * last;
    EXPECT_EQ(t.log(), "r_n=" + std::to_string(lines) + "\n");
    EXPECT_EQ(t.world.dialogue.question.lineCount, lines);
    EXPECT_EQ(libraryLine(t.world, lines - 54), "吃_ss00200400v");  // the last record's, past two pieces
    EXPECT_EQ(libraryLine(t.world, lines - 1), std::to_string(last));
}

// The question is read back under the library's lock, so that no other run restarts the
// library between the store and the reload.
TEST(QuestionReload, TheLibraryIsReadBackUnderItsLock) {
    const auto lockedByAnother = [](const TestWorld& t) {
        const int fd = ::open(t.os.files.resolve(lockFileOf(question)).value().c_str(), O_RDONLY | O_CLOEXEC);
        const bool held = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        if (fd >= 0) ::close(fd);
        return held;
    };
    int reading = 0;  // the reload's read, the last of the library
    {
        TestWorld t;
        sentenceIs(t.world, 0, 5);
        const FileCallFaults counting;
        ASSERT_TRUE(runVirtualQuestion(t.world, {0, "q"}));
        const auto& calls = counting.calls();
        for (std::size_t k = 0; k < calls.size(); ++k)
            if (calls[k] == FileCall{"pread", "quor00k.txt"}) reading = static_cast<int>(k + 1);
    }
    ASSERT_GT(reading, 0);
    TestWorld t;
    sentenceIs(t.world, 0, 5);
    bool heldWhileRead = false;
    {
        const FileCallFaults pausing(AtFileCall::pausingFor(reading, [&] { heldWhileRead = lockedByAnother(t); }));
        ASSERT_TRUE(runVirtualQuestion(t.world, {0, "q"}));
    }
    EXPECT_TRUE(heldWhileRead);
    EXPECT_FALSE(lockedByAnother(t));  // and let go once read
}

}  // namespace
}  // namespace quor::dialogue
