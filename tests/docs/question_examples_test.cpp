// The examples of docs/questions.md's table that name no folder of examples/ (those the
// golden run of the examples ties to their rows): each row's tokens and counts are the input
// of a golden case, whose expected log, checked against the program there, holds what the
// row says it prints: each quoted text (as often as the row says), or nothing after the
// reload of the library where the row says nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quor::testing {
namespace {

const std::filesystem::path root = QUOR_SOURCE_DIR;

std::string textOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.ends_with('\n')) text.pop_back();
    return text;
}

std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> out;
    std::size_t from = 1;
    for (std::size_t bar; (bar = row.find('|', from)) != std::string::npos; from = bar + 1)
        out.push_back(row.substr(from, bar - from));
    return out;
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern, int group = 1) {
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) out.push_back((*it)[group]);
    return out;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The golden case whose input is the tokens and counts, or "".
std::filesystem::path caseOf(const std::string& tokens, const std::string& counts) {
    for (const auto& entry : std::filesystem::directory_iterator(root / "tests/golden/cases"))
        if (textOf(entry.path() / "tagged.txt") == tokens && textOf(entry.path() / "counts.txt") == counts)
            return entry.path();
    return {};
}

TEST(QuestionExamples, EachRowIsAGoldenCaseThatPrintsWhatItSays) {
    std::istringstream doc(textOf(root / "docs/questions.md"));
    const std::regex span("`([^`]*)`"), quoted("\"([^\"]+)\"(?:[^\"|]*?, (\\d+) times)?"), counts("counts `([0-9,]+)`");
    int rows = 0;
    for (std::string line; std::getline(doc, line);) {
        const auto row = cells(line);
        if (!line.starts_with("| ") || row.size() != 5 || row[2].find("_ss") == std::string::npos) continue;
        if (std::regex_search(row[2], std::regex("`(question-[a-z-]+|your-own-sentence)`"))) continue;
        ++rows;
        std::string tokens;
        for (const auto& s : matches(row[2], span))
            if (s.find("_ss") != std::string::npos && s.ends_with('$')) tokens += s;
        const auto given = matches(row[2], counts);
        if (given.size() != 1) {
            ADD_FAILURE() << "the row" << row[0] << "names its counts not once";
            continue;
        }
        const auto found = caseOf(tokens, given.front());
        if (found.empty()) {
            ADD_FAILURE() << "no golden case has the input of the row" << row[0] << ": " << tokens;
            continue;
        }
        const std::string log = textOf(found / "expected.log");
        const std::string prints = row[3];
        if (prints.starts_with(" nothing")) {
            const std::size_t reload = log.rfind("r_n=");
            EXPECT_TRUE(reload != std::string::npos && log.substr(log.find('\n', reload) + 1).find("i036") < 8)
                << found << " prints after the reload of the library, or never reloads it";
        }
        for (std::sregex_iterator it(prints.begin(), prints.end(), quoted), end; it != end; ++it) {
            const std::string text = (*it)[1];
            EXPECT_GE(occurrences(log, text), 1u) << found << " does not print " << text;
            if ((*it)[2].matched) {
                EXPECT_EQ(occurrences(log, text), std::stoul((*it)[2])) << found << ": " << text;
            }
        }
    }
    EXPECT_GE(rows, 1) << "docs/questions.md shows no example outside examples/";
}

}  // namespace
}  // namespace quor::testing
