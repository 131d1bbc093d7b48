// The code of the documents that holds a space, each a code span or a code block: a text of
// quor's (or of the run command's) that a run must make, or one that is no words of quor's
// (a command to type, a file's text, a name in the code, a token). A line end inside a code
// span is a space, and the one space that pads each of its ends is dropped, as Markdown shows
// it; a code block holds lines that follow each other, each whole, indented as the block's
// first line is.
//
// As a quote of what a run says:
// - a span that opens as a whole line of quor's or of the run command's ("quor: " and more,
//   "quor ended with status " and more, "the tagged text that quor refused ", ...) is that
//   line, and a code block so opened is lines that follow each other;
// - any other is a part of a line (of standard error or of the log), and a code block of
//   parts is lines held one after the other in what was said, in their order.
// In a quote "…" or "..." stands for text left out.
#pragma once
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quor::testing {

struct CodeSpan {
    std::string document;            // as the rows name it: "docs/input.md"
    int line = 0;                    // where the span starts
    std::vector<std::string> lines;  // one for a code span; a code block's lines
    bool wholeLines = false;         // whole lines, or parts of lines
    bool operator==(const CodeSpan&) const = default;
};

// The code spans and code blocks of a document's text that hold a space, in their order.
std::vector<CodeSpan> codeSpansOf(const std::string& document, std::string_view text);

// Whether the lines said (standard error or the log, line by line) make the span as a quote:
// a line that the span is, or that holds it, with any text where it writes "…"; for a code
// block of whole lines, lines that follow each other, one for each of its lines; for one of
// parts, its lines held one after the other, in order.
bool madeBy(const CodeSpan& span, const std::vector<std::string>& said);

// The span's text as the document writes it: its lines, one a line.
std::string shownSpan(const CodeSpan& span);

inline void PrintTo(const CodeSpan& span, std::ostream* out) {
    *out << span.document << ":" << span.line << (span.wholeLines ? " whole: " : " part: ") << shownSpan(span);
}

}  // namespace quor::testing
