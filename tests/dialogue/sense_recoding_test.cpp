#include "dialogue/sense_recoding.h"

#include <gtest/gtest.h>

#include <string>

namespace quor::dialogue {
namespace {

TEST(RecodeSense, RewritesTwoSenseDigitsAndDropsTheTagsS) {
    struct Case { const char* word; int offset; char first, second; const char* expected; };
    const Case cases[] = {
        {"是_ss00200400vshi", 7, '1', '5', "是_ss00201500vhi"},
        {"是_ss00200400vshi", 3, '0', '0', "是_ss00200400vhi"},
        {"走_ss00200001v", 4, '3', '7', "走_ss03700001v"},
        {"走_ss00200001v", 5, '0', '4', "走_ss00040001v"},
        {"", 3, '1', '2', ""},
        {"abc", 3, '1', '2', "abc12"},   // no "_" or "s": the characters follow the word
        {"abc", 7, '1', '2', "abc12"},
        {"as_ss00200001v", 3, '9', '9', "as_s99200001v"},  // an "s" in the word stops the scan there
        {"塤_ss00200001v", 4, '3', '7', "塤_ss03700001v"},  // 89 5F is one character, not a "_"
    };
    for (const auto& c : cases) EXPECT_EQ(recodeSense(c.word, "_s", c.offset, c.first, c.second), c.expected) << c.word;
}

TEST(RecodeSense, LongWordsAreCutNotOverrun) {
    const std::string longWord(300, 'x');
    const std::string out = recodeSense(longWord, "_s", 7, '1', '2');
    EXPECT_EQ(out, std::string(recodeWordLimit, 'x') + "12");
    EXPECT_EQ(recodeSense("ab_ss1", "_s", -50, '1', '2'), "12_1");  // a negative place counts from the start
}

}  // namespace
}  // namespace quor::dialogue
