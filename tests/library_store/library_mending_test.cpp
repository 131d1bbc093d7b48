#include "library_store/sentence_library.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "library_format/line_words.h"
#include "library_store/library_reading.h"
#include "support/file_faults.h"
#include "support/file_size_limit.h"
#include "support/library_test_support.h"
#include "support/store_fixtures.h"

namespace quor::library_store {
namespace {

using namespace quor::testing;
using library_format::restartText;

// The library a named library is stored in.
LibraryId idOf(StoredIn library) {
    switch (library) {
    case StoredIn::baBei: return LibraryId::baBei;
    case StoredIn::subjectless: return LibraryId::subjectless;
    case StoredIn::question: return LibraryId::question;
    }
    return LibraryId::baBei;
}

// A record whose append was cut short (a full disk, a kill, a machine that stopped) is
// dropped with one note, wherever the cut fell, its last line included, and wherever it
// begins (after a whole record, after a note, at the file's start), so that the next record
// follows what stood before it; empty lines at the end are such a record's first lines.
// Text that holds at some line what no record holds there is a note and is left alone; a
// note whose last line has no line end is given one, so that the record starts a line. The
// record is numbered and counted after the largest number of the library and its count.
TEST(LibraryMending, ARecordCutShortIsDroppedBeforeTheNextIsAdded) {
    const LibraryPieces pieces;
    for (const NamedLibrary& c : namedLibraries(pieces)) {
        SCOPED_TRACE(c.name);
        TestStore t;
        const LibraryFiles& files = filesOf(idOf(c.store.library));
        writeWorkFile(t, files.library, c.bytes);
        if (!c.store.count.empty()) writeWorkFile(t, files.count, c.store.count);
        putBaSentence(t);
        store(t, idOf(c.store.library), "x");
        EXPECT_EQ(t.log(), std::to_string(c.store.number));
        EXPECT_EQ(workFile(t, files.count), std::to_string(c.store.number));
        const std::size_t kept = c.reader.kept.value_or(c.bytes.size());
        const std::size_t dropped = c.bytes.size() - kept;
        EXPECT_EQ(workFile(t, files.library), c.bytes.substr(0, kept) + (c.reader.lineEndFirst ? "\n" : "") +
                                                  baSentenceRecord("x", c.store.number));
        std::vector<std::string> notes;
        // What the cut goes back to: a note, the restart's text alone, nothing, or a record.
        const std::string keptBefore = c.reader.afterNote         ? "the note before them"
                                       : c.reader.afterRestartText ? "the restart's text \"hello world\""
                                       : kept == 0                 ? "the file's start"
                                                                   : "its last whole record";
        if (dropped > 0)
            notes.push_back(wholePathOf(t, files.library) + " ended in a record cut short: its last " +
                            std::to_string(dropped) + " bytes were dropped, back to " + keptBefore);
        if (c.reader.lineEndFirst)
            notes.push_back(wholePathOf(t, files.library) +
                            " ended in text without a line end: one was added after it, so that the record numbered " +
                            std::to_string(c.store.number) + " stands on lines of its own");
        EXPECT_EQ(t.os.notes.recorded(), notes);
    }
}

// The question library's lines as the answers' reload reads them: the first word of each
// line that a line feed ends.
std::vector<std::string> reloadedLines(const TestStore& t) {
    struct Words {
        std::vector<std::string> lines;
        void append(std::string_view word) { lines.emplace_back(word); }
    } words;
    library_format::LineWords reader(words);
    EXPECT_TRUE(readLibraryPieces(t.os.files, question.library, [&](std::string_view piece) { reader.take(piece); }));
    return words.lines;
}

// A question cut in its first lines (its opening line and empty slot lines, a kill after
// its first bytes) is dropped with them, and with any further empty lines before them, however
// many, so that the next question stands where the reloaded table of lines looks for its words.
TEST(LibraryMending, AQuestionCutInItsFirstLinesLeavesNoLineBeforeTheNext) {
    const std::string first = recordText({{0, "来_ss00200500v"}}, "q1", 1);
    for (const std::size_t emptyLines : {1, 2, 3, 4, 5, 6, 7, 8, 9, 51, 52, 53, 100, 100'000}) {
        // The last empty line opens the question; then, or not, its first word, two empty slot
        // lines and a token cut short.
        for (const std::string wordLines : {"", "来_ss00200500v\n\n\n去_ss002"}) {
            const std::string torn = std::string(emptyLines, '\n') + wordLines;
            SCOPED_TRACE(std::to_string(emptyLines) + " empty lines" + (wordLines.empty() ? "" : ", then word lines"));
            TestStore t;
            writeWorkFile(t, question.library, first + torn);
            writeWorkFile(t, question.count, "1");
            t.sentence = sentenceOf({{0, "去_ss00200500v"}});
            store(t, LibraryId::question, "q2");
            EXPECT_EQ(t.log(), "2");
            const std::vector<std::string> lines = reloadedLines(t);
            ASSERT_EQ(lines.size(), 110u);
            // Record 2 opens on line 55: its first word, its text and its number where they stand.
            for (const auto& [line, word] : {std::pair{std::size_t{1}, "来_ss00200500v"},
                                             {55, ""}, {56, "去_ss00200500v"}, {104, "q2"}, {109, "2"}})
                EXPECT_EQ(lines[line], word) << "line " << line;
            EXPECT_EQ(t.os.notes.recorded(),
                      std::vector<std::string>{wholePathOf(t, question.library) +
                                               " ended in a record cut short: its last " + std::to_string(torn.size()) +
                                               " bytes were dropped, back to its last whole record"});
        }
    }
}

// Empty lines that end a library all go before the next record, however many, in LF or
// CR LF lines: three records and 53 empty lines become four records on 220 lines.
TEST(LibraryMending, EmptyLinesEndingALibraryAllGoHoweverMany) {
    const std::string threeRecords = firstLines(LibraryPieces{}.fourRecords, 3 * 55);
    for (const std::size_t run : {53, 100'000}) {
        for (const bool crLf : {false, true}) {
            SCOPED_TRACE(std::to_string(run) + (crLf ? " CR LF" : "") + " empty lines");
            const auto lines = [&](const std::string& text) { return crLf ? withCrLf(text) : text; };
            const std::string emptyLines = lines(std::string(run, '\n'));
            TestStore t;
            writeWorkFile(t, baBei.library, lines(threeRecords) + emptyLines);
            writeWorkFile(t, baBei.count, "3");
            putBaSentence(t);
            store(t, LibraryId::baBei, "x");
            const std::string library = workFile(t, baBei.library);
            EXPECT_EQ(std::count(library.begin(), library.end(), '\n'), 220);
            EXPECT_EQ(library, lines(threeRecords) + baSentenceRecord("x", 4));
            EXPECT_EQ(t.os.notes.recorded(),
                      std::vector<std::string>{wholePathOf(t, baBei.library) + " ended in a record cut short: its last " +
                                               std::to_string(emptyLines.size()) +
                                               " bytes were dropped, back to its last whole record"});
        }
    }
}

// A store that finds the disk full ends the run and leaves the library and its count as
// they were, whether the record or the count's new text finds no room (the count's is
// written first), and no new count file is left: a later run with room puts its record
// right after the last one.
TEST(LibraryMending, AStoreOnAFullDiskLeavesTheLibraryAndItsCountAsTheyWere) {
    const std::string fresh = library_format::newTextFileOf(baBei.count);
    for (const bool countFull : {false, true}) {
        SCOPED_TRACE(countFull ? "no room for the count's new text" : "no room for the record");
        TestStore t;
        putBaSentence(t);
        store(t, LibraryId::baBei, "first");
        const std::string before = workFile(t, baBei.library);
        {
            std::optional<DiskFullFor> noRoomForTheCount;
            std::optional<FileSizeLimit> noRoomForTheRecord;  // part of it fits
            if (countFull) {
                noRoomForTheCount.emplace(t.os.files.resolve(fresh).value());
            } else {
                noRoomForTheRecord.emplace(before.size() + 100);
            }
            EXPECT_EQ(refusalOf(t, LibraryId::baBei),
                      countFull ? "cannot write the count file " + wholePathOf(t, baBei.count) + ": " +
                                      wholePathOf(t, fresh) + " could not be written (No space left on device)"
                                : "cannot append to the library file " + wholePathOf(t, baBei.library) +
                                      ": it could not be written (File too large)");
        }
        EXPECT_EQ(workFile(t, baBei.library), before);
        EXPECT_EQ(workFile(t, baBei.count), "1");
        EXPECT_FALSE(isInWorkDir(t, fresh));
        expectALaterRunStores(t, "third", 2);
    }
}

// The question numbered past 1000 on a disk with no room for what its store writes ends the
// run with every file of the working directory as it was, byte for byte: the library is not
// moved aside and no new file is left, whether the restart's text, the count's or the record
// finds no room. A later run with room stores that question and restarts the library.
TEST(LibraryMending, ARestartOnAFullDiskLeavesEveryFileAsItWas) {
    const std::string restartFresh = library_format::newTextFileOf(question.library);
    const std::string countFresh = library_format::newTextFileOf(question.count);
    enum class Fault { noInode, sizeLimit, syncFails };
    struct Case {
        const char* name;
        Fault fault;
        std::string file;    // the file it strikes and the refusal names (sizeLimit: every file)
        std::size_t limit;   // sizeLimit: the bytes a file may reach
        const char* doing;   // the refusal: what could not be done to which file, and why
        std::string_view named;
        const char* why;
    };
    const char* restarting = "cannot restart the library file";
    const char* noRoom = "could not be written (No space left on device)";
    const Case cases[] = {
        {"the restart's text cannot be made", Fault::noInode, restartFresh, 0, restarting, question.library,
         "cannot be opened (No space left on device)"},
        {"the restart's text cannot be written", Fault::sizeLimit, restartFresh, restartText.size() - 1, restarting,
         question.library, "could not be written (File too large)"},
        {"the restart's text cannot be put on the disk", Fault::syncFails, restartFresh, 0, restarting,
         question.library, noRoom},
        {"the count's text cannot be put on the disk", Fault::syncFails, countFresh, 0, "cannot write the count file",
         question.count, noRoom},
        {"the record cannot be appended", Fault::sizeLimit, std::string(question.library), older.size() + 20,
         "cannot append to the library file", question.library, "could not be written (File too large)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestStore t;
        writeWorkFile(t, question.library, older);  // and no count file
        writeWorkFile(t, "quor00k.1.txt", "an earlier restart");
        writeWorkFile(t, lockFileOf(question), "");  // an earlier run's
        const auto before = workDirectoryFiles(t);
        t.sentence = sentenceOf({{0, "来_ss00200500v"}});
        {
            std::optional<OutOfInodesFor> noInode;
            std::optional<FileSizeLimit> sizeLimit;
            std::optional<DiskFullFor> syncFails;
            const auto struck = t.os.files.resolve(c.file).value();
            switch (c.fault) {
            case Fault::noInode: noInode.emplace(struck); break;
            case Fault::sizeLimit: sizeLimit.emplace(c.limit); break;
            case Fault::syncFails: syncFails.emplace(struck); break;
            }
            EXPECT_EQ(refusalOf(t, LibraryId::question),
                      std::string(c.doing) + " " + wholePathOf(t, c.named) + ": " +
                          (c.file == c.named ? std::string("it") : wholePathOf(t, c.file)) + " " + c.why);
        }
        EXPECT_EQ(workDirectoryFiles(t), before);
        EXPECT_EQ(t.log(), "");
        EXPECT_TRUE(t.os.notes.recorded().empty());

        LaterRun later(t);
        later.sentence = sentenceOf({{0, "来_ss00200500v"}});
        store(later, LibraryId::question, "q");
        EXPECT_EQ(later.os.console.recorded(), "1001");
        EXPECT_EQ(workFile(t, question.library), restartText);
        EXPECT_EQ(workFile(t, question.count), "0");
        EXPECT_EQ(workFile(t, "quor00k.2.txt"), older + recordText({{0, "来_ss00200500v"}}, "q", 1001));
    }
}


// Whatever a record holds (words of blanks, full-width spaces, characters whose bytes hold A1
// as a full-width space's do, such as 啊 B0 A1 and 、 A1 A2), a cut at any byte of the last two
// records quor wrote, inside a character too, is dropped whole: the next record follows the
// last whole one, on its 55 lines.
TEST(LibraryMending, EveryCutOfTheRecordsQuorWritesIsDropped) {
    const std::vector<std::string> words = {
        "　_ss00000400w", " _ss00000400w", "　　_ss00000400w", " 　_ss00000400w", "啊_ss00100400y",
        "、_ss00000400w", "苹 果_ss00300400n", "苹　果_ss00300400n", "啊、_ss00000400w", "猻_ss00100400n"};
    const std::size_t groups[] = {0, 1, 2, 4};  // the predicate's, the subject's, the object's, the adverbials'
    TestStore written;
    std::vector<std::size_t> ends;  // where each record ends
    for (std::size_t r = 0; r < 3; ++r) {
        LaterRun run(written);
        for (std::size_t c = 0; c < std::size(groups); ++c)
            for (int slot = 1; slot <= 2; ++slot)
                run.sentence.words[static_cast<std::size_t>(library_format::wordIndex(groups[c], slot))] =
                    words[(r * 3 + c + (slot == 1 ? 0 : 5)) % words.size()];
        store(run, LibraryId::baBei, "啊、他　吃 苹果。");
        ends.push_back(workFile(written, baBei.library).size());
    }
    const std::string library = workFile(written, baBei.library);
    for (std::size_t cut = ends[0] + 1; cut < ends[2]; ++cut) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        const int whole = cut < ends[1] ? 1 : 2;
        TestStore t;
        writeWorkFile(t, baBei.library, library.substr(0, cut));
        store(t, LibraryId::baBei, "z");
        const std::string kept = library.substr(0, ends[whole - 1]);
        EXPECT_EQ(workFile(t, baBei.library), kept + recordText({}, "z", whole + 1));
        const std::size_t dropped = cut - kept.size();
        EXPECT_EQ(t.os.notes.recorded(),
                  dropped == 0 ? std::vector<std::string>{}
                               : std::vector<std::string>{wholePathOf(t, baBei.library) +
                                                          " ended in a record cut short: its last " +
                                                          std::to_string(dropped) +
                                                          " bytes were dropped, back to its last whole record"});
    }
}

}  // namespace
}  // namespace quor::library_store
