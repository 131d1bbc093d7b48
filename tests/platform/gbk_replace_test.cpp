#include "platform/text/gbk_replace.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/gbk_marks.h"

namespace quor::platform {
namespace {

TEST(ReplaceAll, ReplacesEveryOccurrenceSearchingAgainFromTheStart) {
    struct Case { std::string text; const char* pattern; const char* replacement; const char* expected; };
    const Case cases[] = {
        {"abc", "@", "", "abc"},                           // no occurrence
        {"@@@@", "@", "", ""},                             // only markers
        {"s00500s005", "s005", "s003", "s00300s003"},      // every occurrence, also inside digits
        {"12,", ",", "", "12"},                            // number text ending in ","
        {"a@b@c", "@", "0", "a0b0c"},
        {"aabb", "ab", "", ""},                            // a deletion creates a new occurrence
        {"xs0010y", "s0010", "s0031", "xs0031y"},
    };
    for (auto c : cases) {
        EXPECT_EQ(replaceAll(c.text, c.pattern, c.replacement), c.expected) << c.pattern;
    }
}

// 園 is 88 40 and 塤 89 5F: their second bytes are no "@" or "_".
TEST(ReplaceAll, MatchesStartCharactersOnly) {
    std::string text = "園@塤";
    EXPECT_EQ(replaceAll(text, "@", "0"), "園0塤");
    text = "園@@園";
    EXPECT_EQ(replaceAll(text, "@", ""), "園園");
    text = "a@@b";
    EXPECT_EQ(replaceAll(text, "@@", ""), "ab");
    EXPECT_EQ(findMark("塤_x", "_"), 2u);
    EXPECT_EQ(findMark("塤塤", "_"), std::string_view::npos);
}

TEST(ReplaceAll, EmptyPatternOrSelfContainingReplacementEnds) {
    std::string text = "abc";
    EXPECT_EQ(replaceAll(text, "", "x"), "abc");
    text = "a-b-";
    EXPECT_EQ(replaceAll(text, "-", "--"), "a--b--");
}

}  // namespace
}  // namespace quor::platform
