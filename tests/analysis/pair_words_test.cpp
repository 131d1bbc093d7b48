#include "analysis/pair_words.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::TestSlots;
using Texts = std::array<std::string, pairEntryCount>;

TEST(PairWords, CopyTheSlotWordsOfEachPairUntagged) {
    const TestSlots modifier{{4}, {"一个"}, {"数量类"}};
    const TestSlots heads{{2, 5}, {"他", "苹果"}, {"人类", "水果类"}};
    const PairSlots out = copyPairWords(std::vector<int>{4, 5, 200}, modifier.source(), heads.source());
    EXPECT_EQ(out.words, (Texts{"一个", "苹果", "", "", "", "", "", ""}));
    EXPECT_EQ(out.categories, (Texts{"数量类", "水果类", "", "", "", "", "", ""}));
    EXPECT_EQ(out.joinedWords(0), "一个苹果");
    EXPECT_EQ(out.joinedCategories(0), "数量类水果类");
}

TEST(PairWords, PairListEndsAtItsFirstEntryThatDoesNotIncrease) {
    const TestSlots modifiers{{3, 8}, {"很", "慢慢"}, {"程度类", "状态类"}};
    const TestSlots heads{{2, 4}, {"走", "跑"}, {"行为动词", "行为动词"}};
    // 3, 4, 8 and then a smaller entry: 8 is left without a partner and forms no pair.
    const PairSlots out = copyPairWords(std::vector<int>{3, 4, 8, 2}, modifiers.source(), heads.source());
    EXPECT_EQ(out.words, (Texts{"很", "跑", "", "", "", "", "", ""}));
    // Entry 1 not above entry 0: only entry 0 is read, and it is no modifier here.
    EXPECT_EQ(copyPairWords(std::vector<int>{4, 4}, modifiers.source(), heads.source()).words, Texts{});
    EXPECT_EQ(copyPairWords(std::vector<int>{}, modifiers.source(), heads.source()).words, Texts{});
}

TEST(PairWords, ALastEntryWithoutPartnerFormsNoPair) {
    // 他走了: no object, so the predicate-object list holds the predicate's position alone.
    const TestSlots predicate{{1}, {"走"}, {"行为动词"}};
    const TestSlots noObject{{}, {}, {}};
    EXPECT_EQ(copyPairWords(std::vector<int>{1}, predicate.source(), noObject.source()).words, Texts{});
    // 一个苹果: a subject and no predicate.
    const TestSlots subject{{1}, {"苹果"}, {"水果类"}};
    EXPECT_EQ(copyPairWords(std::vector<int>{1}, subject.source(), noObject.source()).joinedWords(0), "");
    // Subject, predicate, subject: the first pair stands, the last subject is alone.
    const TestSlots subjects{{0, 2}, {"他", "我"}, {"人类", "人类"}};
    const TestSlots predicates{{1}, {"走"}, {"行为动词"}};
    EXPECT_EQ(copyPairWords(std::vector<int>{0, 1, 2}, subjects.source(), predicates.source()).words,
              (Texts{"他", "走", "", "", "", "", "", ""}));
    // In a group the lone entry is dropped as well.
    EXPECT_EQ(copyPairWords(std::vector<int>{0, 1, 2}, subjects.source(1), predicates.source()).words,
              (Texts{"", "走", "", "", "", "", "", ""}));
}

TEST(PairWords, ThreeMemberRunLeavesTheFirstAttributiveAlone) {
    // Attributives 2 and 3 and an object at 4: 3 is sought among the objects, and 4 has no
    // partner; the whole run is the run phrase's matter.
    const TestSlots attributives{{2, 3}, {"一个", "小"}, {"数量类", "状态类"}};
    const TestSlots object{{4}, {"树"}, {"草本植物"}};
    const PairSlots out = copyPairWords(std::vector<int>{2, 3, 4}, attributives.source(), object.source());
    EXPECT_EQ(out.words, (Texts{"一个", "", "", "", "", "", "", ""}));
    EXPECT_EQ(out.joinedWords(0), "一个");
}

TEST(PairWords, OnlyTheFirstEightListEntriesAreSlots) {
    const TestSlots modifiers{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}, {}};
    const TestSlots head{{10}, {"子"}, {"类"}};
    EXPECT_EQ(copyPairWords(std::vector<int>{9, 10}, modifiers.source(), head.source()).words,
              (Texts{"", "子", "", "", "", "", "", ""}));
    EXPECT_EQ(copyPairWords(std::vector<int>{7, 10}, modifiers.source(), head.source()).words[0], "辛");
}

TEST(PairWords, ALaterGroupReadsItsSlotsFromItsStart) {
    const TestSlots modifiers{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"}, {}};
    const TestSlots head{{20}, {"子"}, {"类"}};
    struct Case {
        int pairEntry;
        const char* word;
    };
    // Modifier start 3: list entries 0 to 2 are the earlier groups' words; entry 3 is slot 0,
    // entry 7 slot 4; entries from 8 on are no slots, so slots 5 to 7 are out of reach.
    const Case cases[] = {{1, ""}, {3, ""}, {4, "甲"}, {8, "戊"}, {9, ""}, {10, ""}};
    for (const Case& c : cases) {
        const PairSlots out = copyPairWords(std::vector<int>{c.pairEntry, 20}, modifiers.source(3), head.source());
        EXPECT_EQ(out.words[0], c.word) << c.pairEntry;
        EXPECT_EQ(out.words[1], "子") << c.pairEntry;
    }
    EXPECT_EQ(copyPairWords(std::vector<int>{1, 20}, modifiers.source(), head.source(1)).words,
              (Texts{"甲", "", "", "", "", "", "", ""}));
}

}  // namespace
}  // namespace quor::analysis
