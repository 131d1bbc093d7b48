#include "docs/code_spans.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quor::testing {
namespace {

// The source is compiled to GBK: the documents' UTF-8 is written out byte by byte.
constexpr std::string_view ellipsis = "\xe2\x80\xa6";

constexpr std::array wholeLineOpenings = {
    std::string_view("quor: "),
    std::string_view("quor ended with status "),
    std::string_view("the tagged text that quor refused "),
    std::string_view("the token counts that quor refused "),
    std::string_view("stage-example.sh: "),
};

// Whether the text starts with one of the openings and holds more than it.
template <std::size_t n>
bool opensWith(std::string_view text, const std::array<std::string_view, n>& openings) {
    return std::any_of(openings.begin(), openings.end(), [&](std::string_view opening) {
        return text.size() > opening.size() && text.starts_with(opening);
    });
}

std::size_t indentOf(std::string_view line) {
    const std::size_t at = line.find_first_not_of(' ');
    return at == std::string_view::npos ? line.size() : at;
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// A span, if its text holds a space.
void keepIfSpaced(std::vector<CodeSpan>& spans, const std::string& document, int line, std::vector<std::string> lines) {
    if (std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find(' ') != std::string::npos; }))
        return;
    const bool whole = opensWith(lines.front(), wholeLineOpenings);
    spans.push_back({document, line, std::move(lines), whole});
}

// The code spans of a paragraph, its lines numbered from `firstLine`.
void findCodeSpans(std::vector<CodeSpan>& spans, const std::string& document, int firstLine,
                   const std::vector<std::string_view>& paragraph) {
    std::string text;
    std::vector<int> lineAt;  // the document's line of each byte of `text`
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // A line end and the next line's indent are one space, as a reader sees them.
        std::string_view line = paragraph[i];
        if (i > 0) {
            line.remove_prefix(indentOf(line));
            text += '\n';
            lineAt.push_back(firstLine + static_cast<int>(i) - 1);
        }
        text.append(line);
        lineAt.insert(lineAt.end(), line.size(), firstLine + static_cast<int>(i));
    }
    for (std::size_t at = 0; (at = text.find('`', at)) != std::string::npos;) {
        const std::size_t ticks = text.find_first_not_of('`', at) - at;
        const std::string fence(ticks, '`');
        std::size_t close = text.find(fence, at + ticks);
        while (close != std::string::npos && close + ticks < text.size() && text[close + ticks] == '`')
            close = text.find(fence, text.find_first_not_of('`', close));
        if (close == std::string::npos) break;
        std::string span = text.substr(at + ticks, close - at - ticks);
        std::replace(span.begin(), span.end(), '\n', ' ');
        // As Markdown shows it: one space is dropped at each end where both hold one, so that a
        // span can start or end with a backtick (`` - `name`: ``).
        const bool padded = span.size() > 2 && span.front() == ' ' && span.back() == ' ';
        if (padded && span.find_first_not_of(' ') != std::string::npos) span = span.substr(1, span.size() - 2);
        keepIfSpaced(spans, document, lineAt[at], {span});
        at = close + ticks;
    }
}

// Where `pattern` stands in `line` from `from` on, with any text for each "…": the end of its
// first place; for a whole line, the line must be the pattern.
std::optional<std::size_t> placeIn(std::string_view pattern, std::string_view line, std::size_t from, bool whole) {
    std::vector<std::string_view> pieces;
    bool omittedFirst = false, omittedLast = false;
    for (std::size_t at = 0;;) {
        std::size_t cut = pattern.find(ellipsis, at), length = ellipsis.size();
        if (const std::size_t dots = pattern.find("...", at); dots < cut) cut = dots, length = 3;
        if (cut == std::string_view::npos) {
            pieces.push_back(pattern.substr(at));
            break;
        }
        pieces.push_back(pattern.substr(at, cut - at));
        if (cut == 0) omittedFirst = true;
        at = cut + length;
        if (at == pattern.size()) omittedLast = true;
    }
    const bool anchoredStart = whole && !omittedFirst, anchoredEnd = whole && !omittedLast;
    std::size_t at = from;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (i == 0 && anchoredStart) {
            if (!line.starts_with(piece)) return std::nullopt;
            at = piece.size();
            continue;
        }
        if (i + 1 == pieces.size() && anchoredEnd) {
            if (line.size() < at + piece.size() || !line.ends_with(piece)) return std::nullopt;
            return line.size();
        }
        const std::size_t found = line.find(piece, at);
        if (found == std::string_view::npos) return std::nullopt;
        at = found + piece.size();
    }
    if (anchoredEnd && at != line.size()) return std::nullopt;
    return at;
}

bool madeAsWholeLines(const CodeSpan& span, const std::vector<std::string>& said) {
    for (std::size_t start = 0; start + span.lines.size() <= said.size(); ++start) {
        bool all = true;
        for (std::size_t k = 0; all && k < span.lines.size(); ++k)
            all = placeIn(span.lines[k], said[start + k], 0, true).has_value();
        if (all) return true;
    }
    return false;
}

// Each line of the span held by a line said, where the one before it ended or later.
bool madeAsParts(const CodeSpan& span, const std::vector<std::string>& said) {
    std::size_t line = 0, from = 0;
    for (const std::string& part : span.lines) {
        for (;; ++line, from = 0) {
            if (line == said.size()) return false;
            if (const auto end = placeIn(part, said[line], from, false)) {
                from = *end;
                break;
            }
        }
    }
    return true;
}

}  // namespace

std::vector<CodeSpan> codeSpansOf(const std::string& document, std::string_view text) {
    std::vector<CodeSpan> spans;
    const std::vector<std::string_view> lines = linesOf(text);
    for (std::size_t i = 0; i < lines.size();) {
        if (isBlankLine(lines[i])) {
            ++i;
            continue;
        }
        // A code block: lines indented by four spaces or more after a blank line (or at the
        // start), and the blank lines between them.
        if (indentOf(lines[i]) >= 4 && (i == 0 || isBlankLine(lines[i - 1]))) {
            const std::size_t indent = indentOf(lines[i]), first = i;
            std::vector<std::string> block;
            while (i < lines.size() && (isBlankLine(lines[i]) || indentOf(lines[i]) >= 4)) {
                const std::string_view line = lines[i];
                block.emplace_back(isBlankLine(line) ? std::string_view() : line.substr(std::min(indent, indentOf(line))));
                ++i;
            }
            while (!block.empty() && block.back().empty()) block.pop_back();
            keepIfSpaced(spans, document, static_cast<int>(first) + 1, std::move(block));
            continue;
        }
        const std::size_t first = i;
        std::vector<std::string_view> paragraph;
        while (i < lines.size() && !isBlankLine(lines[i])) paragraph.push_back(lines[i++]);
        findCodeSpans(spans, document, static_cast<int>(first) + 1, paragraph);
    }
    return spans;
}

bool madeBy(const CodeSpan& span, const std::vector<std::string>& said) {
    return span.wholeLines ? madeAsWholeLines(span, said) : madeAsParts(span, said);
}

std::string shownSpan(const CodeSpan& span) {
    std::string shown;
    for (const auto& line : span.lines) shown += (shown.empty() ? "" : "\n") + line;
    return shown;
}

}  // namespace quor::testing
