/*
 * Checks how tagged text is cut into tokens and how each token's eight sense digits end up in the
 * sentence's values and component lists. Text and word counts are indexed first, then each token
 * is cut, recorded and stepped past, in that order. The cutter leaves its result in the intake
 * state's current token, which the component bookkeeping reads, so recording before cutting would
 * count the previous token again.
 */
#include "intake/token_cutting.h"

#include <gtest/gtest.h>

#include "intake/input_files.h"
#include "support/test_world.h"

namespace quor::intake {
namespace {

// The intake state indexed from a tagged text, as the handshake leaves it, and the
// sentence its tokens write.
struct Cutting {
    IntakeState in;
    SentenceState sentence;
};

Cutting indexed(const std::string& tagged, const std::string& counts) {
    Cutting s;
    s.in.text.taggedText = tagged;
    s.in.text.sentenceParamsText = counts;
    platform::Console quiet(platform::ConsoleMode::record);
    parseSentenceWordCounts(s.in.text, quiet);
    indexTaggedText(s.in.text);
    // Needs the counts parsed above. The index is zero-based, so "2,3," gives 1: tokens 0 and 1
    // form the first sentence.
    s.in.book.sentenceLastToken = s.in.text.sentenceWordCounts[0] - 1;
    return s;
}

// Cuts and positions the next `n` tokens.
void cut(Cutting& s, int n) {
    for (int i = 0; i < n; ++i) {
        cutToken(s.in, s.sentence.values);
        recordComponents(s.in.current, s.sentence.components);
        // Neither call above moves the index; without this step the same token would be cut again.
        ++s.in.book.tokenIndex;
    }
}

TEST(TokenCutting, ATokenFallsIntoItsParts) {
    Cutting s = indexed("走_ss00200001v$", "1,");
    cutToken(s.in, s.sentence.values);
    EXPECT_EQ(s.in.current.token, "走_ss00200001v");
    EXPECT_EQ(s.in.current.word, "走");
    EXPECT_EQ(s.in.current.tag, "v");
    EXPECT_EQ(s.in.current.tagLetter, "v");
    EXPECT_EQ(s.in.current.annotation, "_ss00200001v");
    EXPECT_EQ(s.in.current.digits, (std::array<int, 8>{0, 0, 2, 0, 0, 0, 0, 1}));
}

TEST(TokenCutting, PerSentenceValuesKeepTheLastNonZeroDigit) {
    struct Case { const char* text; int tokens; int dialogueMode, sentenceType, clauseKind; };
    const Case cases[] = {
        {"我_ss00101400rr$走_ss00200000v$", 2, 1, 4, 0},
        {"走_ss00200000v$我_ss00100400rr$", 2, 0, 4, 0},
        {"苹果_ss20100000n$吃_ss00200000v$", 2, 0, 0, 2},  // a one-word sentence mark stays
        {"他_ss11000500rr$走_ss02000600v$", 2, 0, 6, 1},
    };
    // Zeros never overwrite. In the last case the sixth digit is 5, then 6, so the type ends as 6;
    // in the first, 走 carries 0 there and the 4 from 我 stays.
    for (const auto& c : cases) {
        Cutting s = indexed(c.text, "2,");
        cut(s, c.tokens);
        EXPECT_EQ(s.sentence.values.dialogueMode, c.dialogueMode) << c.text;
        EXPECT_EQ(s.sentence.values.sentenceType, c.sentenceType) << c.text;
        EXPECT_EQ(s.sentence.values.sentenceClauseKind, c.clauseKind) << c.text;
    }
}

TEST(TokenCutting, ASecondSentenceStartsWhereTheFirstEnded) {
    Cutting s = indexed("a_ss00100000rr$b_ss00200000v$c_ss00100000rr$d_ss00200000v$e_ss00000000w$", "2,3,");
    cut(s, 2);
    // Index of the second token's closing $: the first token fills 0 to 13 with its $ at 14, the
    // second 15 to 27.
    EXPECT_EQ(s.in.text.tokenEndPositions.at(1), 28);
    cut(s, 1);
    EXPECT_EQ(s.in.current.word, "c");
    EXPECT_EQ(s.in.text.tokenEndPositions.at(1), -1);  // the finished token's end is gone
    EXPECT_EQ(s.in.text.tokenEndPositionsCopy[1], 28);
}

TEST(ComponentBookkeeping, PositionsAndListsFollowTheSenseDigits) {
    Cutting s = indexed("我_ss00100000rr$。_ss00000000w$走_ss00200000v$她_ss00310600rr$苹果_ss20100000n$", "5,");
    cut(s, 5);
    const auto& c = s.sentence.components;
    EXPECT_EQ(c.positionCount, 4);  // the one-word token gets no position, punctuation does
    EXPECT_EQ(c.mainComponentAt[0], 1);
    EXPECT_EQ(c.mainComponentAt[1], 0);
    EXPECT_EQ(c.mainComponentAt[2], 2);
    EXPECT_EQ(c.mainComponentAt[3], 0);
    // 她 has 3 as third digit, so its fourth digit, 1, is recorded as a nested component and the
    // main slot stays 0.
    EXPECT_EQ(c.mainNestedComponentAt[3], 1);
    EXPECT_EQ(c.lists[0].count, 1);
    EXPECT_EQ(c.lists[1].positions[0], 2);
    EXPECT_EQ(c.lists[6].count, 1);
    EXPECT_EQ(c.lists[6].positions[0], 3);
    EXPECT_EQ(c.mainWordCount, 2);
    EXPECT_EQ(c.mainNestedWordCount, 1);
}

TEST(ComponentBookkeeping, CompoundWordsCountPerClause) {
    Cutting s = indexed("他_ss11000020rr$走_ss12000020v$，_ss10000020w$", "3,");
    cut(s, 3);
    const auto& c = s.sentence.components;
    // The comma counts towards the clause's size but not towards its words, hence 3 here and 2
    // below. Clause 2 is stored at index 1.
    EXPECT_EQ(c.clauseSizes[1], 3);
    EXPECT_EQ(c.lists[0].positions[0], 0);
    EXPECT_EQ(c.clauseComponentAt[1], 2);
    EXPECT_EQ(c.clauseWordCount, 2);
    EXPECT_EQ(c.positionCount, 3);
}

TEST(ComponentBookkeeping, FullListsAndPositionsDropWhatDoesNotFit) {
    Cutting s;
    s.in.current.digits = {0, 0, 1, 0, 0, 0, 0, 0};
    // The same token is recorded again and again without cutting. 150 must stay above both
    // capacities, or nothing would overflow.
    for (int i = 0; i < 150; ++i) recordComponents(s.in.current, s.sentence.components);
    EXPECT_EQ(s.sentence.components.positionCount, maxPositions);
    EXPECT_EQ(s.sentence.components.lists[0].count, positionListCapacity);
    EXPECT_EQ(s.sentence.components.lists[0].positions[positionListCapacity - 1], positionListCapacity - 1);
}

}  // namespace
}  // namespace quor::intake
