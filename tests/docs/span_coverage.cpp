/*
 * Sets the documents' code spans against the rows' starts and the list of spans that are no words
 * of quor's, and turns what does not fit into fault texts. coverageOf walks the spans first,
 * marking the starts and list entries they use, and only after the last span can it report what
 * stayed unmarked. The spans it files under a row's index are in the form unmadeSpans takes,
 * together with the lines that row's run said. Faults are collected, not thrown, so one pass shows
 * them together.
 */
#include "docs/span_coverage.h"

#include <algorithm>
#include <utility>

#include "platform/text/encoding.h"

namespace quor::testing {
namespace {

constexpr const char* listFile = "tests/docs/not_quors_words.txt";

// Whole lines must agree, not just a start: when a listed span is edited in its document and no
// row takes it, both the span and its old entry are reported.
bool names(const ListedSpan& entry, const CodeSpan& span) {
    return entry.document == span.document && entry.lines == span.lines;
}

}  // namespace

std::string placeOf(const CodeSpan& span) { return span.document + ":" + std::to_string(span.line); }

SpanCoverage coverageOf(const std::vector<CodeSpan>& spans, const std::vector<QuoteRow>& rows,
                        const std::vector<ListedSpan>& listed) {
    SpanCoverage coverage;
    // Sized before the loop, so a row that takes no span still has an empty list at its index.
    coverage.spansOfRow.resize(rows.size());
    // The starts as the documents write them (UTF-8), and whether a span takes each.
    std::vector<std::vector<std::string>> starts(rows.size());
    std::vector<std::vector<bool>> taken(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (const QuoteStart& quote : rows[r].quotes) {
            // Converted first, because starts_with compares bytes and the span's text is UTF-8.
            // Index k means the same start in quotes, starts and taken.
            starts[r].push_back(platform::gbkToUtf8(quote.start));
            taken[r].push_back(false);
        }
    // The candidates in best are kept equally long, so the front one gives the length for them
    // all.
    const auto lengthOf = [&](std::pair<std::size_t, std::size_t> at) { return starts[at.first][at.second].size(); };
    std::vector<bool> listedNamed(listed.size(), false);
    for (const CodeSpan& span : spans) {
        // A span must hold at least one line; a row is chosen by the first line alone.
        const std::string& text = span.lines.front();
        // The starts it takes: the longest of those it starts with.
        std::vector<std::pair<std::size_t, std::size_t>> best;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t k = 0; k < starts[r].size(); ++k) {
                if (rows[r].quotes[k].document != span.document || !text.starts_with(starts[r][k])) continue;
                // For "quor: QUOR_SPEECH=OFF" a start "quor: " (6 bytes) may enter first; the
                // 21-byte start then clears it, and a 6-byte start met later is passed over.
                if (!best.empty() && starts[r][k].size() < lengthOf(best.front())) continue;
                if (!best.empty() && starts[r][k].size() > lengthOf(best.front())) best.clear();
                best.emplace_back(r, k);
            }
        // Equally long starts of one text are the same text, so this means two rows share a start
        // for the document. With best empty, any_of is false and front() is not reached.
        const bool severalRows =
            std::any_of(best.begin(), best.end(), [&](const auto& at) { return at.first != best.front().first; });
        const auto entry = std::find_if(listed.begin(), listed.end(), [&](const auto& e) { return names(e, span); });
        // The search stops at the first match, so a repeated entry stays unmarked and is reported
        // at the end.
        if (entry != listed.end()) listedNamed[static_cast<std::size_t>(entry - listed.begin())] = true;
        const std::string said = placeOf(span) + ": ";
        // At most one fault a span, the first that applies. A span passes with one row and no
        // entry, or with an entry, no row and wholeLines false.
        if (severalRows)
            coverage.faults.push_back(said + "several rows start alike; make their starts tell it apart:\n" +
                                      shownSpan(span));
        else if (span.wholeLines && entry != listed.end())
            coverage.faults.push_back(said + "opens as a line of quor's or of the run command's, yet listed in " +
                                      listFile + " as no words of quor's:\n" + shownSpan(span));
        else if (!best.empty() && entry != listed.end())
            coverage.faults.push_back(said + "made by a row, yet listed in " + listFile + " as no words of quor's:\n" +
                                      shownSpan(span));
        else if (best.empty() && entry == listed.end())
            coverage.faults.push_back(said + "no row makes it, and " + listFile +
                                      " does not name it as no words of quor's (or it differs from its entry):\n" +
                                      shownSpan(span));
        // A span claimed by several rows goes to none and marks no start, so those starts are
        // reported below too unless another span takes them.
        if (best.empty() || severalRows) continue;
        coverage.spansOfRow[best.front().first].push_back(span);
        // One row may give the same start twice; both count as taken.
        for (const auto& [r, k] : best) taken[r][k] = true;
    }
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t k = 0; k < starts[r].size(); ++k)
            if (!taken[r][k])
                coverage.faults.push_back(std::string(rows[r].quotes[k].document) + ": no span starts \"" + starts[r][k] +
                                          "\" that a row with a longer start does not take");
    for (std::size_t e = 0; e < listed.size(); ++e)
        if (!listedNamed[e])
            coverage.faults.push_back(std::string(listFile) + ":" + std::to_string(listed[e].line) + ": " +
                                      listed[e].document + " holds no such span: " + listed[e].lines.front());
    return coverage;
}

std::vector<std::string> unmadeSpans(const std::vector<CodeSpan>& spans, const std::vector<std::string>& said) {
    std::vector<std::string> faults;
    // Built once for all failing spans; if nothing was said, the text ends at "the run said:".
    std::string saidShown;
    for (const auto& line : said) saidShown += "\n    " + line;
    for (const CodeSpan& span : spans)
        if (!madeBy(span, said))
            faults.push_back(placeOf(span) + ": the quote is not what the run said:\n" + shownSpan(span) +
                             "\n  the run said:" + saidShown);
    return faults;
}

}  // namespace quor::testing
