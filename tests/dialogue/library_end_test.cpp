#include "library_format/library_end.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "library_test_support.h"

namespace quor::library_format {

// A reading in a failure's words.
void PrintTo(const LibraryEnd& end, std::ostream* out) {
    *out << "{size " << end.size << ", kept "
         << (end.keptLength ? std::to_string(*end.keptLength) : std::string("all"))
         << (end.tornAfterNote ? ", after a note" : "") << (end.lineEndFirst ? ", line end first" : "")
         << ", largest " << (end.largestNumber ? std::to_string(*end.largestNumber) : std::string("none")) << "}";
}

namespace {

using namespace quor::testing;

LibraryEnd endOf(const std::vector<std::string_view>& pieces) {
    LibraryWalk walk;
    for (const std::string_view piece : pieces) walk.feed(piece);
    return walk.finish();
}

// Where a file is split in two: at every offset, but in a file larger than a piece only
// near the piece's ends, the file's end and where its torn record begins, where its reading
// is decided (every offset of it would take minutes under the sanitizers). A file of several
// pieces (100,000 CR LF empty lines, read whole at each split) only a few bytes from those.
std::vector<std::size_t> splitOffsets(std::size_t size, std::optional<std::uint64_t> tornStart) {
    constexpr std::size_t everywhereUpTo = 16 * 1024;
    const std::size_t near = size > 2 * libraryPieceBytes ? 4 : 600;
    std::vector<std::size_t> offsets;
    for (std::size_t at = 1; at < size; ++at) {
        const std::size_t toPieceEnd = std::min(at % libraryPieceBytes, libraryPieceBytes - at % libraryPieceBytes);
        const bool nearTornStart = tornStart && (at < *tornStart ? *tornStart - at : at - *tornStart) <= near;
        if (size <= everywhereUpTo || toPieceEnd <= near || size - at <= near || nearTornStart) offsets.push_back(at);
    }
    return offsets;
}

// The walk reads a library the same whole, byte by byte, in two pieces split anywhere and
// in the store's pieces, and that reading finds its end: the largest number of its whole
// records, the torn record it ends in (after a whole record, a note, at the start), and
// whether a record added must first end a note's line.
TEST(LibraryWalk, EveryLibraryReadsTheSameHoweverItIsFedAndFindsItsEnd) {
    const LibraryPieces pieces;
    const auto& [one, two, note, fourRecords, bigLast, big] = pieces;
    const auto cut = firstLines;
    const auto allBut = allButLast;
    const std::string empties(100, '\n');

    struct Case {
        std::string name;
        std::string bytes;
        std::optional<std::uint64_t> kept;  // where the torn record begins
        std::optional<int> largest;
        bool afterNote = false;
        bool lineEndFirst = false;
    };
    const std::optional<std::uint64_t> all;
    std::vector<Case> cases = {
        {"nothing", "", all, {}},
        {"a whole record", one, all, 1},
        {"records numbered down", recordText({}, "nine", 9) + one, all, 9},
        // Cuts: lines of a record, inside a line, in a reserved number's line, in the number.
        {"lines of a record after a whole one", one + cut(two, 20), one.size(), 1},
        {"a record cut inside a token", one + cut(two, 3) + "\xce\xd2_ss00", one.size(), 1},
        {"a record cut in a reserved number's line", one + allBut(two, 3), one.size(), 1},
        {"a record cut before its number's line end", one + allBut(two, 1), one.size(), 1},
        {"the first record cut short", cut(one, 30), 0, {}},
        // Empty lines at the end are a record's first lines.
        {"one line end too many", one + "\n", one.size(), 1},
        {"empty lines after a whole record", one + "\n\n\n", one.size(), 1},
        {"empty lines alone", "\n\n", 0, {}},
        {"empty lines after a note", one + note + "\n\n", one.size() + note.size(), 1, true},
        // Notes stay, and a record cut short after one goes back to it.
        {"a note", one + "\nnote\n", all, 1},
        {"a note that names a token", one + "\n他_ss00100400rr 是主语\n", all, 1},
        {"a note without a line end", one + "\n" + note.substr(0, note.size() - 1), all, 1, false, true},
        {"a record cut short after a note", one + note + cut(two, 20), one.size() + note.size(), 1, true},
        {"the first record cut short after a note", note + cut(one, 30), note.size(), {}, true},
        // Number notes: no record ends in them, and they number nothing.
        {"a date and an amount", one + "2026\n12\n15\n3000\n", all, 1},
        {"a date and an amount after a record cut after its reserved text",
         one + cut(two, 51) + "2026\n12\n15\n3000\n", all, 1},
        {"zeros after a record cut after its first reserved number", fourRecords + cut(two, 52) + "0\n0\n0\n", all, 4},
        {"reserved numbers that are not 0", one + cut(two, 51) + "5\n6\n7\n8\n", all, 1},
        {"a record cut after a reserved number that is not 0", one + cut(two, 51) + "7\n", all, 1},
        {"a record cut short after number lines", one + "5\n99999\n" + cut(two, 54), one.size() + 8, 1, true},
        // CR LF lines.
        {"a whole record in CR LF lines", withCrLf(one), all, 1},
        {"a CR LF line end too many", withCrLf(one) + "\r\n", withCrLf(one).size(), 1},
        {"a CR LF record cut between CR and LF", allBut(withCrLf(one + two), 1), withCrLf(one).size(), 1},
        {"a CR LF record cut right after its opening CR", withCrLf(one) + "\r", withCrLf(one).size(), 1},
        {"CR LF number lines", withCrLf(one + "5\n99999\n"), all, 1},
        // The restart text opening a question library stays.
        {"the restart text", "hello world", all, {}},
        {"the restart text and its line end", "hello world\n", 11, {}},
        {"the restart text and a record cut short", "hello world" + cut(one, 10), 11, {}},
        {"the restart text and a whole record", "hello world" + one, all, 1},
        // Runs of empty lines longer than a record: the torn record opens where what follows fits
        // (its token on a word line, its empty lines before its reserved numbers).
        {"a run of empty lines, then a record cut short", one + empties + cut(two, 20), one.size() + 69, 1, true},
        {"a run of empty lines, then a whole record", one + empties + two, all, 2},
        {"a run of empty lines at the start, then a record", empties + one, all, 1},
        // Larger than a piece: the end read across the piece's end.
        {"a record cut short across the piece's end", big + cut(two, 40), big.size(), bigLast, true},
        {"a whole record across the piece's end", big + two, all, bigLast},
    };
    // A run of empty lines that ends the file goes whole, however long, back to what stands
    // before it: a whole record, a note, the restart text (whose line end goes too) or nothing.
    for (const std::size_t run : {52, 55, 56, 100, 100'000}) {
        for (const bool crLf : {false, true}) {
            const auto lines = [&](const std::string& text) { return crLf ? withCrLf(text) : text; };
            const std::string emptyLines = lines(std::string(run, '\n'));
            const std::string name = std::to_string(run) + (crLf ? " CR LF" : "") + " empty lines";
            cases.push_back({name + " after a whole record", lines(one) + emptyLines, lines(one).size(), 1});
            cases.push_back({name + " after a note", lines(one + note) + emptyLines, lines(one + note).size(), 1, true});
            cases.push_back({name + " after the restart text", "hello world" + emptyLines, 11, {}});
            cases.push_back({name + " alone", emptyLines, 0, {}});
            if (crLf) cases.push_back({name + " cut between CR and LF", lines(one) + allBut(emptyLines, 1), lines(one).size(), 1});
        }
    }
    // Lines of a record that the run leaves no room for are a note, and so is a line too long
    // for any place: they stay.
    const std::string longLine = std::string(1000, 'x') + "\n";
    cases.push_back({"a record's first word, then more empty lines than it has room for",
                     one + cut(two, 2) + std::string(54, '\n'), one.size() + cut(two, 2).size(), 1, true});
    cases.push_back({"a line too long for a record, then empty lines", one + longLine + empties,
                     one.size() + longLine.size(), 1, true});
    ASSERT_EQ(big.size() + 20, libraryPieceBytes);
    ASSERT_GT(cut(two, 40).size(), 20u);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string_view bytes = c.bytes;
        const LibraryEnd whole = endOf({bytes});
        const LibraryEnd expected{bytes.size(), c.kept, c.afterNote, c.lineEndFirst, c.largest};
        EXPECT_EQ(whole, expected);

        LibraryWalk byteByByte;
        for (std::size_t at = 0; at < bytes.size(); ++at) byteByByte.feed(bytes.substr(at, 1));
        EXPECT_EQ(byteByByte.finish(), whole) << "fed byte by byte";

        std::vector<std::string_view> pieces;
        for (std::size_t at = 0; at < bytes.size(); at += libraryPieceBytes) pieces.push_back(bytes.substr(at, libraryPieceBytes));
        EXPECT_EQ(endOf(pieces), whole) << "fed in the store's pieces";

        for (const std::size_t at : splitOffsets(bytes.size(), c.kept)) {
            const LibraryEnd split = endOf({bytes.substr(0, at), bytes.substr(at)});
            EXPECT_EQ(split, whole) << "split at " << at;
            if (split != whole) break;  // one offset says it
        }
    }
}

}  // namespace
}  // namespace quor::library_format
