#include "dialogue/library_tail.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "dialogue/sentence_library.h"
#include "intake/text_helpers.h"

namespace quor::dialogue {
namespace {

constexpr std::size_t recordLines = 55;
constexpr std::size_t numberLines = 4;  // the three reserved numbers and the record number close a record
constexpr std::size_t firstTextLine = 1 + recordWordCount;  // the stored text, then the reserved text
constexpr std::size_t numberLineBytes = 12;  // "-2147483648\n"

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// A number line; unless `whole`, also its start as a cut can leave it: nothing, a sign, digits.
bool isNumberLine(std::string_view line, bool whole = true) {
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

// Whether a line fits place k of a record; `whole` when its line end follows, else a cut
// can have stopped it anywhere.
bool fitsRecordLine(std::size_t k, std::string_view line, bool whole) {
    if (!isRecordText(line)) return false;
    if (k == 0) return line.empty();
    if (k < firstTextLine) return !whole || line.empty() || line.find("_ss") != std::string_view::npos;
    if (k < recordLines - numberLines) return true;
    if (k < recordLines) return isNumberLine(line, whole);
    return false;
}

// The tail cut into lines; a line that began before the tail is not known.
class TailLines {
public:
    TailLines(std::string_view tail, bool fromStart) : tail_(tail) {
        if (fromStart) starts_.push_back(0);
        for (std::size_t i = 0; i < tail.size(); ++i)
            if (tail[i] == '\n') starts_.push_back(i + 1);
    }
    std::size_t count() const { return starts_.size(); }
    std::size_t start(std::size_t k) const { return starts_[k]; }
    // Line k without its line end, a CR before the line feed counted as part of that end
    // (also where a cut fell between the two).
    std::string_view line(std::size_t k) const {
        const std::size_t end = tail_.find('\n', starts_[k]);
        std::string_view text = tail_.substr(starts_[k], end == std::string_view::npos ? std::string_view::npos : end - starts_[k]);
        if (text.ends_with('\r')) text.remove_suffix(1);
        return text;
    }

private:
    std::string_view tail_;
    std::vector<std::size_t> starts_;
};

// Whether a whole record ends at line e: the 55 lines before it open with an empty line
// (or the restart text at the file's start) and close with four numbers.
bool recordEndsAt(const TailLines& lines, std::string_view tail, bool fromStart, std::size_t e) {
    if (e < recordLines || tail[lines.start(e) - 1] != '\n') return false;
    for (std::size_t k = e - numberLines; k < e; ++k)
        if (!isNumberLine(lines.line(k))) return false;
    const std::size_t open = e - recordLines;
    const std::string_view opening = lines.line(open);
    return opening.empty() || (fromStart && lines.start(open) == 0 && opening == restartText);
}

}  // namespace

std::size_t maxRecordBytes() {
    // The empty opening line, the words, the text, the empty reserved text and the numbers.
    return 1 + recordWordCount * (recordWordLimit + 1) + (storedTextLimit + 1) + 1 + numberLines * numberLineBytes;
}

std::size_t libraryTailBytes() { return 2 * maxRecordBytes() + restartText.size(); }

std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize) {
    const bool fromStart = tail.size() == fileSize;
    const TailLines lines(tail, fromStart);
    const auto wholeRecordEndsAt = [&](std::size_t e) { return recordEndsAt(lines, tail, fromStart, e); };

    if (tail.empty() || (fromStart && tail == restartText)) return std::nullopt;
    if (tail.back() == '\n' && wholeRecordEndsAt(lines.count() - 1)) return std::nullopt;

    // The last place a record could follow: the end of a whole record, else the start of the
    // file or the end of the restart text that opens it.
    std::optional<std::size_t> base;
    for (std::size_t e = lines.count() - 1; e > 0 && !base; --e)
        if (wholeRecordEndsAt(e)) base = lines.start(e);
    if (!base && fromStart) base = tail.starts_with(restartText) ? restartText.size() : 0;
    if (!base) return std::nullopt;

    const std::string_view rest = tail.substr(*base);
    const TailLines torn(rest, true);
    // The last start is that of the empty "line" after a final line end.
    const std::size_t lineCount = rest.ends_with('\n') ? torn.count() - 1 : torn.count();
    if (lineCount >= recordLines) return std::nullopt;
    bool anyText = false;
    for (std::size_t k = 0; k < lineCount; ++k) {
        const std::string_view line = torn.line(k);
        const bool whole = k + 1 < torn.count();
        if (!fitsRecordLine(k, line, whole)) return std::nullopt;
        anyText = anyText || !line.empty();
    }
    // Empty lines alone hold nothing of a record: left as they are.
    if (!anyText) return std::nullopt;
    return fileSize - rest.size();
}

bool recordCanFollow(std::string_view tail, bool fromStart) {
    return tail.empty() || tail.ends_with('\n') || (fromStart && tail == restartText);
}

std::optional<int> lastRecordNumber(std::string_view tail, bool fromStart) {
    const TailLines lines(tail, fromStart);
    if (!tail.ends_with('\n') || !recordEndsAt(lines, tail, fromStart, lines.count() - 1)) return std::nullopt;
    return intake::leadingNumber(lines.line(lines.count() - 2));
}

}  // namespace quor::dialogue
