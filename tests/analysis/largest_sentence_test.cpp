// The longest sentences the input can carry, through every pairing and partition: lists
// are cut at their capacities and nothing is read or written past an array (the
// sanitizer build checks the latter).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "analysis/analysis.h"
#include "analysis_test_support.h"
#include "split_partitions.h"

namespace quor::analysis {
namespace {

// The tagged text holds at most 999 bytes and a token at least 14: fewer than 72 positions.
constexpr int largestPositionCount = 71;

// Code 4 at every position, codes 1 to 6 in turn, or random codes from 0 to 6, where 0 leaves a
// position without a word.
enum class Pattern { oneComponent, alternating, shuffled };

intake::ComponentPositions sentenceOf(int positionCount, Pattern pattern, unsigned seed) {
    intake::ComponentPositions c;
    c.positionCount = positionCount;
    // The generator gives the same sequence for the same seed, so a failing sentence can be
    // repeated. The code is drawn before the nested flag; swapping the draws would change the
    // shuffled sentences.
    std::mt19937 random(seed);
    for (int p = 0; p < positionCount && p < intake::maxPositions; ++p) {
        const auto at = static_cast<std::size_t>(p);
        const int code = pattern == Pattern::oneComponent ? 4
                         : pattern == Pattern::alternating ? 1 + p % 6
                                                           : static_cast<int>(random() % 7);
        // The regular patterns switch levels every five positions: 0 to 4 are main, 5 to 9 nested.
        // A shuffled word is nested when its draw is divisible by 3.
        const bool nested = pattern == Pattern::shuffled ? random() % 3 == 0 : (p / 5) % 2 == 1;
        if (code == 0) continue;
        (nested ? c.mainNestedComponentAt : c.mainComponentAt)[at] = code;
        c.clauseComponentAt[at] = code;
        // The six main components come first and the nested ones after them: code 4 goes to list
        // 3, or to list 9 when nested.
        c.lists[static_cast<std::size_t>(code - 1 + (nested ? 6 : 0))].append(p);
    }
    return c;
}

template <std::size_t N>
void expectWithin(const IntList<N>& list) {
    // A count above the capacity would send a reader of the list past its array.
    EXPECT_GE(list.count, 0);
    EXPECT_LE(list.count, list.capacity);
}

void expectWithin(const ModifierPairs& out) {
    for (const auto& l : out.pairs) expectWithin(l);
    for (const auto& l : out.runMembers) expectWithin(l);
    expectWithin(out.complementRun);
}

template <std::size_t N>
void expectWithin(const GroupSlotLists<N>& slots) {
    expectWithin(slots.main);
    for (const auto& g : slots.groups) expectWithin(g);
}

void runPrimitives(const intake::ComponentPositions& c) {
    // The output has room for 20 entries and the joined list is twice as long as its input, so the
    // calls must stop at the end of the span they get and not at the end of the input.
    std::array<int, 20> small{};
    for (const auto& list : c.lists) {
        const auto valid = firstEntries(list.positions, list.count);
        for (auto filter : {collapseRunsToLast, keepRunMembers, collapseRunsToFirst, dropRunEnds, dropRunStarts}) {
            EXPECT_LE(filter(valid, small), 20);
        }
        EXPECT_LE(concatPositions(valid, valid, small), 20);
        // The sort works in place, so it gets a copy and the sentence keeps its lists.
        std::vector<int> copy(valid.begin(), valid.end());
        sortPositions(copy);
    }
    std::array<int, 20> groups{};
    positiveRunLengths(firstEntries(c.mainNestedComponentAt, 20), groups);
    std::array<int, 80> clauses{};
    positiveRunLengths(firstEntries(c.clauseComponentAt, 80), clauses);
    std::array<int, 40> subClauses{};
    EXPECT_LE(positiveRunLengths(firstEntries(c.clauseNestedComponentAt, c.positionCount), subClauses), 40);
}

void runPairings(const intake::ComponentPositions& c) {
    // Both outputs go from one pairing into the next, so a call has to cope with lists that are
    // already filled. The counts are compared after the last calls.
    ModifierPairs main, nested;
    pairPositionsSimple(clauseLevel(c), main);
    pairPositionsClause(nestedLevel(c), nested);
    pairPositionsMainAndJjc0(clauseLevel(c), nestedLevel(c), main, nested);
    pairPositionsCompound(clauseLevel(c), main);
    pairPositionsCompound2(nestedLevel(c), nested);
    expectWithin(main);
    expectWithin(nested);

    CorePairPositions core;
    pairCorePositionsSimple(clauseLevel(c), core);
    pairCorePositionsCompound(nestedLevel(c), core);
    for (const auto& kind : core.kinds) expectWithin(kind.pairs);
}

void runGroupPartitions(const intake::ComponentPositions& c) {
    const int n = c.positionCount;
    // The groups share one row, so a nested word is marked once for each group. In the object
    // partition of three groups a nested object sums to 9 + 7 + 8 = 24, which is no group's own
    // marker.
    const GroupCodes codes{c.mainComponentAt, {c.mainNestedComponentAt, c.mainNestedComponentAt, c.mainNestedComponentAt}};
    // The roles differ, so each group fills another component: object, subject and attributive.
    const GroupRoles roles{3, 1, 4};
    std::vector<int> markers(c.mainNestedComponentAt.begin(), c.mainNestedComponentAt.end());
    GroupMarkRows marks;
    GroupSlots slots;
    WideGroupSlots wide;
    partitionSubjectSlotsOneGroup(n, 5, markers, wide);
    partitionPredicateSlotsOneGroup(n, codes, marks, slots);
    partitionObjectSlotsOneGroup(n, 5, codes, marks, slots);
    partitionAttributiveSlotsOneGroup(n, 5, codes, marks, slots);
    partitionAdverbialSlotsOneGroup(n, 5, codes, marks, slots);
    partitionComplementSlotsOneGroup(n, codes, marks, slots);
    for (const GroupSplitShape& split : {twoGroupSplit, threeGroupSplit}) {
        testing::partitionSubjectByRoles(split, n, roles, markers, slots);
        // The subject is partitioned from markers and not from codes, so it has its own call and
        // the loop starts at the predicate.
        for (int component = C::predicate; component <= C::complement; ++component)
            testing::partitionByRoles(split, component, n, roles, codes, marks, slots);
    }
    expectWithin(slots);
    expectWithin(wide);

    CorePairRanks ranks;
    const CoreCounts counts{c.lists[0].count, c.lists[1].count, c.lists[2].count};
    const CoreMarkRows rows{c.mainComponentAt, c.mainComponentAt, c.mainComponentAt};
    pairCorePositionsMain(n, counts, rows, ranks);
    pairCorePositionsJjc0(n, counts, {markers, markers, markers}, ranks);
    pairCorePositionsJjc1(n, counts, rows, ranks);
    pairCorePositionsJjc2(n, counts, rows, ranks);
    for (const auto& kind : ranks.kinds) {
        expectWithin(kind.firstRanks);
        expectWithin(kind.secondRanks);
        expectWithin(kind.firstEnds);
        expectWithin(kind.secondStarts);
        expectWithin(kind.pairs);
    }
}

void runCompoundPartitions(const intake::ComponentPositions& c) {
    // Six clauses of equal length over the whole sentence.
    std::array<std::vector<int>, compoundClauseLimit> rowData;
    for (auto& r : rowData) r.assign(intake::maxPositions, 0);
    const int n = c.positionCount;
    for (int p = 0; p < n && p < intake::maxPositions; ++p) {
        // With 71 positions p = 11 gives 66 / 71 = 0, p = 12 gives 72 / 71 = 1 and p = 70 gives
        // 420 / 71 = 5, so the six rows cover the sentence without overlap.
        const auto clause = static_cast<std::size_t>(std::min(p * 6 / std::max(n, 1), 5));
        rowData[clause][static_cast<std::size_t>(p)] = c.clauseComponentAt[static_cast<std::size_t>(p)];
    }
    CompoundRows rows;
    for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = rowData[k];
    platform::Console console{platform::ConsoleMode::record};
    CompoundSlots slots;
    partitionSubjectSlotsCompound(console, n, firstEntries(c.clauseComponentAt, 6), rows, slots);
    for (int component = C::predicate; component <= C::complement; ++component)
        testing::partitionCompound(component, n, rows, slots);
    for (const auto& s : slots) expectWithin(s);
}

TEST(LargestSentence, RunsThroughEveryPairingAndPartition) {
    // 20 and 21 lie on both sides of a 20-entry limit, 71 is the most the input can carry, and
    // maxPositions is where sentenceOf stops filling the rows.
    for (const int count : {20, 21, 52, largestPositionCount, intake::maxPositions}) {
        for (const Pattern pattern : {Pattern::oneComponent, Pattern::alternating, Pattern::shuffled}) {
            // The seed changes only the shuffled pattern, so the others run once.
            for (unsigned seed = 0; seed < (pattern == Pattern::shuffled ? 8u : 1u); ++seed) {
                SCOPED_TRACE(::testing::Message() << "count " << count << " pattern " << static_cast<int>(pattern)
                                                  << " seed " << seed);
                const auto sentence = sentenceOf(count, pattern, seed);
                runPrimitives(sentence);
                runPairings(sentence);
                runGroupPartitions(sentence);
                runCompoundPartitions(sentence);
            }
        }
    }
}

TEST(LargestSentence, ListsAreCutWhereTheirCapacitiesEnd) {
    // Every word an attributive: one stretch far longer than a list of one component holds.
    ModifierPairs out;
    // Without an object there is nothing to pair with, so no pairs come out. The stretch of 71 is
    // cut to 20 members, which leaves 20 - 1 = 19 extras.
    pairPositionsSimple(testing::levelOfWords(std::string(largestPositionCount, 'A')).view(), out);
    EXPECT_TRUE(testing::entries(out.pairsOf(ModifierKind::attrObj)).empty());
    EXPECT_EQ(out.runMembersOf(ModifierKind::attrObj).count, 19) << "the chain extras of a list cut at 20";

    // A compound clause of 71 subjects: only the first 20 positions are numbered.
    std::vector<int> subjects(largestPositionCount, 1);
    CompoundRows rows;
    rows[0] = subjects;
    CompoundSlots slots;
    testing::partitionCompound(C::predicate, largestPositionCount, rows, slots);
    EXPECT_EQ(slots[0].count, 0);
    testing::partitionCompound(C::object, largestPositionCount, rows, slots);
    EXPECT_EQ(slots[0].count, 0);
    std::vector<int> objects(largestPositionCount, 3);
    rows[0] = objects;
    testing::partitionCompound(C::object, largestPositionCount, rows, slots);
    // 71 objects would give more indexes than fit, and the count has to stop exactly at the
    // capacity.
    EXPECT_EQ(slots[0].count, slotIndexListCapacity);
}

}  // namespace
}  // namespace quor::analysis
