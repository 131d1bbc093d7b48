/*
 * Checks how the positions of a level's words become the pair, run and complement lists of the
 * modifier kinds. A string with one letter per word goes through levelOfWords into six position
 * lists; a builder reads their view and fills a ModifierPairs, whose lists entries() makes
 * comparable with plain vectors. Each result list is an array with a count, and only the entries
 * below the count are valid. The tests therefore also cover stale values behind a count, a result
 * that is used again and levels too long for the lists.
 */
#include "analysis/modifier_pair_positions.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis_test_support.h"

namespace quor::analysis {
namespace {

using testing::entries;
using testing::levelOfWords;
using K = ModifierKind;

ModifierPairs pairedWords(std::string_view words) {
    ModifierPairs out;
    pairPositionsSimple(levelOfWords(words).view(), out);
    return out;
}

// Attributives 0, 1, 7; subject 2; adverbial 3; predicate 4; complements 5, 6; object 8.
constexpr std::string_view workedExample = "AASDPCCAO";

TEST(ModifierPairs, WorkedExampleGivesEveryKindsPairsAndRuns) {
    const ModifierPairs out = pairedWords(workedExample);
    struct Row { K kind; std::vector<int> pairs, runMembers; };
    // An attributive followed by another one is a run member without being in a pair, and it is
    // entered for both kinds: 0 stands before attributive 1, so it appears in the subject's and
    // the object's run.
    const Row rows[] = {
        {K::attrSubj, {1, 2}, {0, 1, 2}},
        {K::attrObj, {7, 8}, {0, 7, 8}},
        {K::advPred, {3, 4}, {3, 4}},
        {K::predCompl, {4, 5}, {4, 5}},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(entries(out.pairsOf(r.kind)), r.pairs) << static_cast<int>(r.kind);
        EXPECT_EQ(entries(out.runMembersOf(r.kind)), r.runMembers) << static_cast<int>(r.kind);
    }
    EXPECT_EQ(entries(out.complementRun), (std::vector<int>{4, 5, 6}));
}

TEST(ModifierPairs, AdjacencyShapes) {
    struct Case { const char* words; K kind; std::vector<int> pairs, runMembers; };
    // An attributive pairs with a neighbour on either side, and a shared position is entered once:
    // in .SAS the attributive 2 touches the subjects 1 and 3, which gives 1, 2, 3 and not 1, 2, 2,
    // 3.
    const Case cases[] = {
        {"...A.O", K::attrObj, {}, {}},                 // a word between attributive and object
        {".AAS", K::attrSubj, {2, 3}, {1, 2, 3}},       // the stretch's last attributive pairs
        {".ASS", K::attrSubj, {1, 2}, {1, 2}},          // a subject of two words pairs once
        {".AA", K::attrSubj, {}, {1}},                  // no head: only the chain extra stays
        {".AA", K::attrObj, {}, {1}},
        {".SAO", K::attrObj, {2, 3}, {2, 3}},
        {".SAO", K::attrSubj, {1, 2}, {1, 2}},          // second-first order stays in the list
        {".SAS", K::attrSubj, {1, 2, 3}, {1, 2, 3}},    // interleaved sides give one run of three
        {"...PPC", K::predCompl, {4, 5}, {3, 4, 5}},
        {"AAO.AAS", K::attrSubj, {5, 6}, {0, 4, 5, 6}}, // attributive extras reach both kinds
    };
    for (const auto& c : cases) {
        const ModifierPairs out = pairedWords(c.words);
        EXPECT_EQ(entries(out.pairsOf(c.kind)), c.pairs) << c.words;
        EXPECT_EQ(entries(out.runMembersOf(c.kind)), c.runMembers) << c.words;
    }
}

TEST(ModifierPairs, ComplementRunsTakeEveryFollowingComplement) {
    struct Case { const char* words; std::vector<int> pairs, complementRun; };
    // A complement joins the run when a predicate or another complement stands directly before it.
    // In .....CC that leaves out 5 and takes 6, although there is no pair.
    const Case cases[] = {
        {"....PCC", {4, 5}, {4, 5, 6}},                       // the second complement is not paired
        {"..PCC..PCC", {2, 3, 7, 8}, {2, 3, 4, 7, 8, 9}},
        {".....CC", {}, {6}},                                  // no predicate before them
    };
    for (const auto& c : cases) {
        const ModifierPairs out = pairedWords(c.words);
        EXPECT_EQ(entries(out.pairsOf(K::predCompl)), c.pairs) << c.words;
        EXPECT_EQ(entries(out.complementRun), c.complementRun) << c.words;
    }
}

TEST(ModifierPairs, EmptyLevelWritesNothing) {
    ModifierPairs out;
    out.pairs[1].values.fill(77);
    out.pairs[1].count = 4;
    out.complementRun.values[0] = 77;
    out.complementRun.count = 1;
    // The result is used again here: its counts must go back to 0 even though the level has
    // nothing to enter, or the four old entries would pass for pairs of this level.
    pairPositionsSimple(LevelLists{}, out);
    EXPECT_EQ(out.pairs[1].count, 0);
    EXPECT_EQ(out.complementRun.count, 0);
    EXPECT_EQ(out.pairs[1].values[0], 77) << "the array itself is not cleared";
    EXPECT_EQ(out.pairsOf(K::attrObj).at(0), positionEnd) << "a reader past the length sees no position";
}

TEST(ModifierPairs, StalePositionsPastACountChangeNothing) {
    const auto level = levelOfWords(workedExample);
    // The same lists with positions of an earlier sentence behind every count.
    std::array<std::vector<int>, 6> withStale = level.lists;
    // The tail overlaps the real positions, so reading past the counts would, for example, take 3
    // as an attributive and 4 as an object and pair them.
    for (auto& list : withStale) list.insert(list.end(), {3, 4, 5, 6, 9, 10});
    LevelLists stale;
    for (std::size_t k = 0; k < 6; ++k) stale.byComponent[k] = firstEntries(withStale[k], static_cast<int>(level.lists[k].size()));
    // An object count of 0 over an array that still holds 8.
    LevelLists noObject = stale;
    // Attributive 7 stays listed. If the 8 were read in spite of the count, the pair 7, 8 would
    // come back.
    noObject.byComponent[2] = firstEntries(withStale[2], 0);

    ModifierPairs clean, dirty, withoutObject;
    pairPositionsSimple(level.view(), clean);
    pairPositionsSimple(stale, dirty);
    pairPositionsSimple(noObject, withoutObject);
    for (std::size_t k = 0; k < modifierKindCount; ++k) {
        EXPECT_EQ(entries(dirty.pairs[k]), entries(clean.pairs[k]));
        EXPECT_EQ(entries(dirty.runMembers[k]), entries(clean.runMembers[k]));
    }
    EXPECT_EQ(entries(dirty.complementRun), entries(clean.complementRun));
    EXPECT_TRUE(entries(withoutObject.pairsOf(K::attrObj)).empty());
}

TEST(ModifierPairs, EveryMemberGivesTheSameListsForOneLevel) {
    const auto main = levelOfWords(workedExample);
    // Its complement run is 6, 7, 8 where main has 4, 5, 6, so exchanged or mixed outputs of
    // pairPositionsMainAndJjc0 fail the comparison.
    const auto nested = levelOfWords(".SAS..PCC");
    ModifierPairs simpleMain, simpleNested, clause, compound, compound2, both, bothNested;
    pairPositionsSimple(main.view(), simpleMain);
    pairPositionsSimple(nested.view(), simpleNested);
    pairPositionsClause(main.view(), clause);
    pairPositionsCompound(main.view(), compound);
    pairPositionsCompound2(main.view(), compound2);
    pairPositionsMainAndJjc0(main.view(), nested.view(), both, bothNested);
    for (const ModifierPairs* other : {&clause, &compound, &compound2, &both}) {
        for (std::size_t k = 0; k < modifierKindCount; ++k) {
            EXPECT_EQ(entries(other->pairs[k]), entries(simpleMain.pairs[k]));
            EXPECT_EQ(entries(other->runMembers[k]), entries(simpleMain.runMembers[k]));
        }
        EXPECT_EQ(entries(other->complementRun), entries(simpleMain.complementRun));
    }
    for (std::size_t k = 0; k < modifierKindCount; ++k) EXPECT_EQ(entries(bothNested.pairs[k]), entries(simpleNested.pairs[k]));
    EXPECT_EQ(entries(bothNested.complementRun), entries(simpleNested.complementRun));
}

TEST(ModifierPairs, LongLevelsAreCutAtTheirCapacities) {
    // Twenty-six pairs of attributive and object: more than a pair list holds.
    std::string words;
    // Each word has a neighbour of the other side, so all 52 positions qualify, in the order 0, 1,
    // 2 and so on. The cut must keep the lowest ones, which is why entry i is expected to be i.
    for (int i = 0; i < 26; ++i) words += "AO";
    ModifierPairs level, compound;
    pairPositionsSimple(levelOfWords(words).view(), level);
    pairPositionsCompound(levelOfWords(words).view(), compound);
    for (const ModifierPairs* out : {&level, &compound}) {
        const auto pairs = entries(out->pairsOf(K::attrObj));
        // An assertion that ends the test, because the loop below indexes up to the capacity and
        // would run past a shorter list.
        ASSERT_EQ(static_cast<int>(pairs.size()), pairListCapacity);
        for (int i = 0; i < pairListCapacity; ++i) EXPECT_EQ(pairs[static_cast<std::size_t>(i)], i);
        EXPECT_LE(out->runMembersOf(K::attrObj).count, runListCapacity);
    }
}

}  // namespace
}  // namespace quor::analysis
