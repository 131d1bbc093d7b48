// The end of a library file, found by reading it once from its start: the number of its
// last whole record, whether it ends in a record whose append was cut short (a full disk,
// a kill, a machine that stopped) and where that begins, so that the torn piece can be
// dropped before the next record is added, and whether what is kept ends inside a line.
// Lines may end in CR LF (a library copied from another system).
//
// Records are found from a boundary forward: at the file's start, after a whole record and
// at each line start after a note, a whole record is taken where its 55 lines stand: an
// empty opening line (or the restart text where it opens the file), record text no longer
// than its fields, four numbers. Any other line is a note and is passed line by line, so a
// window that begins inside a record is never taken for one, and numbers written after the
// last record stay a note.
//
// A torn record runs to the file's end from the end of the last whole record, from the
// file's start, or from a line start after a note that follows either: at most a record's
// lines, each holding what stands at its place in a record: the empty opening line (or the restart text at the file's start),
// slot lines that are empty or one token ("我_ss00100400rr", no blank, at most a slot's
// bytes), the stored text, the empty reserved text, numbers where numbers stand. Only the
// last line may stop anywhere, and only where it could still become its place's line.
// Either that last line is cut (no line feed ends it, also a cut between CR and LF) or some
// line holds text: empty lines alone are left as they are. It opens at the first line start
// from which all that follows fits: empty lines before it cannot be told from its own empty
// slot lines, so those that fit go with it. Text that fits no place is a note and stays.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quor::dialogue {

// What a library file's end holds.
struct LibraryEnd {
    std::uint64_t size = 0;  // the bytes read
    // Where the torn record it ends in begins: the length to cut the file back to.
    std::optional<std::uint64_t> keptLength;
    bool tornAfterNote = false;  // a note, which is kept, stands right before the torn record
    // What is kept ends inside a note's last line: a record added must not join that line.
    bool lineEndFirst = false;
    // The number of the last whole record, held to the int range: a run that died after
    // appending a record, before counting it, left it above its count.
    std::optional<int> lastNumber;
};

// Reads a library file fed piece by piece, in order, in one pass: the time grows with the
// file's length, and what it keeps with a record's length, whatever the file holds.
class LibraryWalk {
public:
    void feed(std::string_view bytes);
    // What the end of the bytes fed holds; called once, after the last piece.
    LibraryEnd finish();

private:
    static constexpr std::size_t recordLines = 55;
    // A line as far as it can matter: longer ones fit no place of a record.
    struct Line {
        std::uint64_t start = 0;
        std::uint64_t length = 0;  // its bytes before the line feed, or to the file's end
        std::string head;          // its first bytes
        char lastByte = 0;
        bool ended = false;        // a line feed ends it
        // Found once it is complete.
        bool known = false;        // short enough for its head to hold it whole
        bool opener = false;       // empty, or the restart text opening the file
        bool textFits = false;     // record text as long as a stored text may be
        bool reservedFits = false;
        std::size_t slotRun = 0;    // this and the lines before it that fit a slot, up to a record's slots
        std::size_t numberRun = 0;  // this and the number lines before it, up to a record's four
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
    // line being read after them.
    std::array<Line, recordLines + 1> lines_;
    std::size_t first_ = 0;
    std::size_t count_ = 0;
    std::uint64_t read_ = 0;
    std::uint64_t boundary_ = 0;  // where the last whole record ends, or 0
    std::size_t slotRun_ = 0;
    std::size_t numberRun_ = 0;
    std::optional<int> lastNumber_;
    bool started_ = false;  // the line being read holds a byte
};

}  // namespace quor::dialogue
