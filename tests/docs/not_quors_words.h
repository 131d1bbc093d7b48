// The list of the documents' code that holds a space and is no words of quor's
// (not_quors_words.txt): commands to type, files' texts, names in the code, tokens, the lines
// of the test tools. Each entry is a document and a code span or block of it, named whole.
//
// The list's text: an entry a line, the document, a tab and the span as the document writes
// it (a line end inside a span as a space); each further line of a code block on a line that
// starts with a tab. Empty lines and lines that start with "#" are passed over.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace quor::testing {

struct ListedSpan {
    int line = 0;  // where the entry starts in the list
    std::string document;
    std::vector<std::string> lines;  // one for a code span; a code block's lines
    bool operator==(const ListedSpan&) const = default;
};

// The entries of the list's text, in their order.
std::vector<ListedSpan> listedSpansOf(std::string_view text);

}  // namespace quor::testing
