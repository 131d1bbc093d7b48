/*
 * Checks how a token's tag picks a sense table and what the word action then does with the token.
 * Whole sentences go through forEachToken, which cuts one token and runs the action on it before
 * cutting the next, so effects build up in token order. They are read back from the log, the sense
 * values and the scene call counts.
 */
#include "analysis/word_actions.h"

#include <gtest/gtest.h>

#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::TestWorld;

// Runs the word action of every token of `tagged`, right after cutting it.
void act(World& world, const std::string& tagged, int tokens) {
    quor::testing::forEachToken(world, tagged, tokens, [&] { runWordAction(world); });
}

TEST(WordActions, ATagReachesOnlyTheTableOfItsWholeTag) {
    struct Case { const char* letter; const char* tag; const char* table; };
    const Case cases[] = {
        {"r", "ry", "ry"}, {"v", "vshi", "vshi"}, {"n", "n", "n"}, {"u", "ude1", "ude1"}, {"w", "wkz", "wkz"},
        {"x", "xu", "xu"}, {"a", "adj", nullptr}, {"U", "URL", nullptr}, {"q", "qz", nullptr},
    };
    for (const auto& c : cases) {
        const auto table = routeByPosTag(c.letter, c.tag);
        if (c.table) {
            // The assert ends the test when no table was found, because the next line dereferences
            // the optional.
            ASSERT_TRUE(table.has_value()) << c.tag;
            EXPECT_EQ(*table, lexicon::findSenseTable(c.table).value()) << c.tag;
        } else {
            EXPECT_FALSE(table.has_value()) << c.tag;
        }
    }
}

TEST(WordActions, TokensAreActedOnInSentenceOrder) {
    TestWorld t;
    act(t.world, "掉_ss00200000v$几_ss14000520ry$x_ss00000000adj$y_ss00000000URL$。_ss00000000w$", 5);
    // The log ends with the fifth token's line, so the adj and URL tokens before it, which route
    // to no table, do not stop the loop.
    EXPECT_EQ(t.log(), "--无代码--\nno function0:。_ss00000000w\n");
    EXPECT_EQ(t.world.senses.howManyFlag, 1);
}

TEST(WordActions, AMeasureWordLeavesTheCountAtTwo) {
    TestWorld t;
    act(t.world, "三个_ss00400000mq$", 1);
    EXPECT_EQ(t.log(), "no function0:三个_ss00400000mq\n");
    EXPECT_EQ(t.world.senses.numeralValue, 2);
}

TEST(WordActions, ANounWithASceneStepsItsScene) {
    TestWorld t;
    act(t.world, "苹果_ss00300400n$苹果_ss00300400n$", 2);
    EXPECT_EQ(t.world.sceneCalls.of(scenes::sceneNamed("sceneAppleObject04")), 2);
    // Each step reports the object position file it cannot open.
    EXPECT_EQ(t.log(), "创建文件失败0！创建文件失败0！");
}

}  // namespace
}  // namespace quor::analysis
