#include "analysis/pair_slots.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "analysis/pair_words.h"
#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::compoundCheck;
using testing::TestSlots;
using Texts = std::array<std::string, pairEntryCount>;

// Attributives 一个 and 红 at 4 and 8 before the objects 苹果 and 橘子 at 5 and 9; the pair
// list goes on with two pairs that match no slot.
const TestSlots attributives{{4, 8}, {"一个", "红"}, {"数量类", "颜色类"}};
const TestSlots objects{{5, 9}, {"苹果", "橘子"}, {"水果类", "水果类"}};
const std::vector<int> twoPairs{4, 5, 8, 9, 20, 21, 30, 31};

struct TaggedHeadCase {
    const char* member;
    PairSlotBuilder build;
    const char* tag0;
    const char* tag1;
};

const TaggedHeadCase taggedHeadCases[] = {
    {"attrObj", buildPairSlotsAttrObj, "d300", "d301"},
    {"attrSubj", buildPairSlotsAttrSubj, "d100", "d101"},
    {"advPred", buildPairSlotsAdvPred, "d200", "d201"},
    {"attrObjJjc0", buildPairSlotsAttrObjJjc0, "d_300", "d_301"},
    {"attrSubjJjc0", buildPairSlotsAttrSubjJjc0, "d_100", "d_101"},
    {"advPredJjc0", buildPairSlotsAdvPredJjc0, "d_200", "d_201"},
};

TEST(PairSlots, HeadWordCarriesItsSlotsTagAtTheMainLevelAndInTheFirstGroup) {
    for (const TaggedHeadCase& c : taggedHeadCases) {
        const PairSlots out = c.build(twoPairs, attributives.source(), objects.source());
        const Texts words{"一个", std::string("苹果") + c.tag0, "红", std::string("橘子") + c.tag1, "", "", "", ""};
        const Texts categories{"数量类", "水果类", "颜色类", "水果类", "", "", "", ""};
        EXPECT_EQ(out.words, words) << c.member;
        EXPECT_EQ(out.categories, categories) << c.member;
    }
}

TEST(PairSlots, JoinedPairSlotIsTheTaggedPhraseAndItsClassPhrase) {
    const TestSlots attributive{{2}, {"一个"}, {"数量类"}};
    const TestSlots object{{3}, {"橘子"}, {"水果类"}};
    const PairSlots out = buildPairSlotsAttrObj(std::vector<int>{2, 3}, attributive.source(), object.source());
    EXPECT_EQ(out.joinedWords(0), "一个橘子d300");
    EXPECT_EQ(out.joinedCategories(0), "数量类水果类");
    EXPECT_EQ(out.joinedWords(1), "");
}

TEST(PairSlots, TagNamesTheHeadSlotNotThePairSlot) {
    const TestSlots attributive{{16}, {"高"}, {"状态类"}};
    const TestSlots subjects{{1, 3, 5, 7, 9, 11, 13, 17}, {"", "", "", "", "", "", "", "树"}, {"", "", "", "", "", "", "", "植物"}};
    const PairSlots out = buildPairSlotsAttrSubjJjc0(std::vector<int>{16, 17}, attributive.source(), subjects.source());
    EXPECT_EQ(out.words[1], "树d_107");
    EXPECT_EQ(out.categories[1], "植物");
}

TEST(PairSlots, MatchedHeadWithoutAWordLeavesTheTagAlone) {
    const TestSlots attributive{{4}, {"一个"}, {"数量类"}};
    const TestSlots objectsWithEmptySlot2{{1, 3, 5}, {"甲", "乙", ""}, {"人类", "人类", "NULL"}};
    const PairSlots out = buildPairSlotsAttrObj(std::vector<int>{4, 5}, attributive.source(), objectsWithEmptySlot2.source());
    EXPECT_EQ(out.words[1], "d302");
    EXPECT_EQ(out.categories[1], "NULL");
}

TEST(PairSlots, EachSideOfAPairIsMatchedOnItsOwn) {
    // Object before attributive: the even entry is no attributive, the odd entry no object.
    const TestSlots object{{3}, {"苹果"}, {"水果类"}};
    const TestSlots attributive{{4}, {"红"}, {"颜色类"}};
    EXPECT_EQ(buildPairSlotsAttrObj(std::vector<int>{3, 4}, attributive.source(), object.source()).words, Texts{});
    // The modifier matches and the head does not: only entry 0 is written.
    const PairSlots half = buildPairSlotsAttrObj(std::vector<int>{4, 6}, attributive.source(), object.source());
    EXPECT_EQ(half.words, (Texts{"红", "", "", "", "", "", "", ""}));
    EXPECT_EQ(half.categories, (Texts{"颜色类", "", "", "", "", "", "", ""}));
}

TEST(PairSlots, ReadsOnlyTheFirstEightPairEntriesAndOnlyUsableListEntries) {
    // Entries 8 and 9 would match: they are never read.
    const TestSlots attributive{{10}, {"红"}, {"颜色类"}};
    const TestSlots object{{11}, {"苹果"}, {"水果类"}};
    const std::vector<int> tenEntries{0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
    EXPECT_EQ(buildPairSlotsAttrObj(tenEntries, attributive.source(), object.source()).words, Texts{});
    // Values behind a non-increasing entry are left over from an earlier sentence.
    const std::vector<int> stalePairs{4, 5, 2, 3};
    const TestSlots attributives2{{2, 4}, {"小", "红"}, {"状态类", "颜色类"}};
    const TestSlots objects2{{3, 5}, {"树", "苹果"}, {"植物", "水果类"}};
    const PairSlots out = buildPairSlotsAttrObj(stalePairs, attributives2.source(), objects2.source());
    EXPECT_EQ(out.words, (Texts{"红", "苹果d301", "", "", "", "", "", ""}));
    const TestSlots objectWithStaleTail{{5, 3}, {"苹果", "树"}, {"水果类", "植物"}};
    EXPECT_EQ(buildPairSlotsAttrObj(std::vector<int>{2, 3}, attributives2.source(), objectWithStaleTail.source()).words[1], "");
}

// Predicate-complements: the predicate's tag stands in front of it.
const TestSlots predicateHao{{3}, {"好"}, {"状态类"}};
const TestSlots complementLe{{4}, {"了"}, {"助词类"}};

TEST(PairSlots, PredicateComplementSlotsPutThePredicatesTagInFront) {
    const std::vector<int> pair{3, 4};
    const PairSlots main = buildPairSlotsPredCompl(pair, predicateHao.source(), complementLe.source());
    EXPECT_EQ(main.words, (Texts{"d200好", "了", "", "", "", "", "", ""}));
    EXPECT_EQ(main.joinedWords(0), "d200好了");
    EXPECT_EQ(main.joinedCategories(0), "状态类助词类");
    const PairSlots group = buildPairSlotsPredComplJjc0(pair, predicateHao.source(), complementLe.source());
    EXPECT_EQ(group.joinedWords(0), "d_200好了");
    EXPECT_EQ(group.categories, main.categories);
    EXPECT_EQ(group.words[1], main.words[1]);
}

TEST(PairSlots, PredicateTagDigitIsThePredicatesSlot) {
    const TestSlots predicates{{0, 1, 2, 6}, {"想", "要", "能", "走"}, {"心理动词", "心理动词", "能愿动词", "行为动词"}};
    const TestSlots complement{{7}, {"了"}, {"助词类"}};
    EXPECT_EQ(buildPairSlotsPredCompl(std::vector<int>{6, 7}, predicates.source(), complement.source()).words[0], "d203走");
    EXPECT_EQ(buildPairSlotsPredComplJjc0(std::vector<int>{6, 7}, predicates.source(), complement.source()).words[0],
              "d_203走");
}

TEST(PairSlots, EmptyPredicateOrComplementWords) {
    const TestSlots predicates{{2, 5}, {"走", ""}, {"行为动词", "NULL"}};
    const TestSlots complements{{6}, {""}, {"NULL"}};
    const PairSlots out = buildPairSlotsPredCompl(std::vector<int>{5, 6}, predicates.source(), complements.source());
    EXPECT_EQ(out.words[0], "d201");
    EXPECT_EQ(out.words[1], "");
    EXPECT_EQ(out.categories[1], "NULL");
}

TEST(PairSlots, ThreeMemberRunLeavesItsThirdEntryWithoutPartner) {
    // Predicate 3, complement 4, predicate 5: the list 3, 4, 5 is read two by two, and 5,
    // the last entry, has no partner and forms no pair.
    const TestSlots predicates{{3, 5}, {"走", "跑"}, {"行为动词", "行为动词"}};
    const TestSlots complement{{4}, {"完"}, {"结果补语"}};
    const PairSlots out = buildPairSlotsPredCompl(std::vector<int>{3, 4, 5}, predicates.source(), complement.source());
    EXPECT_EQ(out.words, (Texts{"d200走", "完", "", "", "", "", "", ""}));
    EXPECT_EQ(out.categories, (Texts{"行为动词", "结果补语", "", "", "", "", "", ""}));
    // With a fourth entry the second pair is complete, whatever its second word matches.
    const PairSlots four =
        buildPairSlotsPredCompl(std::vector<int>{3, 4, 5, 6}, predicates.source(), complement.source());
    EXPECT_EQ(four.words, (Texts{"d200走", "完", "d201跑", "", "", "", "", ""}));
}

// The later groups: slot k stands at list entry start + k of the lists all groups share.
TEST(PairSlots, LaterGroupsFindTheirSlotsFromTheirStarts) {
    // Second group: pair 0 belongs to the first group (list index 0, below both starts).
    const TestSlots attributive{{4, 12}, {"小", ""}, {"状态类", ""}};
    const TestSlots object{{5, 13}, {"猫", ""}, {"动物类", ""}};
    const std::vector<int> pairs{4, 5, 12, 13};
    const PairSlots second = buildPairSlotsAttrObjJjc1(pairs, attributive.source(1), object.source(1));
    EXPECT_EQ(second.words, (Texts{"", "", "小", "猫d_3_00", "", "", "", ""}));
    EXPECT_EQ(second.categories, (Texts{"", "", "状态类", "动物类", "", "", "", ""}));
    const PairSlots third = buildPairSlotsAttrObjJjc2(pairs, attributive.source(1), object.source(1));
    EXPECT_EQ(third.words[3], "猫d_3_0_0");
    EXPECT_EQ(buildPairSlotsAttrSubjJjc1(pairs, attributive.source(1), object.source(1)).words[3], "猫d_1_00");
    EXPECT_EQ(buildPairSlotsAdvPredJjc2(pairs, attributive.source(1), object.source(1)).words[3], "猫d_2_0_0");
}

TEST(PairSlots, StartShiftsWhichListEntryServesWhichSlot) {
    const TestSlots firsts{{1, 3, 5, 7, 9}, {"甲", "乙", "丙"}, {"一类", "二类", "三类"}};
    const TestSlots seconds{{2, 4, 6, 8, 10}, {"子", "丑", "寅"}, {"四类", "五类", "六类"}};
    // The first side from entry 2: list entry 4 (position 9) is the group's slot 2; entries 0 and 1 are no slot.
    const PairSlots out =
        buildPairSlotsAttrObjJjc1(std::vector<int>{1, 2, 9, 10}, firsts.source(2), seconds.source(3));
    EXPECT_EQ(out.words, (Texts{"", "", "丙", "丑d_3_01", "", "", "", ""}));
    // The second side from entry 3: list entry 3 (position 8) is the group's slot 0.
    EXPECT_EQ(buildPairSlotsAttrObjJjc1(std::vector<int>{7, 8}, firsts.source(), seconds.source(3)).words[1],
              "子d_3_00");
    // A start of 8 or more reaches no slot of that side; the other side still matches.
    const PairSlots noFirst = buildPairSlotsAttrObjJjc1(std::vector<int>{1, 2}, firsts.source(8), seconds.source());
    EXPECT_EQ(noFirst.words, (Texts{"", "子d_3_00", "", "", "", "", "", ""}));
    // A negative start: list entry i serves slot i - start.
    EXPECT_EQ(buildPairSlotsAttrObjJjc1(std::vector<int>{3, 4}, firsts.source(-1), seconds.source()).words[0], "丙");
}

TEST(PairSlots, LaterGroupsPredicateComplementSlots) {
    const TestSlots predicates{{1, 3, 5, 7, 9, 11}, {"走", "跑", "看"}, {"行为动词", "行为动词", "感知动词"}};
    const TestSlots complements{{12}, {"完"}, {"结果补语"}};
    const std::vector<int> pairs{11, 12};
    // The predicates from entry 3: list entry 5 is the group's predicate slot 2.
    const PairSlots second = buildPairSlotsPredComplJjc1(pairs, predicates.source(3), complements.source());
    EXPECT_EQ(second.words, (Texts{"d_2_02看", "完", "", "", "", "", "", ""}));
    EXPECT_EQ(second.categories, (Texts{"感知动词", "结果补语", "", "", "", "", "", ""}));
    EXPECT_EQ(buildPairSlotsPredComplJjc2(pairs, predicates.source(3), complements.source()).words[0], "d_2_0_2看");
    // Slot 5 holds no word of the group: the tag alone.
    EXPECT_EQ(buildPairSlotsPredComplJjc1(pairs, predicates.source(), complements.source()).words[0], "d_2_05");
}

// The tagged pair slots of a compound clause's check of `kind`.
PairSlots compoundPairs(int clause, ModifierKind kind, PositionSpan pairs, const TestSlots& first,
                        const TestSlots& second) {
    return compoundCheck(clause, kind).taggedPairs(pairs, first.source(), second.source());
}

TEST(PairSlots, CompoundClausesTagTheSecondWordWithTheClausesTags) {
    const TestSlots predicate{{1}, {"走"}, {"行为动词"}};
    const TestSlots complement{{2}, {"了"}, {"助词类"}};
    const PairSlots out = compoundPairs(1, ModifierKind::predCompl, std::vector<int>{1, 2}, predicate, complement);
    EXPECT_EQ(out.words[0], "走");
    EXPECT_EQ(out.joinedWords(0), "走了f200");
    EXPECT_EQ(out.joinedCategories(0), "行为动词助词类");

    const TestSlots attributive{{6}, {"红"}, {"颜色类"}};
    const TestSlots objectsOfClause3{{0, 3, 7}, {"", "", "苹果"}, {"", "", "水果类"}};
    const auto attrObj = ModifierKind::attrObj;
    EXPECT_EQ(compoundPairs(3, attrObj, std::vector<int>{6, 7}, attributive, objectsOfClause3).joinedWords(0),
              "红苹果fb302");
    // An attributive position in an odd entry fills nothing.
    EXPECT_EQ(compoundPairs(3, attrObj, std::vector<int>{5, 6}, attributive, objectsOfClause3).words, Texts{});
    const TestSlots emptyObjectSlot5{{0, 1, 2, 3, 4, 7}, {}, {}};
    EXPECT_EQ(compoundPairs(1, attrObj, std::vector<int>{6, 7}, attributive, emptyObjectSlot5).words[1], "f305");
}

TEST(PairSlots, BuilderWritesTheCopiersWordsWithTagsAndTheSameCategories) {
    const std::vector<std::vector<int>> pairLists{twoPairs, {4, 5}, {5, 8, 9}, {8, 9, 10, 11}, {}};
    for (const auto& pairs : pairLists) {
        const PairSlots copied = copyPairWords(pairs, attributives.source(), objects.source());
        const PairSlots tagged = buildPairSlotsAttrObj(pairs, attributives.source(), objects.source());
        EXPECT_EQ(tagged.categories, copied.categories);
        for (std::size_t t = 0; t < pairEntryCount; ++t) {
            if (t % 2 == 0 || copied.words[t].empty()) EXPECT_EQ(tagged.words[t], copied.words[t]);
            else EXPECT_EQ(tagged.words[t], copied.words[t] + (copied.words[t] == "苹果" ? "d300" : "d301"));
        }
    }
}

}  // namespace
}  // namespace quor::analysis
