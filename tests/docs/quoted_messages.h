// The messages that the documents quote, found by one rule, and whether what a run said makes
// a quote. A quoted message is a code span, or a code block, that starts with an opening of
// quor's messages on standard error or of the run command's:
// - a whole line: "quor: " and more, or an opening of the run command's own lines and more
//   ("quor ended with status ", "the tagged text that quor refused ", ...);
// - a part of one of quor's lines: "…" (or "...") and more, or an opening of a part ("tagged
//   text: ", "token counts: ", "signal file: ", "cannot ", "waiting for ", or a path under
//   /home/u/ and the words that follow it).
// In a quote "…" or "..." stands for text left out; a line end inside a code span is a space.
// A code block quotes lines that follow each other, each whole, indented as the block's first
// line is. A quote that holds nothing after its opening ("quor: ") quotes no message.
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quor::testing {

struct QuotedMessage {
    std::string document;            // as the rows name it: "docs/input.md"
    int line = 0;                    // where the quote starts
    std::vector<std::string> lines;  // one for a code span; a code block's lines
    bool wholeLines = false;         // whole lines, or a part of one of quor's lines
    bool operator==(const QuotedMessage&) const = default;
};

// The quoted messages of a document's text, in their order.
std::vector<QuotedMessage> quotedMessagesOf(const std::string& document, std::string_view text);

// Whether the lines said (standard error, line by line) make the quote: a line that the quote
// is, or that holds it, with any text where it writes "…"; for a code block, lines that follow
// each other, one for each of its lines.
bool madeBy(const QuotedMessage& quote, const std::vector<std::string>& said);

// The quote as the document writes it, for a failure's words: its lines, one a line.
std::string shownQuote(const QuotedMessage& quote);

inline void PrintTo(const QuotedMessage& quote, std::ostream* out) {
    *out << quote.document << ":" << quote.line << (quote.wholeLines ? " whole: " : " part: ") << shownQuote(quote);
}

}  // namespace quor::testing
