#include "dialogue/library_tail.h"

#include <algorithm>
#include <vector>

#include "dialogue/sentence_library.h"
#include "intake/text_helpers.h"
#include "world/word_slots.h"

namespace quor::dialogue {
namespace {

constexpr std::size_t recordLines = 55;
constexpr std::size_t textLine = 1 + recordWordCount;         // the stored text
constexpr std::size_t reservedTextLine = textLine + 1;        // always empty when stored
constexpr std::size_t firstNumberLine = reservedTextLine + 1;  // three reserved numbers, then the record number
constexpr std::size_t numberLimit = 11;                        // "-2147483648"
constexpr std::size_t reservedTextLimit = 11;                  // a 12-byte field

// The most bytes line k of a record holds, its line end left out.
std::size_t lineLimit(std::size_t k) {
    if (k == 0) return restartText.size();  // empty, but the restart text where it opens the file
    if (k < textLine) return recordWordLimit;
    if (k == textLine) return storedTextLimit;
    if (k == reservedTextLine) return reservedTextLimit;
    return numberLimit;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number line; unless `whole`, also its start as a cut can leave it: nothing, a sign, digits.
bool isNumberLine(std::string_view line, bool whole = true) {
    if (line.size() > numberLimit) return false;
    if (!line.empty() && line[0] == '-') line.remove_prefix(1);
    return (!whole || !line.empty()) && std::all_of(line.begin(), line.end(), isDigit);
}

// A record holds no byte below 0x20 or 0x7F: they are left out when it is stored.
bool isRecordText(std::string_view line) {
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b < 0x20 || b == 0x7F;
    });
}

// One token as a word slot holds it, "我_ss00100400rr": a word, "_ss", eight digits and a
// tag, no blank, at most a slot's bytes; unless `whole`, also any start of one.
bool isSlotToken(std::string_view line, bool whole) {
    constexpr std::string_view mark = "_ss";
    constexpr std::size_t annotationHead = 11;  // "_ss" and the eight digits
    if (!isRecordText(line) || line.find(' ') != std::string_view::npos) return false;
    const std::size_t underscore = intake::findMark(line, "_");
    // The bytes the shortest whole token that starts with the line takes.
    std::size_t shortest = line.size() + annotationHead + 1;
    if (underscore != std::string_view::npos) {
        const std::string_view annotation = line.substr(underscore);
        if (underscore == 0 || !mark.starts_with(annotation.substr(0, mark.size()))) return false;
        const std::string_view digits = annotation.substr(std::min(annotation.size(), mark.size()), 8);
        if (!std::all_of(digits.begin(), digits.end(), isDigit)) return false;
        if (annotation.size() > annotationHead && annotation.find('_', annotationHead) != std::string_view::npos)
            return false;
        shortest = underscore + std::max(annotation.size(), annotationHead + 1);
    } else if (line.empty()) {
        shortest = 0;  // an empty slot
    }
    if (shortest > analysis::slotTextLimit) return false;
    return !whole || line.empty() || (underscore != std::string_view::npos && line.size() > underscore + annotationHead);
}

// Whether a line of a torn record fits place k; `whole` unless the cut stopped it.
bool fitsTornLine(std::size_t k, std::string_view line, bool whole) {
    if (k == 0 || k == reservedTextLine) return line.empty();
    if (k < textLine) return isSlotToken(line, whole);
    if (k == textLine) return isRecordText(line) && line.size() <= storedTextLimit;
    return isNumberLine(line, whole);
}

// The text cut into lines; a line that began before the text is not known.
class Lines {
public:
    Lines(std::string_view text, bool fromStart) : text_(text) {
        if (fromStart) starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts_.push_back(i + 1);
    }
    std::size_t count() const { return starts_.size(); }
    std::size_t start(std::size_t k) const { return starts_[k]; }
    // Whether a line feed ends line k.
    bool ended(std::size_t k) const { return k + 1 < starts_.size(); }
    // Line k without its line end, a CR before the line feed counted as part of that end
    // (also where a cut fell between the two).
    std::string_view line(std::size_t k) const {
        const std::size_t end = ended(k) ? starts_[k + 1] - 1 : text_.size();
        std::string_view line = text_.substr(starts_[k], end - starts_[k]);
        if (line.ends_with('\r')) line.remove_suffix(1);
        return line;
    }
    // Whether the cut stopped line k inside its text: no line feed and no CR ends it.
    bool cutInside(std::size_t k) const { return !ended(k) && !text_.substr(starts_[k]).ends_with('\r'); }

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// Whether a whole record ends where line e starts: the 55 lines before it open with an
// empty line (or the restart text at the file's start), hold record text no longer than
// its fields, and close with four numbers.
bool recordEndsAt(const Lines& lines, bool fromStart, std::size_t e) {
    if (e < recordLines || e >= lines.count()) return false;
    const std::size_t open = e - recordLines;
    const std::string_view opening = lines.line(open);
    if (!opening.empty() && !(fromStart && lines.start(open) == 0 && opening == restartText)) return false;
    for (std::size_t k = 1; k < recordLines; ++k) {
        const std::string_view line = lines.line(open + k);
        const bool fits = k < firstNumberLine ? isRecordText(line) && line.size() <= lineLimit(k) : isNumberLine(line);
        if (!fits) return false;
    }
    return true;
}

}  // namespace

std::size_t maxRecordBytes() {
    std::size_t bytes = 0;
    for (std::size_t k = 0; k < recordLines; ++k) bytes += lineLimit(k) + 2;
    return bytes;
}

// The byte before a record tells that its opening line starts a line.
std::size_t libraryTailBytes() { return 2 * maxRecordBytes() + 1; }

std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize) {
    const bool fromStart = tail.size() == fileSize;
    const Lines lines(tail, fromStart);
    if (tail.empty() || (fromStart && tail == restartText)) return std::nullopt;
    if (tail.ends_with('\n') && recordEndsAt(lines, fromStart, lines.count() - 1)) return std::nullopt;

    // The last place a record could follow: the end of a whole record, else the start of the
    // file or the end of the restart text that opens it.
    std::optional<std::size_t> base;
    for (std::size_t e = lines.count(); e-- > 1 && !base;)
        if (recordEndsAt(lines, fromStart, e)) base = lines.start(e);
    if (!base && fromStart) base = tail.starts_with(restartText) ? restartText.size() : 0;
    if (!base) return std::nullopt;

    const std::string_view rest = tail.substr(*base);
    const Lines torn(rest, true);
    // After a final line feed the last start is that of no line.
    const std::size_t lineCount = rest.ends_with('\n') ? torn.count() - 1 : torn.count();
    const bool lastLineCut = !rest.ends_with('\n');
    if (lineCount > recordLines || (lineCount == recordLines && !lastLineCut)) return std::nullopt;
    bool anyText = false;
    for (std::size_t k = 0; k < lineCount; ++k) {
        const std::string_view line = torn.line(k);
        if (!fitsTornLine(k, line, !torn.cutInside(k))) return std::nullopt;
        anyText = anyText || !line.empty();
    }
    if (!anyText && !lastLineCut) return std::nullopt;
    return fileSize - rest.size();
}

bool recordCanFollow(std::string_view tail, bool fromStart) {
    return tail.empty() || tail.ends_with('\n') || (fromStart && tail == restartText);
}

std::optional<int> lastRecordNumber(const LibraryReader& read, std::uint64_t fileSize) {
    // Each piece is two records long and is searched for record ends in its later half; the
    // next piece ends a record's length after the start of this one, so that every record
    // lies whole in the piece where its end is searched.
    const std::size_t span = maxRecordBytes() + 1;
    std::uint64_t end = fileSize;
    for (;;) {
        const std::uint64_t start = end > 2 * span ? end - 2 * span : 0;
        const std::string piece = read(start, static_cast<std::size_t>(end - start));
        if (piece.size() != end - start) return std::nullopt;
        const bool fromStart = start == 0;
        const Lines lines(piece, fromStart);
        for (std::size_t e = lines.count(); e-- > 1;) {
            if (!fromStart && lines.start(e) < span) break;
            if (recordEndsAt(lines, fromStart, e)) return intake::leadingNumber(lines.line(e - 1));
        }
        if (fromStart) return std::nullopt;
        end = start + span;
    }
}

}  // namespace quor::dialogue
