#include "dialogue/library_tail.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "dialogue/sentence_library.h"

namespace quor::dialogue {
namespace {

constexpr int recordLines = 55;
constexpr int numberLines = 4;  // the three reserved numbers and the record number close a record
constexpr std::size_t numberLineBytes = 12;  // "-2147483648\n"

bool isNumberLine(std::string_view line) {
    if (!line.empty() && line[0] == '-') line.remove_prefix(1);
    return !line.empty() && std::all_of(line.begin(), line.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

std::size_t maxRecordBytes() {
    // The empty opening line, the words, the text, the empty reserved text and the numbers.
    return 1 + recordWordCount * (recordWordLimit + 1) + (storedTextLimit + 1) + 1 + numberLines * numberLineBytes;
}

std::size_t libraryTailBytes() { return 2 * maxRecordBytes() + restartText.size(); }

std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize) {
    const bool fromStart = tail.size() == fileSize;
    // Where each line of the tail starts; a line that began before the tail is not known.
    std::vector<std::size_t> lineStarts;
    if (fromStart) lineStarts.push_back(0);
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (tail[i] == '\n') lineStarts.push_back(i + 1);
    const auto line = [&](std::size_t k) {  // the line that starts at lineStarts[k]
        const std::size_t end = tail.find('\n', lineStarts[k]);
        return tail.substr(lineStarts[k], end == std::string_view::npos ? std::string_view::npos : end - lineStarts[k]);
    };
    // A whole record ends at lineStarts[e] when the 55 lines before it open with an empty
    // line (or the restart text at the file's start) and close with four numbers.
    const auto recordEndsAt = [&](std::size_t e) {
        if (e < recordLines || tail[lineStarts[e] - 1] != '\n') return false;
        for (std::size_t k = e - numberLines; k < e; ++k)
            if (!isNumberLine(line(k))) return false;
        const std::size_t open = e - recordLines;
        const std::string_view opening = line(open);
        return opening.empty() || (fromStart && lineStarts[open] == 0 && opening == restartText);
    };

    if (tail.empty() || (fromStart && tail == restartText)) return std::nullopt;
    if (tail.back() == '\n' && recordEndsAt(lineStarts.size() - 1)) return std::nullopt;

    // The last place a record could follow: the end of a whole record, else the start of the
    // file or the end of the restart text that opens it.
    std::optional<std::size_t> base;
    for (std::size_t e = lineStarts.size() - 1; e > 0 && !base; --e)
        if (recordEndsAt(e)) base = lineStarts[e];
    if (!base && fromStart) base = tail.starts_with(restartText) ? restartText.size() : 0;
    if (!base) return std::nullopt;
    const std::string_view rest = tail.substr(*base);
    const auto lineEnds = std::count(rest.begin(), rest.end(), '\n');
    if (!rest.starts_with('\n') || lineEnds >= recordLines) return std::nullopt;
    return fileSize - rest.size();
}

}  // namespace quor::dialogue
