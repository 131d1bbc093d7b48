/*
 * Checks two ways to pair neighbouring subject, predicate and object words. One works on position
 * lists and returns sentence positions; the other reads rows of marks and returns ranks, that is
 * places in the sequence of just the two components concerned, which coreSlots resolves to words.
 * Both can extend a pair by a further word to a triple. The output object is passed in and reused
 * across levels: a call renews the pair lists, but a triple stays until another is written over
 * it, so tests preset the triples to recognise unwritten ones.
 */
#include "analysis/core_pair_positions.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "analysis/level_checks.h"
#include "analysis_test_support.h"

namespace quor::analysis {
namespace {

using testing::entries;
using testing::levelOfWords;
using testing::marksOfWords;

// No position or rank is negative, so a triple still holding this was not written.
constexpr CoreTriple untouched{-5, -5, -5};
using Triples = std::array<std::optional<CoreTriple>, coreTripleCount>;  // nullopt: not written

void expectTriples(const std::array<CoreTriple, coreTripleCount>& got, const Triples& expected, const char* what) {
    for (std::size_t k = 0; k < coreTripleCount; ++k) {
        // An expected nullopt demands the preset value, so presetTriples has to run before the
        // pairing.
        EXPECT_EQ(got[k], expected[k].value_or(untouched)) << what << " triple " << k + 1;
    }
}

template <typename Out>
void presetTriples(Out& out) {
    for (auto& kind : out.kinds) kind.triples.fill(untouched);
}

// Words: S subject, P predicate, O object, A any other word.
struct CoreCase {
    // Pair lists are flat, two entries to a pair: {0, 1, 3, 4} means 0 with 1 and 3 with 4. A
    // single entry is a lone predicate.
    const char* words;
    std::vector<int> spPairs, poPairs;
    Triples spTriples, poTriples;
};

template <typename Out>
void expectCoreCase(const Out& out, const CoreCase& c) {
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), c.spPairs) << c.words;
    EXPECT_EQ(entries(out.of(CoreKind::predObj).pairs), c.poPairs) << c.words;
    expectTriples(out.of(CoreKind::subjPred).triples, c.spTriples, c.words);
    expectTriples(out.of(CoreKind::predObj).triples, c.poTriples, c.words);
}

std::vector<int> continuationsOf(const std::vector<int>& positions) {
    std::array<int, coreRunCapacity> out{};
    const int n = continuationPositions(positions, out);
    return {out.begin(), out.begin() + n};
}

TEST(CorePairsByPosition, PairsAndContinuationTriples) {
    // In SSPPOO the subjects are 0 and 1, the predicates 2 and 3, the objects 4 and 5. A pair
    // joins the facing ends of two runs, giving 1 with 2 and 3 with 4; the next word of the second
    // run then makes the triples {1, 2, 3} and {3, 4, 5}.
    const CoreCase cases[] = {
        {"SPO", {0, 1}, {1, 2}, {}, {}},
        {"SSPPOO", {1, 2}, {3, 4}, {CoreTriple{1, 2, 3}}, {CoreTriple{3, 4, 5}}},
        // No object: the last predicate word alone, no complete pair.
        {"SPPSPP", {0, 1, 3, 4}, {5}, {CoreTriple{0, 1, 2}, CoreTriple{3, 4, 5}}, {}},
        {"SAPPO", {0, 2}, {3, 4}, {CoreTriple{0, 2, 3}}, {}},  // the other word does not separate
        // Pair 0 does not continue; pair 1 does and takes the first continuation, 4.
        {"SPAPPSPP", {0, 1, 5, 6}, {7}, {std::nullopt, CoreTriple{5, 6, 4}}, {}},
        {"PSO", {0, 1}, {0, 2}, {}, {}},  // predicate first, then the subject
        {"PAPO", {0}, {2, 3}, {}, {}},
        {"", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        CorePairPositions out;
        presetTriples(out);
        pairCorePositionsSimple(levelOfWords(c.words).view(), out);
        expectCoreCase(out, c);
    }
}

TEST(CorePairsByPosition, ContinuationIsTheSecondWordOfEveryRun) {
    EXPECT_EQ(continuationsOf({2, 3}), (std::vector<int>{3}));
    EXPECT_EQ(continuationsOf({4, 5}), (std::vector<int>{5}));
    EXPECT_EQ(continuationsOf({1, 2, 4, 5}), (std::vector<int>{2, 5}));
    // The runs are 1, then 3 4, then 7 8 9. A run of one has no second word and a third word adds
    // nothing, which leaves 4 and 8.
    EXPECT_EQ(continuationsOf({1, 3, 4, 7, 8, 9}), (std::vector<int>{4, 8}));
    EXPECT_EQ(continuationsOf({1, 3}), (std::vector<int>{}));
}

TEST(CorePairsByPosition, ASecondLevelOverwritesOnlyWhatItWrites) {
    CorePairPositions out;
    presetTriples(out);
    pairCorePositionsCompound(levelOfWords("SSPPOO").view(), out);
    pairCorePositionsCompound(levelOfWords("SPO").view(), out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), (std::vector<int>{0, 1}));
    // SPO has no continuation and writes no triple, so a reader cannot tell from the triple alone
    // which level it came from.
    EXPECT_EQ(out.of(CoreKind::subjPred).triples[0], (CoreTriple{1, 2, 3})) << "the first level's triple survives";
    EXPECT_EQ(out.of(CoreKind::predObj).triples[0], (CoreTriple{3, 4, 5}));
}

TEST(CorePairsByPosition, StalePositionsPastACountChangeNothing) {
    const std::vector<int> subjects{0, 7, 8}, predicates{1, 2, 3, 9}, objects{3, 4};
    LevelLists level;
    level.byComponent[0] = firstEntries(subjects, 1);
    // Only the 1 counts. Read further, 2 would continue the predicate run and yield the triple {0,
    // 1, 2}, just as the objects 3 and 4 would bring in a second kind of pair.
    level.byComponent[1] = firstEntries(predicates, 1);
    level.byComponent[2] = firstEntries(objects, 0);
    CorePairPositions stale, clean;
    presetTriples(stale);
    presetTriples(clean);
    pairCorePositionsSimple(level, stale);
    pairCorePositionsSimple(levelOfWords("SP").view(), clean);
    for (std::size_t k = 0; k < coreKindCount; ++k) {
        EXPECT_EQ(entries(stale.kinds[k].pairs), entries(clean.kinds[k].pairs));
        EXPECT_EQ(stale.kinds[k].triples, clean.kinds[k].triples);
    }
}

struct MarkedLevel {
    std::vector<int> subject, predicate, object;
    CoreCounts counts;
    CoreMarkRows rows() const { return {subject, predicate, object}; }
};

// The main clause's rows: 1, 2 and 3 where the word is a subject, predicate or object.
MarkedLevel mainMarks(std::string_view words) {
    MarkedLevel level{marksOfWords(words, 'S', 1), marksOfWords(words, 'P', 2), marksOfWords(words, 'O', 3), {}};
    for (const char c : words) {
        level.counts.subject += c == 'S';
        level.counts.predicate += c == 'P';
        level.counts.object += c == 'O';
    }
    return level;
}

TEST(CorePairsByMarks, PairsAndTriplesInSequenceRanks) {
    // Ranks start at 0 in each sequence. SPAPO becomes S P P and P P O, so the first pair is 0
    // with 1, its triple adds 2, and the second pair is 1 with 2. PSO gives P S, where the subject
    // does not precede the predicate and no pair forms, although the position lists above do pair
    // it.
    const CoreCase cases[] = {
        {"SPO", {0, 1}, {0, 1}, {}, {}},
        {"SSPPOO", {1, 2}, {1, 2}, {CoreTriple{1, 2, 3}}, {CoreTriple{1, 2, 3}}},
        // The second predicate continues the pair though a word stands between them.
        {"SPAPO", {0, 1}, {1, 2}, {CoreTriple{0, 1, 2}}, {}},
        {"PSO", {}, {0, 1}, {}, {}},
        {"SPSP", {}, {}, {}, {}},
        {"SS", {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const MarkedLevel level = mainMarks(c.words);
        CorePairRanks out;
        presetTriples(out);
        pairCorePositionsMain(static_cast<int>(std::string_view(c.words).size()), level.counts, level.rows(), out);
        expectCoreCase(out, c);
    }
}

TEST(CorePairsByMarks, RankListsOfTheTwoSequences) {
    const MarkedLevel spo = mainMarks("SPO");
    CorePairRanks out;
    pairCorePositionsMain(3, spo.counts, spo.rows(), out);
    const CoreKindRanks& sp = out.of(CoreKind::subjPred);
    const CoreKindRanks& po = out.of(CoreKind::predObj);
    EXPECT_EQ(entries(sp.firstRanks), (std::vector<int>{0}));
    EXPECT_EQ(entries(sp.secondRanks), (std::vector<int>{1}));
    EXPECT_EQ(entries(po.firstRanks), (std::vector<int>{0}));
    EXPECT_EQ(entries(po.secondRanks), (std::vector<int>{1}));

    const MarkedLevel longer = mainMarks("SSPPOO");
    // The second call fills the same object, so the lists from SPO must give way to the longer
    // ones. In the sequence S S P P the first run ends at rank 1 and the next starts at 2.
    pairCorePositionsMain(6, longer.counts, longer.rows(), out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).firstEnds), (std::vector<int>{1}));
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).secondStarts), (std::vector<int>{2}));
    EXPECT_EQ(entries(out.of(CoreKind::predObj).firstRanks), (std::vector<int>{0, 1}));
    EXPECT_EQ(entries(out.of(CoreKind::predObj).secondRanks), (std::vector<int>{2, 3}));
}

// A level's slot texts, one word per letter of `words` in its component's next slot.
ClauseLevelTexts levelTexts(std::string_view words, const std::vector<const char*>& texts) {
    ClauseLevelTexts level;
    std::array<int, componentCount + 1> next{};
    for (std::size_t i = 0; i < words.size(); ++i) {
        // A letter other than S or P is taken as an object, so words may hold only S, P and O
        // here.
        const int c = words[i] == 'S' ? intake::Component::subject : words[i] == 'P' ? intake::Component::predicate
                                                                                    : intake::Component::object;
        const auto at = static_cast<std::size_t>(c);
        level.words[at][static_cast<std::size_t>(next[at])] = texts[i];
        // The counter moves on here and not a line earlier, because word and category must share a
        // slot.
        level.categories[at][static_cast<std::size_t>(next[at]++)] = std::string("c") + words[i];
    }
    return level;
}

TEST(CorePairsByMarks, PairWordsAreTheWordsTheRanksName) {
    struct Case {
        const char* words;
        std::vector<const char*> texts;
        CoreKind kind;
        const char* pairPhrase;
    };
    // SPPO has the predicate-object sequence P P O and the pair 1 with 2. Rank 1 is the second
    // predicate, 拿; rank 2 lies behind both predicates and so is the first object, 苹果.
    const Case cases[] = {
        // The last predicate of the run and the first object: 拿苹果, not 想苹果.
        {"SPPO", {"他", "想", "拿", "苹果"}, CoreKind::predObj, "拿苹果"},
        {"SPPOO", {"他", "想", "拿", "苹果", "梨子"}, CoreKind::predObj, "拿苹果"},
        // The last subject of the run and the first predicate.
        {"SSPO", {"你", "他", "想", "苹果"}, CoreKind::subjPred, "他想"},
        {"SSPPO", {"你", "他", "想", "拿", "苹果"}, CoreKind::subjPred, "他想"},
    };
    for (const Case& c : cases) {
        const MarkedLevel marks = mainMarks(c.words);
        CorePairRanks ranks;
        pairCorePositionsMain(static_cast<int>(std::string_view(c.words).size()), marks.counts, marks.rows(), ranks);
        const CheckSlots slots = coreSlots(levelTexts(c.words, c.texts), ranks, c.kind);
        EXPECT_EQ(slots[0].pairPhrase, c.pairPhrase) << c.words;
    }
    // The class phrase and the triple's phrase come from the same words.
    const MarkedLevel marks = mainMarks("SPPOO");
    CorePairRanks ranks;
    pairCorePositionsMain(5, marks.counts, marks.rows(), ranks);
    const CheckSlots slots = coreSlots(levelTexts("SPPOO", {"他", "想", "拿", "苹果", "梨子"}), ranks, CoreKind::predObj);
    EXPECT_EQ(slots[0].pairClassPhrase, "cPcO");
    EXPECT_EQ(slots[0].runPhrase, "拿苹果梨子");
}

TEST(CorePairsByMarks, AGroupReadsOnlyItsOwnMarker) {
    // jjc0 words at 0 and 1 (marker 9), jjc1 subject 2 and predicate 3 (marker 7), and the
    // other-word marks of both groups at 4.
    const std::vector<int> subject{9, 0, 7, 0, -8}, predicate{0, 9, 0, 7, 0}, object{0, 0, 0, 0, 8};
    CorePairRanks out;
    // Only the 7 marks count, so positions 2 and 3 become ranks 0 and 1; the counts {2, 2, 1}
    // cover the words of both groups.
    pairCorePositionsJjc1(5, {2, 2, 1}, {subject, predicate, object}, out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), (std::vector<int>{0, 1}));
    EXPECT_TRUE(entries(out.of(CoreKind::predObj).pairs).empty());

    pairCorePositionsJjc0(5, {2, 2, 1}, {subject, predicate, object}, out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), (std::vector<int>{0, 1}));
    pairCorePositionsJjc2(5, {2, 2, 1}, {subject, predicate, object}, out);
    // The output still held jjc0's pair, so an empty list shows that the call cleared it.
    EXPECT_TRUE(entries(out.of(CoreKind::subjPred).pairs).empty()) << "no word of jjc2";
    EXPECT_TRUE(entries(out.of(CoreKind::predObj).pairs).empty()) << "object 8 alone makes no pair";
}

TEST(CorePairsByMarks, ASecondLevelOverwritesOnlyWhatItWrites) {
    const MarkedLevel first = mainMarks("SSPPOO");
    const MarkedLevel second = mainMarks("SPO");
    CorePairRanks out;
    presetTriples(out);
    pairCorePositionsMain(6, first.counts, first.rows(), out);
    pairCorePositionsMain(3, second.counts, second.rows(), out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), (std::vector<int>{0, 1}));
    EXPECT_EQ(out.of(CoreKind::subjPred).triples[0], (CoreTriple{1, 2, 3}));

    const MarkedLevel none = mainMarks("PSO");
    // PSO gives the sequence P S and no pair; the pair list is emptied all the same, unlike the
    // triple checked above.
    pairCorePositionsMain(3, none.counts, none.rows(), out);
    EXPECT_TRUE(entries(out.of(CoreKind::subjPred).pairs).empty()) << "no pair: the earlier pair is not offered";
}

TEST(CorePairsByMarks, StaleMarksPastThePositionCountChangeNothing) {
    MarkedLevel level = mainMarks("SPOSPO");
    // The rows still hold six positions. Read to the end they would give S P S P, which has no
    // pair, so the pair 0 with 1 proves that reading stopped after three positions.
    level.counts = {1, 1, 1};
    CorePairRanks out;
    pairCorePositionsMain(3, level.counts, level.rows(), out);
    EXPECT_EQ(entries(out.of(CoreKind::subjPred).pairs), (std::vector<int>{0, 1}));
    EXPECT_EQ(entries(out.of(CoreKind::predObj).secondRanks), (std::vector<int>{1}));
}

}  // namespace
}  // namespace quor::analysis
