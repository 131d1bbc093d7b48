#include "world/library_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quor::dialogue {
namespace {

constexpr std::uint64_t blockLines = 64;
constexpr std::size_t longest = LibraryLines::wordLimit + 1;  // cut to the limit

// A word of `length` bytes that only line i holds (from 3 bytes on): the line's number,
// then bytes of every value.
std::string wordOf(std::uint64_t i, std::size_t length) {
    std::string word(length, '\0');
    for (std::size_t j = 0; j < length; ++j) word[j] = static_cast<char>(j < 3 ? i >> (8 * j) : i + j);
    return word;
}

// Blocks of 64 lines, line k of the o-th ordinary block holding (k + o) bytes modulo one
// more than `longest`: every line of a block, its last one too, sees every length from 0 to
// one past the limit. Every 40 blocks, a block of empty lines and a block of the longest
// words among them. Blocks are added until their words take more than three pieces.
std::vector<std::string> modelLines() {
    std::vector<std::string> model;
    std::size_t bytes = 0;  // each word held behind its length byte
    for (std::uint64_t block = 0, ordinary = 0; bytes <= 3 * LibraryLines::pieceBytes; ++block) {
        for (std::uint64_t k = 0; k < blockLines; ++k) {
            const std::size_t length = block % 40 == 1   ? 0
                                       : block % 40 == 2 ? longest
                                                         : static_cast<std::size_t>((k + ordinary) % (longest + 1));
            model.push_back(wordOf(model.size(), length));
            if (length > 0) bytes += 1 + std::min(length, LibraryLines::wordLimit);
        }
        if (block % 40 > 2) ++ordinary;
    }
    return model;
}

// The lines of the table that differ from the model's words, cut to the limit.
std::vector<std::uint64_t> wrongLines(const LibraryLines& lines, const std::vector<std::string>& model) {
    std::vector<std::uint64_t> wrong;
    for (std::uint64_t i = 0; i < model.size(); ++i)
        if (lines.at(i) != std::string_view(model[i]).substr(0, LibraryLines::wordLimit)) wrong.push_back(i);
    return wrong;
}

std::string where(const std::vector<std::uint64_t>& wrong) {
    if (wrong.empty()) return "";
    return std::to_string(wrong.size()) + " lines wrong, the first line " + std::to_string(wrong.front()) +
           " (line " + std::to_string(wrong.front() % blockLines) + " of its block)";
}

TEST(LibraryLines, EveryLineReadsBackAsAddedAcrossThePieces) {
    const std::vector<std::string> model = modelLines();
    LibraryLines lines;
    for (const auto& word : model) lines.append(word);
    ASSERT_EQ(lines.size(), model.size());
    const auto wrong = wrongLines(lines, model);
    EXPECT_TRUE(wrong.empty()) << where(wrong);
    // Past the last line, which ends a block.
    for (std::uint64_t n : {model.size(), model.size() + 1, std::uint64_t{std::numeric_limits<std::uint64_t>::max()}})
        EXPECT_EQ(lines.at(n), "") << "line " << n;

    // Cleared and filled again, shorter: nothing of the longer table is read.
    lines.clear();
    EXPECT_EQ(lines.size(), 0u);
    EXPECT_EQ(lines.at(0), "");
    const std::vector<std::string> shorter(model.rbegin(), model.rbegin() + 100);
    for (const auto& word : shorter) lines.append(word);
    ASSERT_EQ(lines.size(), shorter.size());
    const auto wrongAfter = wrongLines(lines, shorter);
    EXPECT_TRUE(wrongAfter.empty()) << where(wrongAfter);
    EXPECT_EQ(lines.at(shorter.size()), "");
}

}  // namespace
}  // namespace quor::dialogue
