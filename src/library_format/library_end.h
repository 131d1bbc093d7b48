// The end of a library file, found by reading it once from its start: the largest number of
// its whole records, whether it ends in a record whose append was cut short (a full disk, a
// kill, a machine that stopped) and where that begins, so that the torn piece can be
// dropped before the next record is added, and whether what is kept ends inside a line.
// Lines may end in CR LF (a library copied from another system). A record's lines are
// those of record_layout.h, its word lines tokens of token_grammar.h.
//
// Records are found from a boundary forward: at the file's start, after a whole record and
// at each line start after a note, a whole record is taken where its lines stand as quor
// writes them: an empty opening line (or the restart text where it opens the file), record
// text no longer than its fields, three reserved "0" lines and the record number. Any other
// line is a note and is passed line by line, so a window that begins inside a record is
// never taken for one, and numbers written after the last record stay a note.
//
// A torn record runs to the file's end from the end of the last whole record, from the
// file's start, or from a line start after a note that follows either: fewer lines than a
// record (or a record's lines, the last one cut), each holding what stands at its place in
// a record: the empty opening line (or the restart text at the file's start), slot lines
// that are empty or one token ("我_ss00100400rr", blanks only inside its word or making
// all of it, at most tokenByteLimit bytes), the stored text, the empty reserved text, "0"
// where a reserved number stands, the record number. Only the last line may stop anywhere
// (no line feed ends it, also a cut between CR and LF), and only where it could still become its place's line. So empty lines at the
// file's end are a torn record's first lines. Its lines start at the first line start from
// which all that follows fits, and it opens where the run of empty lines its opening line is
// part of begins: every empty line right before its lines goes with it, however many, back to
// the last whole record, the note or the restart text before them, or the file's start. They
// cannot be told from its own empty slot lines, hold nothing to keep, and any kept would stand
// the next record below its place; so empty lines that end the file all go too. Text that
// fits no place is a note and stays.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "library_format/record_layout.h"

namespace quor::library_format {

// The piece a library file is read in, one after another: the store feeds the walk so, and
// the answers' reload its table of lines.
inline constexpr std::size_t libraryPieceBytes = std::size_t{1} << 16;

// What a library file's end holds.
struct LibraryEnd {
    std::uint64_t size = 0;  // the bytes read
    // Where the torn record it ends in begins: the length to cut the file back to.
    std::optional<std::uint64_t> keptLength;
    bool tornAfterNote = false;  // a note, which is kept, stands right before the torn record
    // What is kept ends inside a note's last line: a record added must not join that line.
    bool lineEndFirst = false;
    // The largest number of its whole records, held to the int range: a run that died after
    // appending a record, before counting it, left it above its count, and a library put
    // together by hand may hold its largest number anywhere.
    std::optional<int> largestNumber;
    // That number as its line holds it, where it is past the int range ("99999999999"), so
    // that a message names it as it stands; empty otherwise.
    std::string largestPastTheIntRange;
    // The restart's text opening the file, which is kept, stands right before the torn record.
    bool tornAfterRestartText = false;

    bool operator==(const LibraryEnd&) const = default;
};

// Reads a library file fed piece by piece, in order, in one pass: the time grows with the
// file's length, and what it keeps with a record's length, whatever the file holds.
class LibraryWalk {
public:
    void feed(std::string_view bytes);
    // What the end of the bytes fed holds; called once, after the last piece.
    LibraryEnd finish();

private:
    // A line as far as it can matter: longer ones fit no place of a record.
    struct Line {
        std::uint64_t start = 0;
        std::uint64_t length = 0;  // its bytes before the line feed, or to the file's end
        std::string head;          // its first bytes
        char lastByte = 0;
        bool ended = false;         // a line feed ends it
        std::size_t slotRun = 0;    // this and the lines before it that fit a slot, up to a record's slots
        // An empty line: where the run of empty lines it ends begins, maybe before the lines held.
        std::optional<std::uint64_t> emptyRunStart;
        // Short enough for its head to hold it whole.
        bool known() const;
        // Its text without its line end (also a CR a cut left), when known.
        std::string_view content() const;
    };

    Line& building() { return lines_[(first_ + count_) % lines_.size()]; }
    const Line& at(std::size_t k) const { return lines_[(first_ + k) % lines_.size()]; }
    void passEmptyLines(std::size_t lines);
    void startLine();
    void completeLine(bool ended);
    void drop(std::size_t lines);
    bool wholeRecordAtFirst() const;
    bool tornFrom(std::size_t k) const;

    // The lines from the first at which no whole record has been ruled out yet, with the
    // line being read after them. Once a record's lines are complete after that first one,
    // whether a record starts there is decided, so at most a record's lines are held: the
    // complete ones, fewer than a record, and the one being read (the last, cut, at the end).
    // That a record ends in its number line, which no empty line fits, is checked where the
    // lines are fitted (library_end.cpp).
    std::array<Line, record::lines> lines_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::uint64_t read_ = 0;
    std::uint64_t boundary_ = 0;  // where the last whole record ends, or 0
    std::size_t slotRun_ = 0;
    std::optional<long long> largestNumber_;  // a number line's 11 bytes fit
    std::string largestLine_;
    // Where the run of empty lines that the lines read so far end in begins: counted, not
    // held, as a run may be longer than the lines held.
    std::optional<std::uint64_t> emptyRunStart_;
    std::optional<std::uint64_t> restartLineEnd_;  // past the line end of the restart text opening the file
    bool started_ = false;  // the line being read holds a byte
};

}  // namespace quor::library_format
