// The rows of the documents' quoted messages (quoted_messages.h): each names a document, how a
// quote in it starts and the situation that makes it, a run whose lines said on standard error
// must make every quote of the document that starts so. Covering a quote is one row; where the
// words of a message change, its quotes and the starts of their rows change with them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "docs/quor_runs.h"

namespace quor::testing {

struct QuoteRow {
    const char* document;    // "docs/input.md"
    std::string quoteStart;  // as the document writes it, a line end as a space (the source's GBK)
    std::function<Said()> situation;
    // Only root makes the situation: it gives a file to another user.
    bool needsRoot = false;
};

// docs/input.md and docs/mends.md: the input's refusals and the wait for the signal.
std::vector<QuoteRow> inputQuoteRows();
// docs/libraries.md: the sentence libraries' refusals and notes.
std::vector<QuoteRow> libraryQuoteRows();
// docs/running.md, docs/settings.md and docs/display.md: the run command, the log, the wait, the
// settings, the shell's requests and the snapshots.
std::vector<QuoteRow> runQuoteRows();

}  // namespace quor::testing
