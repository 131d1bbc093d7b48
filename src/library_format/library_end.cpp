#include "library_format/library_end.h"

#include <algorithm>
#include <climits>

#include "library_format/record_reader.h"
#include "library_format/token_grammar.h"
#include "platform/text/gbk_marks.h"

namespace quor::library_format {
namespace {

using record::Field;

// A line that is longer fits no place of a record: the stored text and a CR.
constexpr std::size_t headLimit = storedTextLimit + 1;

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number line; unless `whole`, also its start as a cut can leave it: nothing, a sign, digits.
constexpr bool isNumberLine(std::string_view line, bool whole = true) {
    if (line.size() > record::numberLimit) return false;
    if (!line.empty() && line[0] == '-') line.remove_prefix(1);
    return (!whole || !line.empty()) && std::all_of(line.begin(), line.end(), isDigit);
}

// A record holds no control byte: the writer leaves them out (record_writer.h).
constexpr bool isRecordText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), platform::isControlByte);
}

// What a whole record's word field holds.
constexpr bool fitsWordField(std::string_view line) { return isRecordText(line) && line.size() <= recordWordLimit; }

// Blanks only where the intake lets a token hold them: inside its word ("苹 果") or as the
// whole of it ("　_ss00000400w"), not at its start nor right before its "_" beside its other
// characters. The grammar refuses them after the "_". A line cut short in a word of blanks
// may still become one.
bool blanksWhereATokenHoldsThem(std::string_view line) {
    const std::size_t underscore = platform::findMark(line, "_");
    if (isWordOfBlanks(line.substr(0, underscore))) return true;
    if (platform::blankLengthAt(line, 0) != 0) return false;
    for (std::size_t at = platform::findBlank(line); at < underscore;
         at = platform::findBlank(line, at + platform::blankLengthAt(line, at)))
        if (at + platform::blankLengthAt(line, at) == underscore) return false;
    return true;
}

// Second bytes that complete a lead byte into a blank (after A1) and into another character.
constexpr char secondBytes[] = {'\xA1', '\xA2'};

// An empty slot, or one token as a word slot holds it; unless `whole`, also any start of one.
bool isSlotLine(std::string_view line, bool whole) {
    if (line.empty()) return true;
    // A line cut inside a character is the start of one whose character was whole: one of
    // blanks (A1 A1, the full-width space) or any other (A1 A2, 、), as its lead byte allows.
    if (!whole && platform::endsInsideACharacter(line)) {
        std::string completed(line);
        return std::any_of(std::begin(secondBytes), std::end(secondBytes), [&](char second) {
            completed.resize(line.size());
            completed += second;
            return isSlotLine(completed, false);
        });
    }
    if (!isRecordText(line) || !blanksWhereATokenHoldsThem(line)) return false;
    return tokenFault(line, whole ? TokenEnd::whole : TokenEnd::cut) == TokenFault::none;
}

// Whether a line fits place k of a whole record.
constexpr bool fitsWholeLine(std::size_t k, std::string_view line, bool atFileStart) {
    switch (record::places[k].field) {
    case Field::opening: return line.empty() || (atFileStart && line == restartText);
    case Field::word: return fitsWordField(line);
    case Field::text: return isRecordText(line) && line.size() <= storedTextLimit;
    case Field::reservedText: return isRecordText(line) && line.size() <= record::reservedTextLimit;
    case Field::reservedNumber: return line == record::reservedNumber;
    case Field::number: return isNumberLine(line);
    }
    return false;
}

// Whether a line of a torn record fits place k; `whole` unless the cut stopped it.
constexpr bool fitsTornLine(std::size_t k, std::string_view line, bool whole) {
    switch (record::places[k].field) {
    case Field::opening: return line.empty();
    case Field::word: return isSlotLine(line, whole);
    case Field::text: return isRecordText(line) && line.size() <= storedTextLimit;
    case Field::reservedText: return line == record::reservedText;
    // A reserved number's line cut short holds a start of its 0.
    case Field::reservedNumber: return whole ? line == record::reservedNumber : record::reservedNumber.starts_with(line);
    case Field::number: return isNumberLine(line, whole);
    }
    return false;
}

// What the ring of lines the walk keeps rests on (library_end.h). A record ends in its number
// line, which no empty line fits: so whether a record, whole or torn, starts at a line is
// told from a record's lines, and in a run of empty lines only its last lines, fewer than a
// record's, can start one.
static_assert(record::numberLine + 1 == record::lines);
static_assert(!fitsWholeLine(record::numberLine, "", false) && !fitsTornLine(record::numberLine, "", true));
// Each line keeps its first headLimit bytes: a line that fits any place fits in them.
static_assert(storedTextLimit >= std::max({recordWordLimit, record::reservedTextLimit, record::numberLimit,
                                           restartText.size()}));

}  // namespace

bool LibraryWalk::Line::known() const { return length <= headLimit; }

std::string_view LibraryWalk::Line::content() const {
    if (!known()) return {};
    return record::withoutCr(head);
}

void LibraryWalk::feed(std::string_view bytes) {
    while (!bytes.empty()) {
        if (!started_ && bytes.front() == '\n') {
            const std::size_t emptyLines = std::min(bytes.find_first_not_of('\n'), bytes.size());
            passEmptyLines(emptyLines);
            bytes.remove_prefix(emptyLines);
            continue;
        }
        if (!started_) startLine();
        const std::size_t lineFeed = bytes.find('\n');
        const std::string_view part = bytes.substr(0, lineFeed);
        Line& line = building();
        if (line.head.size() < headLimit) line.head.append(part.substr(0, headLimit - line.head.size()));
        if (!part.empty()) line.lastByte = part.back();
        line.length += part.size();
        read_ += part.size();
        if (lineFeed == std::string_view::npos) return;
        ++read_;
        completeLine(true);
        bytes.remove_prefix(lineFeed + 1);
    }
}

// An empty line is no record's number line, so no record ends in a run of them: in a run of
// a record's lines or more, a record's lines (whole or torn) can start only at one of its last
// lines, fewer than a record's, so none start at a line before those, nor at a line before the
// run not passed yet. Those are passed at once, so that a file of empty lines is read as fast
// as one of other notes; where the run begins is kept, as a torn record whose lines start in
// it takes the whole run with it.
void LibraryWalk::passEmptyLines(std::size_t lines) {
    constexpr std::size_t kept = record::lines - 1;
    if (lines > kept) {
        const std::size_t notes = lines - kept;
        if (!emptyRunStart_) emptyRunStart_ = read_;
        drop(count_);
        read_ += notes;
        slotRun_ = std::min<std::size_t>(slotRun_ + notes, recordWordCount);
        lines = kept;
    }
    for (; lines > 0; --lines) {
        startLine();
        ++read_;
        completeLine(true);
    }
}

void LibraryWalk::startLine() {
    Line& line = building();
    line.start = read_;
    line.length = 0;
    line.head.clear();  // its room is kept for the next line read into it
    line.lastByte = 0;
    started_ = true;
}

// How many lines before it fit a slot is found once a line is complete, so that a record
// is told at a line start by looking at a few of its lines.
void LibraryWalk::completeLine(bool ended) {
    Line& line = building();
    line.ended = ended;
    const std::string_view text = line.content();
    const bool slotLine = line.known() && fitsWordField(text);
    slotRun_ = slotLine ? std::min<std::size_t>(slotRun_ + 1, recordWordCount) : 0;
    line.slotRun = slotRun_;
    if (!line.known() || !text.empty()) emptyRunStart_.reset();
    else if (!emptyRunStart_) emptyRunStart_ = line.start;
    line.emptyRunStart = emptyRunStart_;
    if (ended && line.start == 0 && text == restartText) restartLineEnd_ = read_;
    ++count_;
    started_ = false;
    // A line no line feed ends closes no record.
    if (!ended) return;
    // Once a record's lines have been read after the first line not yet passed, whether a
    // whole record starts there is known: it is taken, or that line is a note.
    while (count_ >= record::lines) {
        if (wholeRecordAtFirst()) {
            const Line& numberLine = at(record::numberLine);
            const long long n = wideRecordNumberOf(numberLine.content());
            if (!largestNumber_ || n > *largestNumber_) {
                largestNumber_ = n;
                largestLine_ = numberLine.content();
            }
            boundary_ = numberLine.start + numberLine.length + 1;
            drop(record::lines);
        } else {
            drop(1);
        }
    }
}

void LibraryWalk::drop(std::size_t lines) {
    first_ = (first_ + lines) % lines_.size();
    count_ -= lines;
}

bool LibraryWalk::wholeRecordAtFirst() const {
    const auto fits = [&](std::size_t place) {
        const Line& line = at(place);
        return line.known() && fitsWholeLine(place, line.content(), line.start == 0);
    };
    // The words, on consecutive lines, are told by the run of lines that fit a slot.
    if (at(record::lastWordLine).slotRun < static_cast<std::size_t>(recordWordCount)) return false;
    for (std::size_t place = 0; place < record::lines; ++place)
        if (record::places[place].field != Field::word && !fits(place)) return false;
    return true;
}

bool LibraryWalk::tornFrom(std::size_t k) const {
    const std::size_t lines = count_ - k;
    const bool lastLineCut = !at(count_ - 1).ended;
    if (lines > record::lines || (lines == record::lines && !lastLineCut)) return false;
    for (std::size_t place = 0; place < lines; ++place) {
        const Line& line = at(k + place);
        const std::string_view text = line.content();
        if (!line.known()) return false;
        if (record::places[place].field == Field::opening && line.start == 0 && text == restartText) continue;
        // A cut between CR and LF leaves the line whole.
        const bool whole = line.ended || line.lastByte == '\r';
        if (!fitsTornLine(place, text, whole)) return false;
    }
    return true;
}

LibraryEnd LibraryWalk::finish() {
    if (started_) completeLine(false);
    LibraryEnd end;
    end.size = read_;
    if (largestNumber_) {
        end.largestNumber = static_cast<int>(std::clamp<long long>(*largestNumber_, INT_MIN, INT_MAX));
        if (*largestNumber_ > INT_MAX) end.largestPastTheIntRange = largestLine_;
    }
    // Where the torn record opens, and whether that is the restart text opening the file.
    std::optional<std::uint64_t> opening;
    bool restart = false;
    for (std::size_t k = 0; k < count_; ++k) {
        if (!tornFrom(k)) continue;
        const Line& openingLine = at(k);
        restart = openingLine.start == 0 && openingLine.content() == restartText;
        // Otherwise its opening line is empty, and the whole run of empty lines it is part of
        // goes with it, however long; right after the restart text, the restart line opens it.
        opening = restart ? 0 : openingLine.emptyRunStart;
        if (opening == restartLineEnd_) {
            restart = true;
            opening = 0;
        }
        break;
    }
    // The restart text opening the file stays: the next record's line end closes it.
    const std::uint64_t kept = opening ? *opening + (restart ? restartText.size() : 0) : read_;
    if (kept < read_) {
        end.keptLength = kept;
        end.tornAfterNote = *opening > boundary_;
        end.tornAfterRestartText = restart;
    }
    // A file that is just the restart text is closed by the first record's line end.
    const bool insideALine = count_ > 0 && !at(count_ - 1).ended;
    const bool justRestart = count_ == 1 && at(0).start == 0 && at(0).content() == restartText;
    end.lineEndFirst = !end.keptLength && insideALine && !justRestart;
    return end;
}

}  // namespace quor::library_format
