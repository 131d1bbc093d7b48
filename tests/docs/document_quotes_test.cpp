// Every message that the documents quote is made by a run: each quote has one row naming the
// situation that makes it (quote_rows.h), and each row's run says what its quotes say, with a
// path under /home/u standing for the run's own folder. A quote that no row covers, or one
// that differs from what its run said, fails, naming the document and the line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "docs/quote_rows.h"
#include "docs/quoted_messages.h"
#include "platform/text/encoding.h"

namespace quor::testing {
namespace {

const std::vector<QuoteRow>& rows() {
    static const std::vector<QuoteRow> all = [] {
        std::vector<QuoteRow> rows = inputQuoteRows();
        for (auto more : {libraryQuoteRows(), runQuoteRows()}) rows.insert(rows.end(), more.begin(), more.end());
        return rows;
    }();
    return all;
}

// The quoted messages of README.md and of every document of docs/.
std::vector<QuotedMessage> documentQuotes() {
    const std::filesystem::path root = QUOR_SOURCE_DIR;
    std::vector<std::filesystem::path> documents = {root / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "docs"))
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    std::vector<QuotedMessage> quotes;
    for (const auto& path : documents) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (auto& quote : quotedMessagesOf(path.lexically_relative(root).string(), text)) quotes.push_back(std::move(quote));
    }
    return quotes;
}

bool covers(const QuoteRow& row, const QuotedMessage& quote) {
    return quote.document == row.document && quote.lines.front().starts_with(platform::gbkToUtf8(row.quoteStart));
}

std::string place(const QuotedMessage& quote) { return quote.document + ":" + std::to_string(quote.line); }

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

TEST(DocumentQuotes, EachQuoteHasOneRowAndEachRowAQuote) {
    const std::vector<QuotedMessage> quotes = documentQuotes();
    for (const auto& quote : quotes) {
        int rowsCovering = 0;
        for (const auto& row : rows()) rowsCovering += covers(row, quote);
        EXPECT_EQ(rowsCovering, 1) << place(quote) << ": a quoted message that "
                                   << (rowsCovering == 0 ? "no row covers, so no test makes"
                                                         : "several rows cover: make their starts tell it apart")
                                   << ":\n" << shownQuote(quote);
    }
    for (const auto& row : rows()) {
        const bool found = std::any_of(quotes.begin(), quotes.end(), [&](const auto& q) { return covers(row, q); });
        EXPECT_TRUE(found) << row.document << ": no quoted message starts \"" << platform::gbkToUtf8(row.quoteStart)
                           << "\"";
    }
}

class QuoteMade : public ::testing::TestWithParam<std::size_t> {};

// The run of the row says each quote it covers, word for word, every line of it one line.
TEST_P(QuoteMade, ByTheRunOfItsRow) {
    const QuoteRow& row = rows()[GetParam()];
    std::vector<QuotedMessage> quotes;
    for (const auto& quote : documentQuotes())
        if (covers(row, quote)) quotes.push_back(quote);
    ASSERT_FALSE(quotes.empty()) << row.document << ": no quoted message starts \""
                                 << platform::gbkToUtf8(row.quoteStart) << "\"";
    if (row.needsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root gives a file to another user";
    const Said said = row.situation();
    std::string saidShown;
    for (const auto& line : said) saidShown += "\n    " + line;
    for (const auto& quote : quotes)
        EXPECT_TRUE(madeBy(quote, said)) << place(quote) << ": the quoted message is not what the run said:\n"
                                         << shownQuote(quote) << "\n  the run said:" << saidShown;
    for (const auto& line : said) EXPECT_FALSE(holdsAControlByte(line)) << "a line said holds a control byte: " << line;
}

std::string rowName(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string name = std::filesystem::path(rows()[info.param].document).stem().string() + "_" + std::to_string(info.param);
    return name;
}

INSTANTIATE_TEST_SUITE_P(Documents, QuoteMade, ::testing::Range<std::size_t>(0, rows().size()), rowName);

}  // namespace
}  // namespace quor::testing
