/*
 * Checks how recorded triples of positions are turned into phrases. The first position is looked
 * up among the subject slots, the second and third among the predicate slots, and the texts found
 * are joined without a gap, once from the words and once from their categories. A plain and an
 * in-clause function do this, and some tests run both on the same records. Several tests put text
 * behind the end of a slot list to show that it is not read.
 */
#include "analysis/core_pair_phrases.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::TestSlots;
using Records = std::array<CoreTriple, pairSlotCount>;
using Four = std::array<std::string, pairSlotCount>;

// 他 (2) 想 (3) 拿 (4).
const TestSlots subjectTa{{2}, {"他"}, {"人类"}};
const TestSlots predicatesXiangNa{{3, 4}, {"想", "拿"}, {"心理动词", "行为动词"}};

TEST(CorePairPhrases, RecordGivesTheThreeWordPhraseAndItsClassPhrase) {
    const Records records{{{2, 3, 4}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
    const CorePairPhrases out = buildCorePairPhrases(records, subjectTa.source(), predicatesXiangNa.source());
    EXPECT_EQ(out.phrases, (Four{"他想拿"}));
    EXPECT_EQ(out.classPhrases, (Four{"人类心理动词行为动词"}));
    // Ten characters of three bytes each in UTF-8 make 30 bytes; the phrase must not be cut to the
    // size of a slot text.
    EXPECT_GT(out.classPhrases[0].size(), pairSlotTextBytes - 1);  // kept whole
}

struct RecordCase {
    const char* shows;
    Records records;
    Four phrases;
};

// A position of 0 or below voids the whole record, while one that merely matches no slot drops
// only its own word: {-1, 3, 4} gives nothing, {1, 3, 4} still gives 想拿. The record sets the word
// order, so {2, 4, 3} reads 他拿想.
const RecordCase recordCases[] = {
    {"a record holding position 0 is empty", {{{0, 1, 2}, {}, {}, {}}}, {}},
    {"empty records leave their slots empty and stop nothing",
     {{{0, 0, 0}, {2, 3, 4}, {-1, 3, 4}, {2, 4, 3}}}, {"", "他想拿", "", "他拿想"}},
    {"a first position at no slot adds nothing, the other two still do", {{{1, 3, 4}, {}, {}, {}}}, {"想拿"}},
    {"equal second and third positions add the paired word twice", {{{2, 3, 3}, {}, {}, {}}}, {"他想想"}},
};

TEST(CorePairPhrases, RecordCases) {
    for (const RecordCase& c : recordCases) {
        const CorePairPhrases out = buildCorePairPhrases(c.records, subjectTa.source(), predicatesXiangNa.source());
        EXPECT_EQ(out.phrases, c.phrases) << c.shows;
        EXPECT_EQ(buildCorePairPhrasesInClause(c.records, subjectTa.source(), predicatesXiangNa.source()).phrases,
                  c.phrases)
            << c.shows;
    }
}

TEST(CorePairPhrases, OnlyUsableEntriesOfTheFirstEightAreSlots) {
    // The further word 拿 stands where no slot is: as a ninth word, behind the end marker,
    // or behind a value not above its predecessor (values left by earlier sentences).
    struct Case {
        const char* shows;
        TestSlots second;
        int further;
    };
    const Case cases[] = {
        {"ninth word", {{3, 5, 6, 7, 8, 9, 10, 11, 12}, {"想", "", "", "", "", "", "", ""}, {}}, 12},
        {"behind 200", {{3, 200, 7, 8, 9, 4}, {"想", "", "", "", "", "拿"}, {}}, 4},
        {"behind a drop", {{3, 1, 4}, {"想", "", "拿"}, {}}, 4},
    };
    for (const Case& c : cases) {
        // The second position, 3, is the first slot in every case and must still be found. In the
        // last two cases position 4 has the text 拿, so a lookup that ran on would give 他想拿.
        const Records records{{{2, 3, c.further}, {}, {}, {}}};
        EXPECT_EQ(buildCorePairPhrases(records, subjectTa.source(), c.second.source()).phrases[0], "他想") << c.shows;
        EXPECT_EQ(buildCorePairPhrasesInClause(records, subjectTa.source(), c.second.source()).phrases[0], "他想")
            << c.shows;
    }
}

TEST(CorePairPhrases, RanksOfTheEmbeddedClauseAnalysesWorkAsPositions) {
    // Ranks in the subject-predicate sequence S S P P: subjects 0 and 1, predicates 2 and 3.
    const TestSlots subjects{{0, 1}, {"我", "们"}, {"人类", "人类"}};
    const TestSlots predicates{{2, 3}, {"想", "走"}, {"心理动词", "行为动词"}};
    // Rank 1 is the second subject, so the phrase opens with 们 and not 我.
    const Records records{{{1, 2, 3}, {}, {}, {}}};
    const CorePairPhrases out = buildCorePairPhrasesInClause(records, subjects.source(), predicates.source());
    EXPECT_EQ(out.phrases[0], "们想走");
    EXPECT_EQ(out.classPhrases[0], "人类心理动词行为动词");
}

TEST(CorePairPhrases, IntakeListsPassTheirEntriesBelowTheirCount) {
    intake::PositionList predicates;
    predicates.append(3);
    predicates.append(4);
    predicates.positions[2] = 5;  // left by an earlier sentence
    const TestSlots texts{{}, {"想", "拿", "走"}, {"心理动词", "行为动词", "行为动词"}};
    const SlotSource second{positionsOf(predicates), texts.words, texts.categories};
    // Position 5 has the text 走 at its index, but the list's count is 2, so the first record ends
    // after 想.
    const Records records{{{2, 3, 5}, {2, 3, 4}, {}, {}}};
    const CorePairPhrases out = buildCorePairPhrases(records, subjectTa.source(), second);
    EXPECT_EQ(out.phrases, (Four{"他想", "他想拿"}));
    predicates.count = 99;  // a count past the capacity reads no further than the capacity
    EXPECT_EQ(positionsOf(predicates).size(), static_cast<std::size_t>(intake::positionListCapacity));
}

}  // namespace
}  // namespace quor::analysis
