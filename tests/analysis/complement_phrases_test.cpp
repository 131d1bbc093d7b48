/*
 * Checks how runs of neighbouring word positions become predicate-complement phrases, in untagged,
 * tagged and class form. One table feeds the same input to the plain walk and the main level's
 * tagged walk, whose class phrases must agree. The later tests vary the tag prefix, the walk's
 * bound, the list entry at which a group's slots start, and the compound clause whose check
 * supplies the walk.
 */
#include "analysis/complement_phrases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::compoundCheck;
using testing::TestSlots;

// A slot set gives positions, words and classes side by side, matched by entry from the start of
// the list. It may list more positions than words; the surplus entries have no text.
struct ComplementCase {
    const char* shows;
    std::vector<int> list;
    TestSlots predicates;
    TestSlots complements;
    SlotTexts phrases;        // untagged
    SlotTexts taggedPhrases;  // main level
    SlotTexts classPhrases;   // both walks
};

// A run's first complement takes the predicate text gathered before it, and later complements
// stand alone. Phrase k belongs to complement slot k, but the digit that ends a tag is the
// predicate's slot. In 3, 4, 8, 9 the jump from 4 to 8 parts two runs: P3 in slot 0 gives
// d200P3C4, and P8 in slot 1 gives d201P8C9. In the last case P8 stands in slot 2 and its
// complement in slot 0, so d202P8C is phrase 0.
const ComplementCase complementCases[] = {
    {"a predicate and its complement",
     {3, 4}, {{3}, {"好"}, {"状态类"}}, {{4}, {"了"}, {"助词类"}},
     {"好了"}, {"d200好了"}, {"状态类助词类"}},
    {"a second complement after one predicate stands alone, untagged",
     {3, 4, 5}, {{3}, {"P"}, {"p"}}, {{4, 5}, {"C4", "C5"}, {"c4", "c5"}},
     {"PC4", "C5"}, {"d200PC4", "C5"}, {"pc4", "c5"}},
    {"three complements: the first takes the predicate",
     {3, 4, 5, 6}, {{3}, {"P"}, {"p"}}, {{4, 5, 6}, {"C4", "C5", "C6"}, {"c4", "c5", "c6"}},
     {"PC4", "C5", "C6"}, {"d200PC4", "C5", "C6"}, {"pc4", "c5", "c6"}},
    {"two runs, two phrases",
     {3, 4, 8, 9}, {{3, 8}, {"P3", "P8"}, {"p3", "p8"}}, {{4, 9}, {"C4", "C9"}, {"c4", "c9"}},
     {"P3C4", "P8C9"}, {"d200P3C4", "d201P8C9"}, {"p3c4", "p8c9"}},
    {"two predicates: the tagged phrase keeps the last, the class phrase both",
     {3, 4, 5}, {{3, 4}, {"想", "走"}, {"心理动词", "行为动词"}}, {{5}, {"完"}, {"结果补语"}},
     {"想走完"}, {"d201走完"}, {"心理动词行为动词结果补语"}},
    {"a complement before the predicate stands alone; the predicate closes nothing",
     {3, 4}, {{4}, {"P"}, {"p"}}, {{3}, {"C"}, {"c"}}, {"C"}, {"C"}, {"c"}},
    {"a position the pairing wrote twice in a row is taken once",
     {3, 4, 4, 5, 5}, {{3}, {"P"}, {"p"}}, {{4, 5}, {"C4", "C5"}, {"c4", "c5"}},
     {"PC4", "C5"}, {"d200PC4", "C5"}, {"pc4", "c5"}},
    {"a run list that does not increase writes nothing",
     {4, 3}, {{3}, {"P"}, {"p"}}, {{4}, {"C"}, {"c"}}, {}, {}, {}},
    {"a lone predicate takes part whatever stands behind it in its array",
     {3, 4, 5}, {{3, 0}, {"P"}, {"p"}}, {{4, 5, 0}, {"C4", "C5"}, {"c4", "c5"}},
     {"PC4", "C5"}, {"d200PC4", "C5"}, {"pc4", "c5"}},
    {"an entry adjacent to neither neighbour does nothing",
     {1, 3, 4}, {{1, 3}, {"P1", "P3"}, {"p1", "p3"}}, {{4}, {"C"}, {"c"}}, {"P3C"}, {"d201P3C"}, {"p3c"}},
    {"a complement in list entry 8 has no slot",
     {9, 10}, {{9}, {"P"}, {"p"}}, {{0, 1, 2, 3, 4, 5, 6, 7, 10}, {}, {}}, {}, {}, {}},
    {"a predicate that ends its run without a complement is dropped",
     {3, 4, 8, 9}, {{3, 4, 8}, {"P3", "P4", "P8"}, {"p3", "p4", "p8"}}, {{9}, {"C"}, {"c"}},
     {"P8C"}, {"d202P8C"}, {"p8c"}},
};

TEST(ComplementPhrases, UntaggedAndTaggedWalks) {
    for (const ComplementCase& c : complementCases) {
        // The bound of 20 is longer than any list in the table, so it cuts no case short.
        const RunPhrases plain = buildComplementPhrases(20, c.list, c.predicates.source(), c.complements.source());
        const RunPhrases tagged =
            buildTaggedRunPhrasesPredCompl(20, c.list, c.predicates.source(), c.complements.source());
        EXPECT_EQ(plain.phrases, c.phrases) << c.shows;
        EXPECT_EQ(plain.classPhrases, c.classPhrases) << c.shows;
        EXPECT_EQ(tagged.phrases, c.taggedPhrases) << c.shows;
        // Checked against the same expectation as the plain walk: tagging may drop an earlier
        // predicate from the phrase, as with 想走完, but not from the class phrase.
        EXPECT_EQ(tagged.classPhrases, c.classPhrases) << c.shows;
    }
}

TEST(ComplementPhrases, TaggedLevelsDifferOnlyInTheirTags) {
    const TestSlots hao{{3}, {"好"}, {"状态类"}};
    const TestSlots le{{4}, {"了"}, {"助词类"}};
    const std::vector<int> list{3, 4};
    // The prefixes are d_20, d_2_0 and d_2_0_, each followed by the predicate's slot number, here
    // 0.
    EXPECT_EQ(buildTaggedRunPhrasesPredComplJjc0(20, list, hao.source(), le.source()).phrases[0], "d_200好了");
    EXPECT_EQ(buildTaggedRunPhrasesPredComplJjc1(20, list, hao.source(), le.source()).phrases[0], "d_2_00好了");
    EXPECT_EQ(buildTaggedRunPhrasesPredComplJjc2(20, list, hao.source(), le.source()).phrases[0], "d_2_0_0好了");
}

TEST(ComplementPhrases, CountBoundsTheWalk) {
    const TestSlots predicate{{3}, {"P"}, {"p"}};
    const TestSlots complements{{4, 5}, {"C4", "C5"}, {"c4", "c5"}};
    EXPECT_EQ(buildComplementPhrases(0, std::vector<int>{3, 4, 5}, predicate.source(), complements.source()).phrases,
              SlotTexts{});
    // A bound of 2 takes in positions 3 and 4, enough for PC4, and stops before the complement at
    // 5. The bound of 0 above yields nothing although the list has three entries.
    EXPECT_EQ(buildComplementPhrases(2, std::vector<int>{3, 4, 5}, predicate.source(), complements.source()).phrases,
              (SlotTexts{"PC4"}));
}

// The groups share the nested-level lists: jjc0's predicate at 2 and complement at 3 come
// first, jjc1's at 7 and 8 follow.
const TestSlots nestedPredicates{{2, 7}, {"好"}, {"状态类"}};
const TestSlots nestedComplements{{3, 8}, {"了"}, {"助词类"}};
const std::vector<int> nestedRuns{2, 3, 7, 8};

TEST(ComplementPhrases, SecondGroupReadsItsSlotsFromItsStarts) {
    // A start of 1 skips list entry 0, so position 7 becomes slot 0 and takes 好, the first word of
    // the set. Words are counted from the group's start, not from the list's. Positions 2 and 3
    // are still in the run list but match no slot, so they add no phrase.
    const RunPhrases tagged =
        buildTaggedRunPhrasesPredComplJjc1(20, nestedRuns, nestedPredicates.source(1), nestedComplements.source(1));
    EXPECT_EQ(tagged.phrases, (SlotTexts{"d_2_00好了"}));
    const RunPhrases plain =
        buildComplementPhrases(20, nestedRuns, nestedPredicates.source(1), nestedComplements.source(1));
    EXPECT_EQ(plain.phrases, (SlotTexts{"好了"}));
    EXPECT_EQ(plain.classPhrases, tagged.classPhrases);
    // Predicate start 2 and complement start 1: list entries below them are no slots.
    const TestSlots predicates{{1, 2, 5}, {"走"}, {"行为动词"}};
    const TestSlots complements{{3, 6}, {"完"}, {"结果补语"}};
    // Predicate entry 2, at position 5, and complement entry 1, at position 6, both become slot 0
    // and give 走完. The run 2, 3 gives nothing, since its entries lie below the starts.
    const RunPhrases shifted =
        buildComplementPhrases(20, std::vector<int>{2, 3, 5, 6}, predicates.source(2), complements.source(1));
    EXPECT_EQ(shifted.phrases, (SlotTexts{"走完"}));
}

TEST(ComplementPhrases, LaterGroupsReachEveryListEntryCountedFromTheirStart) {
    // Predicate and complement lists of nine entries; with starts of 3 entry 8 is slot 5.
    const TestSlots predicates{{1, 3, 5, 7, 9, 11, 13, 15, 16}, {"", "", "", "", "", "走"}, {"", "", "", "", "", "行为动词"}};
    const TestSlots complements{{0, 2, 4, 6, 8, 10, 12, 14, 17}, {"", "", "", "", "", "完"}, {"", "", "", "", "", "结果补语"}};
    const std::vector<int> runs{16, 17};
    const RunPhrases plain = buildComplementPhrases(20, runs, predicates.source(3), complements.source(3));
    // The phrase lands in entry 5, its complement's slot, and the five entries before it stay
    // empty.
    EXPECT_EQ(plain.phrases, (SlotTexts{"", "", "", "", "", "走完"}));
    EXPECT_EQ(plain.classPhrases, (SlotTexts{"", "", "", "", "", "行为动词结果补语"}));
    EXPECT_EQ(buildTaggedRunPhrasesPredComplJjc1(20, runs, predicates.source(3), complements.source(3)).phrases[5],
              "d_2_05走完");
}

TEST(ComplementPhrases, FirstGroupsSlotsRunOnIntoTheLaterGroupsWords) {
    // Slot 1 of jjc0 stands on jjc1's words; jjc0's buffers hold nothing there.
    const RunPhrases tagged = buildTaggedRunPhrasesPredComplJjc0(20, nestedRuns, nestedPredicates.source(),
                                                                 nestedComplements.source());
    // Counted from entry 0, position 7 is slot 1, and the sets hold one word each. The second
    // phrase is therefore a bare tag.
    EXPECT_EQ(tagged.phrases, (SlotTexts{"d_200好了", "d_201"}));
}

TEST(ComplementPhrases, ThirdGroupTagsThePredicatesSlot) {
    const TestSlots predicates{{0, 2}, {"", "P"}, {"", "p"}};
    const TestSlots complements{{3, 4}, {"C1", "C2"}, {"c1", "c2"}};
    const RunPhrases out =
        buildTaggedRunPhrasesPredComplJjc2(20, std::vector<int>{2, 3, 4}, predicates.source(), complements.source());
    // The predicate at position 2 is in slot 1 and the complement at 3 in slot 0: the tag takes
    // the 1, while the phrase goes to entry 0.
    EXPECT_EQ(out.phrases, (SlotTexts{"d_2_0_1PC1", "C2"}));
    EXPECT_EQ(out.classPhrases, (SlotTexts{"pc1", "c2"}));
}

// The tagged walk of a compound clause's predicate-complements check.
RunPhrases compoundComplements(int clause, PositionSpan runs, const TestSlots& predicates, const TestSlots& complements) {
    // The walk is taken from the clause's own check, so the test also covers which tagging that
    // check is tied to.
    return compoundCheck(clause, ModifierKind::predCompl).taggedRuns(20, runs, predicates.source(), complements.source());
}

TEST(ComplementPhrases, CompoundClausesTagWithTheirClausesTags) {
    const TestSlots zou{{1}, {"走"}, {"行为动词"}};
    const TestSlots le{{2}, {"了"}, {"助词类"}};
    const RunPhrases clause1 = compoundComplements(1, std::vector<int>{1, 2}, zou, le);
    // Clause 1 tags with f20 and clause 2 with fa20, again followed by the predicate's slot: 走 in
    // slot 0 gives f200, and P in slot 1 below gives fa201. A second complement stays untagged
    // here too.
    EXPECT_EQ(clause1.phrases[0], "f200走了");
    EXPECT_EQ(clause1.classPhrases[0], "行为动词助词类");

    const TestSlots predicates{{0, 5}, {"", "P"}, {"", "p"}};
    const TestSlots complements{{6, 7}, {"C1", "C2"}, {"c1", "c2"}};
    const RunPhrases clause2 = compoundComplements(2, std::vector<int>{5, 6, 7}, predicates, complements);
    EXPECT_EQ(clause2.phrases, (SlotTexts{"fa201PC1", "C2"}));
    EXPECT_EQ(clause2.classPhrases, (SlotTexts{"pc1", "c2"}));
}

}  // namespace
}  // namespace quor::analysis
