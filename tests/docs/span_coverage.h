// The closed check of the documents' code: each span that holds a space is made by one row
// (the row with the longest start it starts with) or named whole in the list of spans that are
// no words of quor's, never both; each start of a row is a span's, and each entry of the list
// names a span of its document. What fails is said naming the document and the line.
#pragma once
#include <string>
#include <vector>

#include "docs/code_spans.h"
#include "docs/not_quors_words.h"
#include "docs/quote_rows.h"

namespace quor::testing {

struct SpanCoverage {
    std::vector<std::vector<CodeSpan>> spansOfRow;  // by the rows' order: the spans each makes
    std::vector<std::string> faults;                // "docs/input.md:45: ..."
};

SpanCoverage coverageOf(const std::vector<CodeSpan>& spans, const std::vector<QuoteRow>& rows,
                        const std::vector<ListedSpan>& listed);

// Where the lines said do not make a span of the row's: each span so, with what was said.
std::vector<std::string> unmadeSpans(const std::vector<CodeSpan>& spans, const std::vector<std::string>& said);

// "docs/input.md:45"
std::string placeOf(const CodeSpan& span);

}  // namespace quor::testing
