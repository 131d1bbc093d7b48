#include "library_format/library_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/named_libraries.h"

namespace quor::library_format {
namespace {

using namespace quor::testing;

LibraryEnd endOf(const std::vector<std::string_view>& pieces) {
    LibraryWalk walk;
    for (const std::string_view piece : pieces) walk.feed(piece);
    return walk.finish();
}

// Where a file is split in two: at every offset, but in a file larger than a piece only
// near the piece's ends, the file's end and where its torn record begins, where its reading
// is decided (every offset of it would take minutes under the sanitizers). A file well past a
// piece (100,000 empty lines, read whole at each split) only a few bytes from those.
std::vector<std::size_t> splitOffsets(std::size_t size, std::optional<std::uint64_t> tornStart) {
    constexpr std::size_t everywhereUpTo = 16 * 1024;
    const std::size_t near = size > libraryPieceBytes + everywhereUpTo ? 4 : 600;
    std::vector<std::size_t> offsets;
    for (std::size_t at = 1; at < size; ++at) {
        const std::size_t toPieceEnd = std::min(at % libraryPieceBytes, libraryPieceBytes - at % libraryPieceBytes);
        const bool nearTornStart = tornStart && (at < *tornStart ? *tornStart - at : at - *tornStart) <= near;
        if (size <= everywhereUpTo || toPieceEnd <= near || size - at <= near || nearTornStart) offsets.push_back(at);
    }
    return offsets;
}

// The end a reading of the bytes is expected to find.
LibraryEnd expectedEnd(std::string_view bytes, const ReaderExpects& e) {
    return {bytes.size(), e.kept, e.afterNote, e.lineEndFirst, e.largest, {}, e.afterRestartText};
}

// The bytes in the pieces the store reads a library in.
std::vector<std::string_view> storePieces(std::string_view bytes) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < bytes.size(); at += libraryPieceBytes)
        pieces.push_back(bytes.substr(at, libraryPieceBytes));
    return pieces;
}

// The walk reads a library the same whole, byte by byte, in two pieces split anywhere and
// in the store's pieces, and that reading finds its end as expected.
void expectReading(std::string_view bytes, const ReaderExpects& e) {
    const LibraryEnd whole = endOf({bytes});
    EXPECT_EQ(whole, expectedEnd(bytes, e));

    LibraryWalk byteByByte;
    for (std::size_t at = 0; at < bytes.size(); ++at) byteByByte.feed(bytes.substr(at, 1));
    EXPECT_EQ(byteByByte.finish(), whole) << "fed byte by byte";

    EXPECT_EQ(endOf(storePieces(bytes)), whole) << "fed in the store's pieces";

    for (const std::size_t at : splitOffsets(bytes.size(), e.kept)) {
        const LibraryEnd split = endOf({bytes.substr(0, at), bytes.substr(at)});
        EXPECT_EQ(split, whole) << "split at " << at;
        if (split != whole) break;  // one offset says it
    }
}

// Every named library reads as expected: the largest number of its whole records, the torn
// record it ends in (after a whole record, a note, at the start), and whether a record added
// must first end a note's line. Those larger than a piece are read in pieces that end inside a
// line, so that a walk that took a piece's start for a line's fails.
TEST(LibraryWalk, EveryLibraryReadsTheSameHoweverItIsFedAndFindsItsEnd) {
    const LibraryPieces pieces;
    bool pieceEndsBetweenCrAndLf = false;
    for (const NamedLibrary& library : namedLibraries(pieces)) {
        SCOPED_TRACE(library.name);
        if (library.bytes.size() > libraryPieceBytes) {
            ASSERT_NE(library.bytes[libraryPieceBytes - 1], '\n');
            if (library.bytes.substr(libraryPieceBytes - 1, 2) == "\r\n") pieceEndsBetweenCrAndLf = true;
        }
        expectReading(library.bytes, library.reader);
    }
    EXPECT_TRUE(pieceEndsBetweenCrAndLf);
}

// A record number past the int range is held to the largest int, and named as its line holds
// it, the largest of them wherever it stands; numbers within the range name nothing more.
TEST(LibraryWalk, ANumberPastTheIntRangeIsNamedAsItsLineHoldsIt) {
    const struct {
        const char* name;
        std::vector<long long> numbers;
        int largest;
        std::string written;
    } cases[] = {
        {"the largest int", {5, 2147483647}, 2147483647, ""},
        {"one past it", {2147483648LL}, 2147483647, "2147483648"},
        {"eleven digits, before a smaller one past the range", {99999999999LL, 3, 2147483648LL}, 2147483647,
         "99999999999"},
        {"numbers below 0", {-99999999LL, -5}, -5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes;
        for (const long long n : c.numbers) bytes += recordText({}, "x", n);
        LibraryWalk walk;
        walk.feed(bytes);
        const LibraryEnd end = walk.finish();
        EXPECT_EQ(end.largestNumber, c.largest);
        EXPECT_EQ(end.largestPastTheIntRange, c.written);
    }
}

// Empty lines that end the file, or stand right before the first lines of a record cut short
// there, all go, however many, back to what stands before them: a whole record, a note, the
// restart text (whose line end goes too) or nothing. Runs ending the file shorter than a
// record, as long and longer go; each torn record here leaves room for 40 empty lines before
// its opening line within a record's lines, and runs within, at and past that room go. So do
// far longer ones.
TEST(LibraryWalk, EveryEmptyLineEndingALibraryOrBeforeARecordCutShortGoes) {
    const LibraryPieces pieces;
    const std::string& one = pieces.first;
    const std::string& note = pieces.note;
    // What follows the empty lines: nothing, or a torn record, its opening line, its first word
    // and then nine empty slot lines (its last empty line can stand at most on the reserved
    // text's line, 50), or seven and a token cut short (on the stored text's line at most, 49,
    // as the start of a text).
    const struct {
        const char* name;
        std::string lines;
        std::vector<std::size_t> runs;
    } cuts[] = {
        {"ending the file", "", {52, 55, 56, 100, 100'000}},
        {"before a record cut after its empty slot lines", firstLines(pieces.second, 11), {39, 40, 41, 100, 100'000}},
        {"before a record cut in a slot line", firstLines(pieces.second, 9) + "\xce\xd2_ss00", {39, 40, 41, 100, 100'000}},
    };
    for (const auto& cut : cuts) {
        for (const std::size_t run : cut.runs) {
            for (const bool crLf : {false, true}) {
                const auto lines = [&](const std::string& text) { return crLf ? withCrLf(text) : text; };
                const std::string emptyLines = lines(std::string(run, '\n'));
                const std::string name = std::to_string(run) + (crLf ? " CR LF" : "") + " empty lines " + cut.name;
                const struct {
                    const char* name;
                    std::string bytes;
                    ReaderExpects expects;
                } befores[] = {
                    {" after a whole record", lines(one), {lines(one).size(), 1}},
                    {" after a note", lines(one + note), {lines(one + note).size(), 1, true}},
                    {" after the restart text", "hello world", {11, {}, false, false, true}},
                    {" at the file's start", "", {0, {}}},
                };
                for (const auto& before : befores) {
                    SCOPED_TRACE(name + before.name);
                    const std::string bytes = before.bytes + emptyLines + lines(cut.lines);
                    // 100,000 CR LF lines before a torn record pass the ring of lines one by one,
                    // which would take seconds under the sanitizers at each split: they are read
                    // as the store reads them, in pieces whose ends fall inside the run.
                    if (crLf && run == 100'000 && !cut.lines.empty())
                        EXPECT_EQ(endOf(storePieces(bytes)), expectedEnd(bytes, before.expects));
                    else
                        expectReading(bytes, before.expects);
                }
                if (crLf && cut.lines.empty()) {
                    SCOPED_TRACE(name + ", cut between CR and LF");
                    expectReading(lines(one) + allButLast(emptyLines, 1), {lines(one).size(), 1});
                }
            }
        }
    }
}

}  // namespace
}  // namespace quor::library_format
