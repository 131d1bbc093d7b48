/*
 * Runs the collocation check on hand-made phrase slots and compares the log, the counters and the
 * follow-up events it leaves in a fresh test world. One helper fills a single site and leaves the
 * others at their defaults, so a test varies just the site, the phrase or the gate it is about.
 */
#include "analysis/collocation_check.h"

#include <gtest/gtest.h>

#include "analysis/simple_sentence_instances.h"
#include "support/test_world.h"

namespace quor::analysis {
namespace {

using quor::testing::TestWorld;
using C = intake::Component;

// The tests rely on the table's order: entry 0 must be the attributive-object check and entry 5
// the predicate-object one.
const CheckInstance& attrObj = simpleSentenceInstances[0];
const CheckInstance& predObj = simpleSentenceInstances[5];

CheckSlots slotWith(int k, PairSlot slot) {
    CheckSlots slots;
    slots[static_cast<std::size_t>(k)] = std::move(slot);
    return slots;
}

constexpr GateCounts allPresent{1, 1, 1, 1, 1, 1, 1};

// A slot's first three texts belong to the run phrase, the last three to the pair phrase. With
// both present the run phrase is judged, and a run phrase alone leaves the banner without a
// verdict.
TEST(CollocationCheck, TheRunPhraseIsJudgedOnlyWhenThePairPhraseExistsToo) {
    struct Case { PairSlot slot; const char* judged; };
    const Case cases[] = {
        // Judged on the run phrase; its tagged form is no follow-up key.
        {{"一个苹果", "数量类水果类", "一个苹果d300", "个苹果", "量词水果类", "个苹果d300"},
         "no function0:一个苹果d300\n一个苹果---定语宾语--搭配正确。"},
        {{"", "", "", "一个橘子", "数量类水果类", "一个橘子d300"}, "一个橘子---定语宾语--搭配正确。"},
        {{"一个苹果", "数量类水果类", "一个苹果d300", "", "", ""}, ""},
        {{}, ""},
    };
    // The log accumulates and is compared whole, so each case needs its own world.
    for (const auto& c : cases) {
        TestWorld t;
        t.world.intake.book.firstSentence = true;
        collocationCheck(t.world, attrObj, slotWith(1, c.slot), allPresent);
        EXPECT_EQ(t.log(), std::string("----定语-宾语 的搭配判断：") + c.judged + "---wdj---0---wdj---") << c.slot.runPhrase;
    }
}

TEST(CollocationCheck, AProperModifierVerdictRunsTheTaggedFollowUpFirst) {
    TestWorld t;
    collocationCheck(t.world, attrObj, slotWith(0, {"", "", "", "一个橘子", "数量类水果类", "一个橘子d300"}), allPresent);
    // 一个橘子d300 is a follow-up key: it sets this flag and leaves no "no function0:" notice, unlike
    // 一个苹果d300 above.
    EXPECT_EQ(t.world.followUp.oneYuanPhraseFlag, 1);
    EXPECT_EQ(t.log(), "----定语-宾语 的搭配判断：一个橘子---定语宾语--搭配正确。---wdj---0---wdj---");
}

TEST(CollocationCheck, ImproperVerdictsCountAndGatesDecideTheSentenceCount) {
    TestWorld t;
    const PairSlot unknown{"", "", "", "两个西瓜", "数量类水果类", "两个西瓜d300"};
    collocationCheck(t.world, attrObj, slotWith(2, unknown), allPresent);
    auto noObject = allPresent;
    noObject[C::object] = 0;
    collocationCheck(t.world, attrObj, slotWith(3, unknown), noObject);
    const auto& counters = t.world.sentence.counters;
    // Both calls find the phrase improper, so the check's own counter reaches 2. The sentence
    // count rises in the first call only, because the second has no object present.
    EXPECT_EQ(counters.checkImproperCounts[0][static_cast<int>(CheckKind::attrObj)], 2);
    EXPECT_EQ(counters.improperCollocationCount[0], 1);
    EXPECT_EQ(t.log(), "----定语-宾语 的搭配判断：两个西瓜---定语宾语--搭配不当。---wdj---1---wdj---"
                       "----定语-宾语 的搭配判断：两个西瓜---定语宾语--搭配不当。---wdj---1---wdj---");
}

TEST(CollocationCheck, LaterSentencesUseTheirOwnBannersAndTotals) {
    TestWorld t;
    t.world.intake.book.firstSentence = false;
    // Empty slots bring no verdict, which leaves the later sentences' longer banner and a total of
    // 0.
    collocationCheck(t.world, attrObj, {}, allPresent);
    EXPECT_EQ(t.log(), "----------定语-宾语 的搭配判断：--------------wdj-----0-----wdj------");
}

TEST(CollocationCheck, OnlySiteZeroOfPredicateObjectPublishesItsEvent) {
    TestWorld t;
    const PairSlot take{"", "", "", "拿苹果", "行为动词水果类", ""};
    collocationCheck(t.world, predObj, slotWith(1, take), allPresent);
    EXPECT_EQ(t.world.followUp.predObjEvent, 103);
    // The run at site 1 sets the event but not the copy. Runs at site 0 do set it, and the later
    // one overwrites it: 103 for 拿苹果 becomes 101 for 吃苹果.
    EXPECT_EQ(t.world.checks.predObjEventCopy, 0);
    collocationCheck(t.world, predObj, slotWith(0, take), allPresent);
    EXPECT_EQ(t.world.checks.predObjEventCopy, 103);
    const PairSlot eat{"", "", "", "吃苹果", "行为动词水果类", ""};
    collocationCheck(t.world, predObj, slotWith(0, eat), allPresent);
    EXPECT_EQ(t.world.checks.predObjEventCopy, 101);
}

TEST(VerdictTexts, SiteNumbersAndOverrides) {
    const auto& attrSubj = simpleSentenceInstances[1].improper;
    EXPECT_EQ(attrSubj.at(0), "--0-定语主语--搭配不当。");
    EXPECT_EQ(attrSubj.at(6), "--6-定语主语--搭配不当。");
    // Site 7 has an override without a number, where sites 0 and 6 carry theirs in front.
    EXPECT_EQ(attrSubj.at(7), "---定语主语--搭配不当。");
    const auto& complProper = simpleSentenceInstances[3].proper;
    EXPECT_EQ(complProper.at(0), "----谓语补语---搭配正确0。");
    EXPECT_EQ(complProper.at(5), "---谓语补语--搭配正确5。");
    EXPECT_EQ(simpleSentenceInstances[4].improper.at(7), "---主语谓语--搭配不当7。");
}

}  // namespace
}  // namespace quor::analysis
