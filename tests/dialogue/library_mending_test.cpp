#include "dialogue/sentence_library.h"

#include <gtest/gtest.h>

#include <string>

#include "library_test_support.h"
#include "support/file_size_limit.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;

// Lines ended by CR LF, as in a library copied from another system.
std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// A record whose append was cut short (a full disk, a kill) is dropped with one note, so
// that the next record follows the last whole one; text that is no record is left alone,
// and so are empty lines, which hold nothing of a record.
TEST(LibraryMending, ARecordCutShortIsDroppedBeforeTheNextIsAdded) {
    const std::string first = recordText({{1, "我_ss00100400rr"}}, "first", 1);
    const std::string second = recordText({{0, "吃_ss00200400v"}}, "second", 2);
    const auto cut = firstLines;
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
        {"one line end too many", LibraryId::subjectless, first + "\n", "1", 0, 2},
        {"empty lines", LibraryId::baBei, first + "\n\n\n", "1", 0, 2},
        {"a note after a whole record", LibraryId::baBei, first + "\nnote\n", "1", 0, 2},
        {"a number where a word stands", LibraryId::baBei, first + "\n\n12\n", "1", 0, 2},
        {"all but the number", LibraryId::subjectless, first + cut(second, 54), "", cut(second, 54).size(), 2},
        {"the first record cut short", LibraryId::baBei, cut(first, 30), "", cut(first, 30).size(), 1},
        {"a restarted library's first record cut short", LibraryId::question, "hello world" + cut(first, 10), "0",
         cut(first, 10).size(), 1},
        {"text that is no record", LibraryId::baBei, "older text\n", "4", 0, 5},
        // The last number is read from the library itself where no count file says it.
        {"a whole record in CR LF lines", LibraryId::baBei, withCrLf(first), "", 0, 2},
        {"CR LF lines of a record after a whole one", LibraryId::baBei, withCrLf(first + cut(second, 20)), "",
         withCrLf(cut(second, 20)).size(), 2},
        {"a CR LF record cut between CR and LF", LibraryId::baBei, withCrLf(first + cut(second, 20)) + "x_ss0\r", "",
         withCrLf(cut(second, 20)).size() + 6, 2},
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
        EXPECT_EQ(notes[0], wholePathOf(t, files.library) + " ended in a record cut short: its last " + std::to_string(c.dropped) +
                                " bytes were dropped, back to its last whole record");
    }
}

// A store that finds the disk full ends the run and leaves the library as it was, so that
// a later run with room puts its record right after the last one.
TEST(LibraryMending, AStoreOnAFullDiskLeavesTheLibraryAsItWas) {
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


// A record added after bytes that end inside a line would lose its opening line to them:
// such a library is refused aloud and left as it is.
TEST(LibraryMending, ALibraryEndingInsideALineThatIsNoRecordIsRefused) {
    for (const std::string& before : {std::string("older text"), recordText({}, "one", 1) + "\nnote\nmore"}) {
        SCOPED_TRACE(before);
        TestWorld t;
        writeWorkFile(t, baBei.library, before);
        EXPECT_EQ(refusalOf(t.world, LibraryId::baBei),
                  wholePathOf(t, baBei.library) +
                      " ends in text that is no whole record and has no line end, so no record is added after it: end "
                      "its last line or remove that text");
        EXPECT_EQ(workFile(t, baBei.library), before);
        EXPECT_FALSE(t.os.files.exists(baBei.count));
    }
}

}  // namespace
}  // namespace quor::dialogue
