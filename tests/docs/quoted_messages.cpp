/*
 * Finds the quotes of quor's messages in a document's text and tests each against the lines a run
 * said. quotedMessagesOf cuts the text at blank lines into indented blocks and paragraphs; blocks
 * go straight to keepIfQuoted, paragraphs by way of findCodeSpans, which passes on their code
 * spans. keepIfQuoted decides both whether a text is a quote and whether it must match whole
 * lines, and madeBy later reads that flag to choose how matches compares. Lines and paragraphs are
 * views into the caller's text, while the quotes returned own their copies.
 */
#include "docs/quoted_messages.h"

#include <algorithm>
#include <array>
#include <regex>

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
constexpr std::array partOpenings = {
    ellipsis,
    std::string_view("..."),
    std::string_view("tagged text: "),
    std::string_view("token counts: "),
    std::string_view("signal file: "),
    std::string_view("cannot "),
    std::string_view("waiting for "),
};

// The opening that the text starts with and holds more than, if any.
template <std::size_t n>
bool opensWith(std::string_view text, const std::array<std::string_view, n>& openings) {
    return std::any_of(openings.begin(), openings.end(), [&](std::string_view opening) {
        return text.size() > opening.size() && text.starts_with(opening);
    });
}

// A path under /home/u/ and the words that follow it.
bool opensWithAPath(const std::string& text) {
    // Asks for one space and a further word after the path: "/home/u/quor/run is missing" opens a
    // quote, while the path alone does not.
    static const std::regex path("^/home/u/[^ ]+ [^ ]");
    return std::regex_search(text, path);
}

// A line of spaces alone is indented by its whole length. Tabs do not count, so a line that starts
// with one has indent 0.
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

// A quote, if the text opens as one.
void keepIfQuoted(std::vector<QuotedMessage>& quotes, const std::string& document, int line,
                  std::vector<std::string> lines) {
    // There is always a front line: a span arrives as one line, and a block starts at a line that
    // is not blank.
    const std::string& first = lines.front();
    const bool whole = opensWith(first, wholeLineOpenings);
    if (!whole && !opensWith(first, partOpenings) && !opensWithAPath(first)) return;
    quotes.push_back({document, line, std::move(lines), whole});
}

// The code spans of a paragraph, its lines numbered from `firstLine`.
void findCodeSpans(std::vector<QuotedMessage>& quotes, const std::string& document, int firstLine,
                   const std::vector<std::string_view>& paragraph) {
    std::string text;
    std::vector<int> lineAt;  // the document's line of each byte of `text`
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        // A line end and the next line's indent are one space, as a reader sees them.
        std::string_view line = paragraph[i];
        if (i > 0) {
            line.remove_prefix(indentOf(line));
            text += '\n';
            // Keeps lineAt as long as text; the line end belongs to the line it closes.
            lineAt.push_back(firstLine + static_cast<int>(i) - 1);
        }
        text.append(line);
        lineAt.insert(lineAt.end(), line.size(), firstLine + static_cast<int>(i));
    }
    for (std::size_t at = 0; (at = text.find('`', at)) != std::string::npos;) {
        const std::size_t ticks = text.find_first_not_of('`', at) - at;
        const std::string fence(ticks, '`');
        std::size_t close = text.find(fence, at + ticks);
        // A closing run must be exactly as long as the opening one, so a longer run is stepped
        // over whole. With one tick, a, two ticks, b, one tick, the pair is passed and the span
        // holds a, two ticks and b.
        while (close != std::string::npos && close + ticks < text.size() && text[close + ticks] == '`')
            close = text.find(fence, text.find_first_not_of('`', close));
        if (close == std::string::npos) break;
        std::string span = text.substr(at + ticks, close - at - ticks);
        std::replace(span.begin(), span.end(), '\n', ' ');
        keepIfQuoted(quotes, document, lineAt[at], {span});
        at = close + ticks;
    }
}

// Whether `line` is `pattern`, or holds it where `anywhere`, with any text for each "…".
bool matches(std::string_view pattern, std::string_view line, bool anywhere) {
    std::vector<std::string_view> pieces;
    bool omittedFirst = false, omittedLast = false;
    for (std::size_t from = 0;;) {
        std::size_t cut = pattern.find(ellipsis, from), length = ellipsis.size();
        // The nearer of the two spellings cuts. npos is the largest value, so a spelling that is
        // absent never wins over one that is there.
        if (const std::size_t dots = pattern.find("...", from); dots < cut) cut = dots, length = 3;
        if (cut == std::string_view::npos) {
            pieces.push_back(pattern.substr(from));
            break;
        }
        pieces.push_back(pattern.substr(from, cut - from));
        if (cut == 0) omittedFirst = true;
        from = cut + length;
        if (from == pattern.size()) omittedLast = true;
    }
    const bool anchoredStart = !anywhere && !omittedFirst, anchoredEnd = !anywhere && !omittedLast;
    std::size_t at = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        if (i == 0 && anchoredStart) {
            if (!line.starts_with(piece)) return false;
            at = piece.size();
            continue;
        }
        // The length test keeps the last piece from sharing bytes with those before it: for the
        // pattern ab...bc and the line abc, at is 2 and the line's 3 bytes are fewer than 4, so it
        // does not match.
        if (i + 1 == pieces.size() && anchoredEnd)
            return line.size() >= at + piece.size() && line.ends_with(piece);
        // Taking the leftmost place leaves the most room for later pieces, so no earlier choice
        // has to be tried again.
        const std::size_t found = line.find(piece, at);
        if (found == std::string_view::npos) return false;
        at = found + piece.size();
    }
    // An anchored end gets here only when the pattern is a single piece anchored at the start too,
    // and then the piece must fill the line: 10 bytes fail on a line of 11 that starts with them.
    return !anchoredEnd || at == line.size();
}

}  // namespace

std::vector<QuotedMessage> quotedMessagesOf(const std::string& document, std::string_view text) {
    std::vector<QuotedMessage> quotes;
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
                // Indentation beyond the first line's is kept: with the first at 4, a line at 6
                // keeps two spaces. With the first at 8, a line at 6 loses just its own six.
                block.emplace_back(isBlankLine(line) ? std::string_view() : line.substr(std::min(indent, indentOf(line))));
                ++i;
            }
            while (!block.empty() && block.back().empty()) block.pop_back();
            keepIfQuoted(quotes, document, static_cast<int>(first) + 1, std::move(block));
            continue;
        }
        const std::size_t first = i;
        std::vector<std::string_view> paragraph;
        while (i < lines.size() && !isBlankLine(lines[i])) paragraph.push_back(lines[i++]);
        findCodeSpans(quotes, document, static_cast<int>(first) + 1, paragraph);
    }
    return quotes;
}

bool madeBy(const QuotedMessage& quote, const std::vector<std::string>& said) {
    const bool anywhere = !quote.wholeLines;
    // Adding to start, instead of subtracting from said.size(), avoids unsigned wraparound, so a
    // quote with more lines than were said is simply not made.
    for (std::size_t start = 0; start + quote.lines.size() <= said.size(); ++start) {
        bool all = true;
        for (std::size_t k = 0; all && k < quote.lines.size(); ++k) all = matches(quote.lines[k], said[start + k], anywhere);
        if (all) return true;
    }
    return false;
}

std::string shownQuote(const QuotedMessage& quote) {
    std::string shown;
    for (const auto& line : quote.lines) shown += (shown.empty() ? "" : "\n") + line;
    return shown;
}

}  // namespace quor::testing
