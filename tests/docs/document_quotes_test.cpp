// Every code span and code block of README.md and docs/*.md that holds a space is made by a
// run or named whole in the list of spans that are no words of quor's (span_coverage.h). A row
// (quote_rows.h) runs its situation, and what it said (standard error, or the log) must make
// each span it takes word for word, with a path under /home/u standing for the run's own
// folder. A span that neither makes nor names, or that differs by a word from what its run
// said or from its entry in the list, fails, naming the document and the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "docs/code_spans.h"
#include "docs/not_quors_words.h"
#include "docs/quote_rows.h"
#include "docs/span_coverage.h"

namespace quor::testing {
namespace {

const std::vector<QuoteRow>& rows() {
    static const std::vector<QuoteRow> all = [] {
        std::vector<QuoteRow> rows = inputQuoteRows();
        for (auto more : {libraryQuoteRows(), runQuoteRows(), logQuoteRows()})
            rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }();
    return all;
}

std::string textOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// README.md and every document of docs/, by their names from the tree's root.
std::map<std::string, std::string> documents() {
    const std::filesystem::path root = QUOR_SOURCE_DIR;
    std::map<std::string, std::string> texts = {{"README.md", textOf(root / "README.md")}};
    for (const auto& entry : std::filesystem::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") texts[entry.path().lexically_relative(root).string()] = textOf(entry.path());
    return texts;
}

SpanCoverage coverageOf(const std::map<std::string, std::string>& texts) {
    std::vector<CodeSpan> spans;
    for (const auto& [name, text] : texts)
        for (auto& span : codeSpansOf(name, text)) spans.push_back(std::move(span));
    const auto listed = listedSpansOf(textOf(std::filesystem::path(QUOR_SOURCE_DIR) / "tests/docs/not_quors_words.txt"));
    return testing::coverageOf(spans, rows(), listed);
}

const SpanCoverage& coverage() {
    static const SpanCoverage found = coverageOf(documents());
    return found;
}

// Whether a line said holds a byte that would break it or move a terminal's cursor: one below
// 0x20, 0x7F, or a C1 control written in UTF-8.
bool holdsAControlByte(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) return true;
        if (byte == 0xC2 && i + 1 < line.size() && static_cast<unsigned char>(line[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(line[i + 1]) >= 0x80)
            return true;
    }
    return false;
}

TEST(DocumentQuotes, EachSpanIsMadeByOneRowOrListedAsNoWordsOfQuors) {
    for (const auto& fault : coverage().faults) ADD_FAILURE() << fault;
}

// A copy of a document changed by one word, the file itself untouched, fails naming the place:
// a span that a row makes, by its run; one that the list names, by the list.
TEST(DocumentQuotes, ASpanChangedByOneWordFails) {
    struct Case {
        const char* document;
        std::string from, to;  // the document's text, and the copy's: inside one span, or from its opening
    };
    const Case cases[] = {
        {"docs/libraries.md", "next store numbers its record 4", "next store numbers its record 5"},
        {"docs/running.md", "and ends with status 1` for the pipe", "and ends with status 0` for the pipe"},
        {"README.md", "`bash scripts/run-example.sh my-sentence`", "`bash scripts/run-example.sh my-sentences`"},
    };
    for (const Case& c : cases) {
        auto texts = documents();
        std::string& text = texts.at(c.document);
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.document << " no longer holds: " << c.from;
        ASSERT_EQ(text.find(c.from, at + 1), std::string::npos) << c.document << " holds twice: " << c.from;
        // The span changed is named by the line of its opening backtick.
        const std::size_t opening = text.rfind('`', at);
        const std::string place = std::string(c.document) + ":" +
                                  std::to_string(1 + std::count(text.begin(), text.begin() + opening, '\n'));
        text.replace(at, c.from.size(), c.to);
        const SpanCoverage changed = coverageOf(texts);
        std::vector<std::string> faults = changed.faults;
        for (std::size_t r = 0; r < rows().size(); ++r)
            for (const CodeSpan& span : changed.spansOfRow[r])
                if (placeOf(span) == place)
                    for (auto& fault : unmadeSpans({span}, rows()[r].situation())) faults.push_back(std::move(fault));
        const auto namesThePlace = [&](const std::string& fault) { return fault.starts_with(place + ":"); };
        EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), namesThePlace)) << place << " changed passes";
        for (const auto& fault : faults)
            EXPECT_TRUE(namesThePlace(fault) || fault.starts_with("tests/docs/not_quors_words.txt:"))
                << place << " changed, another fails: " << fault;
    }
}

class QuoteMade : public ::testing::TestWithParam<std::size_t> {};

// The run of the row says each span it takes, word for word, every line of it one line.
TEST_P(QuoteMade, ByTheRunOfItsRow) {
    const QuoteRow& row = rows()[GetParam()];
    const std::vector<CodeSpan>& spans = coverage().spansOfRow[GetParam()];
    ASSERT_FALSE(spans.empty()) << row.quotes.front().document << ": no span starts as the row's do";
    if (row.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
    const Said said = row.situation();
    for (const auto& fault : unmadeSpans(spans, said)) ADD_FAILURE() << fault;
    for (const auto& line : said) EXPECT_FALSE(holdsAControlByte(line)) << "a line said holds a control byte: " << line;
}

std::string rowName(const ::testing::TestParamInfo<std::size_t>& info) {
    return std::filesystem::path(rows()[info.param].quotes.front().document).stem().string() + "_" +
           std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(Documents, QuoteMade, ::testing::Range<std::size_t>(0, rows().size()), rowName);

}  // namespace
}  // namespace quor::testing
