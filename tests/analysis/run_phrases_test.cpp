/*
 * Checks the walk that joins modifier words to the head that follows them in a run of adjacent
 * positions. The walk goes through a run list, looks up each position among the modifiers and the
 * heads, gathers modifier texts and writes them with the head's text into the head's slot. Words
 * and categories are gathered side by side into two result arrays. The tagged builders do the same
 * and add a tag for clause level, component and slot behind the word phrase. The tests first fix
 * the untagged results and then derive the tagged ones from them.
 */
#include "analysis/run_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::compoundCheck;
using testing::TestSlots;

// The default count of 20 is above the length of every list used here, so the list's own end stops
// the walk unless a test passes a smaller count.
RunPhrases untagged(const std::vector<int>& list, const TestSlots& modifier, const TestSlots& head, int count = 20) {
    return buildRunPhrases(count, list, modifier.source(), head.source());
}

// 我 吃 一个 苹果: one attributive before its object.
const TestSlots yiGe{{2}, {"一个"}, {"数量类"}};
const TestSlots pingGuo{{3}, {"苹果"}, {"水果类"}};

// At 2 the modifier is gathered, and at 3 the head is appended and the result goes to slot 0, the
// head's slot. With two attributives the texts gathered at 2 and 3 are joined in list order before
// the head at 4 closes them.
TEST(RunPhrases, HeadClosesTheModifiersOfItsRun) {
    const RunPhrases apple = untagged({2, 3}, yiGe, pingGuo);
    EXPECT_EQ(apple.phrases, (SlotTexts{"一个苹果"}));
    EXPECT_EQ(apple.classPhrases, (SlotTexts{"数量类水果类"}));

    const TestSlots twoAttributives{{2, 3}, {"一个", "小"}, {"数量类", "状态类"}};
    const TestSlots tree{{4}, {"树"}, {"草本植物"}};
    const RunPhrases smallTree = untagged({2, 3, 4}, twoAttributives, tree);
    EXPECT_EQ(smallTree.phrases[0], "一个小树");
    EXPECT_EQ(smallTree.classPhrases[0], "数量类状态类草本植物");
}

// Expected phrases stand at the slot of the head that closed them, not in the order they were
// found. An empty text before a filled one is therefore a head that closed nothing.
struct WalkCase {
    const char* shows;
    std::vector<int> list;
    TestSlots modifier;
    TestSlots head;
    SlotTexts phrases;
    SlotTexts classPhrases;
};

// In the list 1, 3, 4 the head at 1 has no neighbour, so slot 0 stays empty, and the head at 4
// writes A3O4 to its own slot 1. In the ninth word case position 10 is entry 8 of the head list,
// one past the last slot, so the modifier at 9 is never closed. These cases also serve the tagged
// builders, so a closing head needs a word or a category, its own or its modifiers'.
const WalkCase walkCases[] = {
    {"a head inside a run closes there; the rest of the run starts anew",
     {2, 3, 4, 5}, {{2, 4}, {"A2", "A4"}, {"a2", "a4"}}, {{3, 5}, {"O3", "O5"}, {"o3", "o5"}},
     {"A2O3", "A4O5"}, {"a2o3", "a4o5"}},
    {"a head at the start of a run stands alone; the modifier after it closes nothing",
     {3, 4}, {{4}, {"A4"}, {"a4"}}, {{3}, {"O3"}, {"o3"}}, {"O3"}, {"o3"}},
    {"two adjacent heads close a phrase each",
     {3, 4}, {{}, {}, {}}, {{3, 4}, {"O3", "O4"}, {"o3", "o4"}}, {"O3", "O4"}, {"o3", "o4"}},
    {"an entry adjacent to neither neighbour does nothing, the first entry has no predecessor",
     {1, 3, 4}, {{3}, {"A3"}, {"a3"}}, {{1, 4}, {"O1", "O4"}, {"o1", "o4"}}, {"", "A3O4"}, {"", "a3o4"}},
    {"a position of both components is a modifier inside a run and a head at its end",
     {2, 3}, {{2, 3}, {"M2", "M3"}, {"m2", "m3"}}, {{2, 3}, {"H2", "H3"}, {"h2", "h3"}}, {"", "M2H3"}, {"", "m2h3"}},
    {"a matched head without a word still closes what is pending",
     {2, 3}, {{2}, {"A2"}, {"a2"}}, {{3}, {""}, {"o3"}}, {"A2"}, {"a2o3"}},
    {"positions behind a non-increasing list entry are no slots",
     {3, 4}, {{3}, {"A3"}, {"a3"}}, {{5, 4}, {"O5", "O4"}, {"o5", "o4"}}, {}, {}},
    {"a ninth word of a component has no slot",
     {9, 10}, {{9}, {"A9"}, {"a9"}}, {{0, 1, 2, 3, 4, 5, 6, 7, 10}, {}, {}}, {}, {}},
    {"a position the pairing wrote twice in a row is taken once",
     {2, 2, 3, 4}, {{2, 3}, {"A2", "A3"}, {"a2", "a3"}}, {{4}, {"O4"}, {"o4"}}, {"A2A3O4"}, {"a2a3o4"}},
    {"inner words of a long run are taken once too",
     {2, 2, 3, 3, 4, 5}, {{2, 3, 4}, {"A2", "A3", "A4"}, {}}, {{5}, {"O5"}, {}}, {"A2A3A4O5"}, {}},
    {"modifiers that no head of their run closes are dropped when the run ends",
     {1, 2, 5, 6}, {{1, 2, 5}, {"A1", "A2", "A5"}, {"a1", "a2", "a5"}}, {{6}, {"O6"}, {"o6"}}, {"A5O6"}, {"a5o6"}},
    {"a run list that does not increase ends at entry 0",
     {5, 3}, {{}, {}, {}}, {{3, 5}, {"O3", "O5"}, {}}, {}, {}},
};

// Both arrays are compared because they can differ in what they hold: a head with a category but
// no word gives A2 in one and a2o3 in the other.
TEST(RunPhrases, WalkCases) {
    for (const WalkCase& c : walkCases) {
        const RunPhrases out = untagged(c.list, c.modifier, c.head);
        EXPECT_EQ(out.phrases, c.phrases) << c.shows;
        EXPECT_EQ(out.classPhrases, c.classPhrases) << c.shows;
    }
}

// The count limits list entries, not positions: with 2 the walk sees positions 2 and 3 and never
// reaches the head at 4.
TEST(RunPhrases, CountBoundsTheEntriesVisited) {
    const TestSlots attributives{{2, 3}, {"一个", "小"}, {"数量类", "状态类"}};
    const TestSlots tree{{4}, {"树"}, {"草本植物"}};
    EXPECT_EQ(untagged({2, 3, 4}, attributives, tree, 0).phrases, SlotTexts{});
    EXPECT_EQ(untagged({}, attributives, tree).phrases, SlotTexts{});
    // Stopped before its head, the run closes nothing.
    EXPECT_EQ(untagged({2, 3, 4}, attributives, tree, 2).phrases, SlotTexts{});
    // A count above the list's length visits only the list.
    EXPECT_EQ(untagged({2, 3, 4}, attributives, tree, 99).phrases[0], "一个小树");
}

// If gathered text outlived a call, the walk over 7 and 8 would begin with A1A2. Both the untagged
// and the tagged builder are left with open modifiers before they are asked again, so state kept
// in either would show.
TEST(RunPhrases, NothingGatheredInOneWalkReachesTheNext) {
    // The first walk ends with two attributives that no object closes.
    const TestSlots attributives{{1, 2, 7}, {"A1", "A2", "A7"}, {"a1", "a2", "a7"}};
    const TestSlots object{{8}, {"O8"}, {"o8"}};
    const RunPhrases alone = untagged({7, 8}, attributives, object);
    // The results of these two calls are of no interest; they are made only to end with modifiers
    // still gathered.
    untagged({1, 2}, attributives, object);
    buildTaggedRunPhrasesAttrObj(20, std::vector<int>{1, 2}, attributives.source(), object.source());
    EXPECT_EQ(untagged({7, 8}, attributives, object).phrases, alone.phrases);
    EXPECT_EQ(buildTaggedRunPhrasesAttrObj(20, std::vector<int>{7, 8}, attributives.source(), object.source()).phrases[0],
              "A7O8d300");
}

// With the starts applied, position 5 is modifier slot 0 and position 6 is head slot 0, giving AX.
// Positions 1 and 2 stand before the starts, so they match nothing although they are in the run
// list. Read from entry 0, position 6 is head slot 2, which has no word, and so B stands there
// alone.
TEST(RunPhrases, ALaterGroupFindsItsSlotsFromItsStarts) {
    // Heads from entry 2, modifiers from entry 1: modifier slot 0 is list entry 1, head slot 0 entry 2.
    const TestSlots modifiers{{1, 5}, {"A", "B"}, {"a", "b"}};
    const TestSlots heads{{2, 3, 6}, {"X", "Y"}, {"x", "y"}};
    const std::vector<int> runs{1, 2, 5, 6};
    const RunPhrases out = buildRunPhrases(20, runs, modifiers.source(1), heads.source(2));
    EXPECT_EQ(out.phrases, (SlotTexts{"AX"}));
    EXPECT_EQ(out.classPhrases, (SlotTexts{"ax"}));
    // From entry 0 the same lists pair other words: 1 with 2, and 5 with the empty head slot at 6.
    const RunPhrases fromZero = buildRunPhrases(20, runs, modifiers.source(), heads.source());
    EXPECT_EQ(fromZero.phrases, (SlotTexts{"AX", "", "B"}));
    EXPECT_EQ(fromZero.classPhrases, (SlotTexts{"ax", "", "b"}));
}

// Lists of nine entries whose entry 8 is slot 5 of a group that starts at entry 3; entry 9,
// where slot 6 would stand, is past the list's end.
const TestSlots nineModifiers{{1, 3, 5, 7, 9, 11, 13, 15, 16}, {"", "", "", "", "", "M"}, {"", "", "", "", "", "m"}};
const TestSlots nineHeads{{0, 2, 4, 6, 8, 10, 12, 14, 17}, {"", "", "", "", "", "H"}, {"", "", "", "", "", "h"}};

// A group's start limits which entries are its own but not how far into the list it may read.
// Position 16 is entry 8 of the modifiers and 17 is entry 8 of the heads; with a start of 3 both
// are slot 8 - 3 = 5, and the tag carries that 5.
TEST(RunPhrases, LaterGroupsReachEveryListEntryCountedFromTheirStart) {
    const std::vector<int> runs{16, 17};
    const RunPhrases plain = buildRunPhrases(20, runs, nineModifiers.source(3), nineHeads.source(3));
    EXPECT_EQ(plain.phrases, (SlotTexts{"", "", "", "", "", "MH"}));
    EXPECT_EQ(plain.classPhrases, (SlotTexts{"", "", "", "", "", "mh"}));
    EXPECT_EQ(buildTaggedRunPhrasesAttrObjJjc1(20, runs, nineModifiers.source(3), nineHeads.source(3)).phrases[5],
              "MHd_3_05");
    EXPECT_EQ(buildTaggedRunPhrasesAdvPredJjc2(20, runs, nineModifiers.source(3), nineHeads.source(3)).phrases[5],
              "MHd_2_0_5");
    // A start of 4 puts entry 8 in slot 4.
    EXPECT_EQ(buildRunPhrases(20, runs, nineModifiers.source(4), nineHeads.source(4)).phrases[4], "");
    // The shared lists have no text in slot 4, so an empty result alone would not show that the
    // slot was reached. The same positions with M4 and H4 there do show it.
    const TestSlots slot4{nineHeads.positions, {"", "", "", "", "H4"}, {}};
    const TestSlots modifierSlot4{nineModifiers.positions, {"", "", "", "", "M4"}, {}};
    EXPECT_EQ(buildRunPhrases(20, runs, modifierSlot4.source(4), slot4.source(4)).phrases[4], "M4H4");
}

// The last digit of the tag is the head's slot: the object at 3 is in slot 1 and gets d301, the
// one at 5 is in slot 2 and gets d302. The category phrase carries no tag. The object at 0 is not
// in the run list, so slot 0 stays empty.
TEST(TaggedRunPhrases, HeadCarriesItsSlotsTag) {
    const TestSlots juZi{{3}, {"橘子"}, {"水果类"}};
    const RunPhrases out = buildTaggedRunPhrasesAttrObj(20, std::vector<int>{2, 3}, yiGe.source(), juZi.source());
    EXPECT_EQ(out.phrases, (SlotTexts{"一个橘子d300"}));
    EXPECT_EQ(out.classPhrases, (SlotTexts{"数量类水果类"}));

    // Objects in slots 1 and 2 at 3 and 5 with an attributive at 4 between them.
    const TestSlots objects{{0, 3, 5}, {"O0", "O3", "O5"}, {"o0", "o3", "o5"}};
    const TestSlots attributive{{4}, {"A4"}, {"a4"}};
    const RunPhrases inside =
        buildTaggedRunPhrasesAttrObj(20, std::vector<int>{3, 4, 5}, attributive.source(), objects.source());
    EXPECT_EQ(inside.phrases, (SlotTexts{"", "O3d301", "A4O5d302"}));
}

// Each entry can be called as a builder and also names its kind and level, which lets the
// comparison below work out the expected tag without a table of its own.
const RunBuilder levelMembers[] = {
    buildTaggedRunPhrasesAttrSubj,     buildTaggedRunPhrasesAttrObj,     buildTaggedRunPhrasesAdvPred,
    buildTaggedRunPhrasesAttrSubjJjc0, buildTaggedRunPhrasesAttrObjJjc0, buildTaggedRunPhrasesAdvPredJjc0,
    buildTaggedRunPhrasesAttrSubjJjc1, buildTaggedRunPhrasesAttrObjJjc1, buildTaggedRunPhrasesAdvPredJjc1,
    buildTaggedRunPhrasesAttrSubjJjc2, buildTaggedRunPhrasesAttrObjJjc2, buildTaggedRunPhrasesAdvPredJjc2,
};

// A slot counts as closed when either plain array has text in it, since a phrase can lack a word
// and still have a category. A closed slot must hold the plain phrase plus its tag, and an open
// slot must have no tag at all.
void expectUntaggedPlusTag(const RunPhrases& tagged, const RunPhrases& plain, TaggedKind kind, ClauseLevel level,
                           const char* shows) {
    EXPECT_EQ(tagged.classPhrases, plain.classPhrases) << shows;
    for (int k = 0; k < slotCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool closed = !plain.phrases[i].empty() || !plain.classPhrases[i].empty();
        EXPECT_EQ(tagged.phrases[i], closed ? plain.phrases[i] + headTag(level, kind.headComponent, k) : "")
            << shows << ", slot " << k;
    }
}

TEST(TaggedRunPhrases, EqualTheUntaggedPhrasePlusTheHeadSlotsTagWithTheSameClassPhrases) {
    for (const WalkCase& c : walkCases) {
        const RunPhrases plain = untagged(c.list, c.modifier, c.head);
        for (const RunBuilder& m : levelMembers)
            expectUntaggedPlusTag(m(20, c.list, c.modifier.source(), c.head.source()), plain, m.kind, m.level, c.shows);
    }
}

// The slot in the tag is counted from the group's start. Subject 5 is entry 2 of its list, but
// with a start of 2 it is slot 0, so the tag ends in 0 and not in 2.
TEST(TaggedRunPhrases, LaterGroupsTagTheirOwnSlots) {
    // Third group: attributive A at 4 and subject S at 5, each the group's slot 0.
    const TestSlots attributives{{1, 4}, {"A"}, {"a"}};
    const TestSlots subjects{{0, 2, 5}, {"S"}, {"s"}};
    const RunPhrases third =
        buildTaggedRunPhrasesAttrSubjJjc2(20, std::vector<int>{4, 5}, attributives.source(1), subjects.source(2));
    EXPECT_EQ(third.phrases, (SlotTexts{"ASd_1_0_0"}));
    EXPECT_EQ(third.classPhrases, (SlotTexts{"as"}));
    EXPECT_EQ(buildTaggedRunPhrasesAttrObjJjc1(20, std::vector<int>{4, 5}, attributives.source(1), subjects.source(2))
                  .phrases[0],
              "ASd_3_00");
    // A head in slot 7 of the group.
    const TestSlots lastSlot{{10, 11, 12, 13, 14, 15, 16, 18}, {"", "", "", "", "", "", "", "H"}, {}};
    // Position 17 fills the gap between 16 and 18 in the head list, so only the head at 18, entry
    // 7, is adjacent to it and closes it.
    const TestSlots modifier{{17}, {"M"}, {}};
    const char* expected[] = {"MHd_1_0_7", "MHd_3_0_7", "MHd_2_0_7"};
    const RunBuilder third7[] = {buildTaggedRunPhrasesAttrSubjJjc2, buildTaggedRunPhrasesAttrObjJjc2,
                                 buildTaggedRunPhrasesAdvPredJjc2};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(third7[i](20, std::vector<int>{17, 18}, modifier.source(), lastSlot.source()).phrases[7], expected[i]);
}

// The tagged walk of a compound clause's attributive-object check.
RunPhrases compoundAttrObj(int clause, int count, PositionSpan runs, const TestSlots& modifier, const TestSlots& head) {
    // The builder is taken from the checks the clause really runs. If the clause had no such
    // check, compoundCheck would record a failure and return the untagged builder, so the phrases
    // would lack their tags as well.
    return compoundCheck(clause, ModifierKind::attrObj).taggedRuns(count, runs, modifier.source(), head.source());
}

// The letters of the tag depend on the clause: f for clause 1, fb for clause 3, fe for clause 6.
// The digits after them keep the component and the slot. Positions 0 to 3 form a single run, but
// each object closes what was gathered since the previous one, so two phrases result.
TEST(TaggedRunPhrases, CompoundClausesTagWithTheirClausesTags) {
    const TestSlots attributive{{4}, {"一元"}, {"数量类"}};
    const TestSlots object{{5}, {"钱"}, {"货币类"}};
    const RunPhrases clause1 = compoundAttrObj(1, 20, std::vector<int>{4, 5}, attributive, object);
    EXPECT_EQ(clause1.phrases[0], "一元钱f300");
    EXPECT_EQ(clause1.classPhrases[0], "数量类货币类");

    const TestSlots attributives{{0, 2}, {"A1", "A2"}, {}};
    const TestSlots objects{{1, 3}, {"O1", "O2"}, {}};
    EXPECT_EQ(compoundAttrObj(3, 20, std::vector<int>{0, 1, 2, 3}, attributives, objects).phrases,
              (SlotTexts{"A1O1fb300", "A2O2fb301"}));

    // The head at 6 is entry 5 and has no word. It still closes the run, so the modifier is
    // followed directly by the tag of slot 5.
    const TestSlots emptyHeadSlot5{{0, 1, 2, 3, 4, 6}, {}, {}};
    const TestSlots modifier{{5}, {"A"}, {}};
    EXPECT_EQ(compoundAttrObj(1, 20, std::vector<int>{5, 6}, modifier, emptyHeadSlot5).phrases[5], "Af305");
    // Stopped before the head: the entry after the last visited one still says the run goes on.
    const TestSlots adjacentAttributives{{0, 1}, {"A1", "A2"}, {}};
    const TestSlots lastObject{{2}, {"O"}, {}};
    const auto walk = [&](int count) {
        return compoundAttrObj(6, count, std::vector<int>{0, 1, 2}, adjacentAttributives, lastObject);
    };
    // After two entries both attributives are gathered but the object at 2 has not been visited,
    // so nothing is written. One more entry closes them both.
    EXPECT_EQ(walk(2).phrases, SlotTexts{});
    EXPECT_EQ(walk(3).phrases[0], "A1A2Ofe300");
}

}  // namespace
}  // namespace quor::analysis
