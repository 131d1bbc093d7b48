// The longest words the input allows, through every builder: every phrase is kept whole,
// however far it outgrows the buffers the texts once had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/complement_phrases.h"
#include "analysis/core_pair_phrases.h"
#include "analysis/level_checks.h"
#include "analysis/pair_words.h"
#include "analysis/run_phrases.h"
#include "analysis/slot_distribution.h"
#include "library_format/token_grammar.h"
#include "phrase_test_slots.h"

namespace quor::analysis {
namespace {

using testing::TestSlots;

// A key is the word, "_ss", eight sense digits and a tag of at least one letter.
constexpr std::size_t longestWord = library_format::tokenByteLimit - 3 - 8 - 1;
constexpr std::size_t longestCategory = phraseTextBytes - 1;

// Nine two-byte characters and a distinguishing letter: 19 bytes.
std::string longText(std::size_t bytes, char mark) {
    // For 19 bytes the filler stops at 18, because 18 + 2 is no longer below 19, and a single mark
    // fills the last byte.
    std::string text;
    while (text.size() + 2 < bytes) text += "拿";
    while (text.size() < bytes) text += mark;
    return text;
}

// Position, word and category of a slot share the index k. The letter moves on with k, 'a' to 'h'
// or 'A' to 'H' over eight slots, so a word from the wrong slot or side has a different last byte.
TestSlots longSlots(std::vector<int> positions, char mark) {
    TestSlots slots{std::move(positions), {}, {}};
    for (std::size_t k = 0; k < slotCount; ++k) {
        slots.words[k] = longText(longestWord, static_cast<char>(mark + k));
        slots.categories[k] = longText(longestCategory, static_cast<char>(mark + k));
    }
    return slots;
}

// Modifiers and heads alternate (every pair slot matches), or stand in two blocks (one
// run of eight modifiers before eight heads).
const TestSlots alternatingFirst = longSlots({0, 2, 4, 6, 8, 10, 12, 14}, 'a');
const TestSlots alternatingSecond = longSlots({1, 3, 5, 7, 9, 11, 13, 15}, 'A');
const TestSlots blockFirst = longSlots({0, 1, 2, 3, 4, 5, 6, 7}, 'a');
const TestSlots blockSecond = longSlots({8, 9, 10, 11, 12, 13, 14, 15}, 'A');
// Read two by two, the alternating slots give a modifier at entry 2m and its head at 2m + 1. Read
// as a run, the block slots give modifiers 0 to 7 and the closing head at 8.
const std::vector<int> allPositions{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

TEST(LongWords, LongestInputWordIsNineteenBytes) {
    // The other expectations are multiples of longestWord and move with tokenByteLimit; this one
    // pins the number behind the worked sizes below.
    EXPECT_EQ(longText(longestWord, 'a').size(), 19u);
}

TEST(LongWords, EveryPairSlotBuilderKeepsWholeWordsAndTags) {
    std::vector<PairSlotBuilder> builders = {
        copyPairWords,               buildPairSlotsAttrObj,      buildPairSlotsAttrSubj,     buildPairSlotsAdvPred,
        buildPairSlotsPredCompl,     buildPairSlotsAttrObjJjc0,  buildPairSlotsAttrSubjJjc0, buildPairSlotsAdvPredJjc0,
        buildPairSlotsPredComplJjc0, buildPairSlotsAttrObjJjc1,  buildPairSlotsAttrSubjJjc1, buildPairSlotsAdvPredJjc1,
        buildPairSlotsPredComplJjc1, buildPairSlotsAttrObjJjc2,  buildPairSlotsAttrSubjJjc2, buildPairSlotsAdvPredJjc2,
        buildPairSlotsPredComplJjc2};
    for (const ModifierCheck& check : compoundModifierChecks(6)) builders.push_back(check.taggedPairs);
    std::vector<PairSlots> outs;
    for (const PairSlotBuilder& build : builders)
        outs.push_back(build(allPositions, alternatingFirst.source(), alternatingSecond.source()));
    for (const PairSlots& out : outs) {
        for (int m = 0; m < pairSlotCount; ++m) {
            const std::string joined = out.joinedWords(m);
            // copyPairWords adds no tag and gives 38 bytes, the lower bound. A seven-byte tag such
            // as d_3_0_0 gives 45, the upper one, whether it stands before the predicate or behind
            // the head.
            EXPECT_GE(joined.size(), 2 * longestWord);
            EXPECT_LE(joined.size(), 2 * longestWord + 7);
            // Tags go into the words only, so this length is exact for every builder.
            EXPECT_EQ(out.joinedCategories(m).size(), 2 * longestCategory);
        }
    }
    // A third-group tag behind a 19-byte head: 26 bytes, whole.
    EXPECT_EQ(buildPairSlotsAttrObjJjc2(allPositions, alternatingFirst.source(), alternatingSecond.source()).words[1],
              alternatingSecond.words[0] + "d_3_0_0");
}

TEST(LongWords, EveryRunWalkKeepsWholePhrases) {
    std::vector<RunBuilder> builders = {
        buildRunPhrases,                    buildComplementPhrases,             buildTaggedRunPhrasesAttrSubj,
        buildTaggedRunPhrasesAttrObj,       buildTaggedRunPhrasesAdvPred,       buildTaggedRunPhrasesPredCompl,
        buildTaggedRunPhrasesAttrSubjJjc0,  buildTaggedRunPhrasesAttrObjJjc0,   buildTaggedRunPhrasesAdvPredJjc0,
        buildTaggedRunPhrasesPredComplJjc0, buildTaggedRunPhrasesAttrSubjJjc1,  buildTaggedRunPhrasesAttrObjJjc1,
        buildTaggedRunPhrasesAdvPredJjc1,   buildTaggedRunPhrasesPredComplJjc1, buildTaggedRunPhrasesAttrSubjJjc2,
        buildTaggedRunPhrasesAttrObjJjc2,   buildTaggedRunPhrasesAdvPredJjc2,   buildTaggedRunPhrasesPredComplJjc2};
    for (const ModifierCheck& check : compoundModifierChecks(6)) builders.push_back(check.taggedRuns);
    const int count = 100;
    std::vector<RunPhrases> outs;
    for (const TestSlots* first : {&alternatingFirst, &blockFirst}) {
        // Both sides must come from the same arrangement: alternatingFirst with blockSecond would
        // put position 8 on both sides at once.
        const TestSlots& second = first == &blockFirst ? blockSecond : alternatingSecond;
        for (const RunBuilder& build : builders) outs.push_back(build(count, allPositions, first->source(), second.source()));
    }
    // All eight phrase slots need a class phrase, also in the block arrangement, where heads 9 to
    // 15 follow another head instead of a modifier.
    for (const RunPhrases& out : outs)
        for (int k = 0; k < slotCount; ++k) EXPECT_FALSE(out.classPhrases[static_cast<std::size_t>(k)].empty());
    // The run of eight modifiers closed by the first head: nine words and the tag.
    const RunPhrases block =
        buildTaggedRunPhrasesAttrObjJjc2(count, allPositions, blockFirst.source(), blockSecond.source());
    // 9 * 19 + 7 is 178 bytes: modifiers 0 to 7, the head at 8 and one tag for the whole run, not
    // one per word.
    EXPECT_EQ(block.phrases[0].size(), 9 * longestWord + 7);
    EXPECT_EQ(block.classPhrases[0].size(), 9 * longestCategory);
    const RunPhrases complements =
        buildComplementPhrases(count, allPositions, blockFirst.source(), blockSecond.source());
    // Complement phrases carry no tag, so the same nine words come to 171 bytes.
    EXPECT_EQ(complements.phrases[0].size(), 9 * longestWord);
}

TEST(LongWords, SlotDistributionAndCorePairsKeepWholeTexts) {
    const SlotTexts spread = distributeSlots(std::vector<int>{0, 3, 7}, alternatingFirst.words);
    // Entry 2 of the list is 7, so the last of the eight words must land in slot 2, whole.
    EXPECT_EQ(spread[2], alternatingFirst.words[7]);
    // Every record has one even and two odd positions, for instance 2, 3 and 5, so one word comes
    // from alternatingFirst and two from alternatingSecond: 57 bytes with no separator or tag.
    const std::array<CoreTriple, pairSlotCount> records{{{2, 3, 5}, {4, 5, 7}, {6, 7, 9}, {8, 9, 11}}};
    for (const CorePairPhrases& out :
         {buildCorePairPhrases(records, alternatingFirst.source(), alternatingSecond.source()),
          buildCorePairPhrasesInClause(records, alternatingFirst.source(), alternatingSecond.source())}) {
        for (int k = 0; k < pairSlotCount; ++k) {
            EXPECT_EQ(out.phrases[static_cast<std::size_t>(k)].size(), 3 * longestWord);
            EXPECT_EQ(out.classPhrases[static_cast<std::size_t>(k)].size(), 3 * longestCategory);
        }
    }
}

}  // namespace
}  // namespace quor::analysis
