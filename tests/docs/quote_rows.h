// The rows of the documents' quotes (code_spans.h): each names the quotes it makes, by their
// document and how they start, and the situation that makes them, a run whose lines said (on
// standard error, or its log) must make every quote so started. A quote is made by the row
// with the longest start it starts with; where the words quor says change, its quotes and the
// starts of their rows change with them.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "docs/quor_runs.h"

namespace quor::testing {

struct QuoteStart {
    const char* document;  // "docs/input.md"
    std::string start;     // as the document writes it, a line end as a space (the source's GBK)
};

struct QuoteRow {
    QuoteRow(const char* document, std::string start, std::function<Said()> made, bool root = false)
        : quotes{{document, std::move(start)}}, situation(std::move(made)), needsRoot(root) {}
    QuoteRow(std::vector<QuoteStart> starts, std::function<Said()> made, bool root = false)
        : quotes(std::move(starts)), situation(std::move(made)), needsRoot(root) {}

    std::vector<QuoteStart> quotes;  // the quotes of one situation, one run for all
    std::function<Said()> situation;
    // Only root makes the situation: it gives a file to another user.
    bool needsRoot = false;
};

// docs/input.md and docs/mends.md: the input's refusals and the wait for the signal.
std::vector<QuoteRow> inputQuoteRows();
// docs/libraries.md and docs/mends.md: the sentence libraries' refusals and notes.
std::vector<QuoteRow> libraryQuoteRows();
// docs/running.md, docs/settings.md and docs/display.md: the run command, the log, the wait, the
// settings, the shell's requests and the snapshots.
std::vector<QuoteRow> runQuoteRows();
// README.md, docs/log.md, docs/questions.md and docs/libraries.md: the texts of the log.
std::vector<QuoteRow> logQuoteRows();

}  // namespace quor::testing
