/*
 * Runs the main routine on input staged in a test world and checks the log, the signal file and
 * the state left behind, so that the step from one sentence to the next is pinned down. Tests of a
 * whole run stage the text, the counts and the signal first, then call runMainRoutine. One test
 * calls advanceSentence directly on state filled by hand, and the last enters the final message
 * loop alone.
 */
#include "driver/sentence_loop.h"

#include <gtest/gtest.h>

#include "driver/main_routine.h"
#include "intake/input_files.h"
#include "support/test_world.h"

namespace quor {
namespace {

using quor::testing::TestWorld;

// Call it before runMainRoutine. The counts hold one number per sentence, each closed by a comma,
// and add up to the tokens in the text unless a refusal is wanted.
void stageInput(TestWorld& t, const std::string& tagged, const std::string& counts) {
    t.os.files.write(intake::taggedTextFileName, tagged, platform::OpenMode::createTruncate);
    t.os.files.write(intake::paramsFileName, counts, platform::OpenMode::createTruncate);
    t.os.files.write(intake::signalFileName, "2", platform::OpenMode::createTruncate);
}

// Words of no component under tags that reach no sense table: the log shows only the loop
// and the embedded-clause banner that every sentence prints.
const std::string gateBanner = "-----open--从附句语法搭配--open------";
// Six tokens, each closed by "$"; with the counts 2, 3 and 1 the sentences are a b, c d e, and f.
const std::string threeSentences = "a_ss00000000adj$b_ss00000000adj$c_ss00000000adj$d_ss00000000adj$e_ss00000000URL$f_ss00000000URL$";

TEST(SentenceLoop, EverySentenceIsAnalysedOnceAndClosedByItsBanner) {
    TestWorld t;
    stageInput(t, threeSentences, "2,3,1,");
    EXPECT_EQ(runMainRoutine(t.world), 0);
    // The log is compared whole, so a sentence skipped or analysed twice fails. Its head repeats
    // the counts 2, 3, 1, their number 3 and the text; then each sentence adds the gate banner and
    // its own closing line, numbered 0, 1 and 2.
    EXPECT_EQ(t.log(),
              "----------p001-----------2---3---1-------n036------3-------str000-------" + threeSentences + gateBanner +
                  "=======i036==0000===========0==============" + gateBanner +
                  "====i036==xxx====1========255NNNNNNN--------结束-------dNNNNNNNNNNNN" + gateBanner +
                  "====i036==xxx====2========355NNNNNNN--------结束-------dNNNNNNNNNNNN");
    // Both indexes end one past the last item: 2 + 3 + 1 = 6 tokens and 3 sentences.
    EXPECT_EQ(t.world.intake.book.tokenIndex, 6);
    EXPECT_EQ(t.world.intake.book.sentenceIndex, 3);
    // The run replaces the staged "2" with "0". Reading up to ten bytes lets anything left after
    // the "0" fail the comparison.
    EXPECT_EQ(t.os.files.readUpTo(intake::signalFileName, 10).value(), "0");
}

TEST(SentenceLoop, AOneSentenceTextIsAnalysedExactlyOnce) {
    TestWorld t;
    stageInput(t, "a_ss00000000adj$b_ss00000000adj$", "2,");
    EXPECT_EQ(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.log(), "----------p001-----------2-------n036------1-------str000-------a_ss00000000adj$b_ss00000000adj$" +
                           gateBanner + "=======i036==0000===========0==============");
}

TEST(SentenceLoop, NothingASentenceWritesSurvivesTheAdvanceButWhatIsCarriedOnPurpose) {
    // A proper sentence, an improper one and one with an embedded object clause.
    TestWorld t;
    stageInput(t,
               "我_ss00100400rr$拿_ss00200400v$一个_ss00400000mq$苹果_ss00300400n$。_ss00000400w$"
               "苹果_ss00100400n$拿_ss00200400v$他_ss00300400rr$。_ss00000400w$"
               "我_ss00100400rr$知道_ss00200400v$他_ss00310400rr$吃_ss00320400v$苹果_ss00330400n$。_ss00000400w$",
               "5,4,6,");
    ASSERT_EQ(runMainRoutine(t.world), 0);
    ASSERT_NE(t.log().find("-----open--从附句语法搭配--open------"), std::string::npos);

    // A copy, so blanking the carried fields below leaves the world itself untouched.
    SentenceState left = t.world.sentence;
    // Carried on purpose, until overwritten: the annotations, second token copies and tag
    // rows of the word slots, and the list entries past their counts.
    bool carried = false;
    for (auto& component : left.slots.components) {
        for (auto& slot : component.slots) {
            carried = carried || !slot.annotation.empty();
            slot.annotation.clear();
        }
        component.secondTokens = {};
        component.tags = {};
        component.tagLetters = {};
    }
    // Only the positions are blanked; the counts stay as the run left them.
    for (auto& list : left.components.lists) list.positions = {};
    EXPECT_TRUE(carried) << "the sentences left annotations behind";

    const SentenceState fresh;
    EXPECT_TRUE(left.values == fresh.values);
    EXPECT_TRUE(left.components == fresh.components);
    EXPECT_TRUE(left.slots == fresh.slots);
    EXPECT_TRUE(left.counters == fresh.counters);
    EXPECT_TRUE(left.embedded == fresh.embedded);
}

TEST(SentenceLoop, TheAdvanceClearsThePositionsOfTheSentence) {
    TestWorld t;
    auto& c = t.world.sentence.components;
    for (int p = 0; p < 5; ++p) {
        // Any value but zero serves here, since zero is what the advance must leave.
        c.mainComponentAt[p] = c.mainNestedComponentAt[p] = c.clauseComponentAt[p] = c.clauseNestedComponentAt[p] = 3;
    }
    c.positionCount = 5;
    c.lists[2].append(4);
    c.clauseSizes[0] = 2;
    t.world.sentence.values.sentenceType = 5;
    // The first sentence holds tokens 0 and 1, so its last token is 1; the second has three, which
    // puts its last token at 1 + 3 = 4.
    t.world.intake.text.sentenceWordCounts[0] = 2;
    t.world.intake.text.sentenceWordCounts[1] = 3;
    t.world.intake.book.sentenceLastToken = 1;
    advanceSentence(t.world);
    for (int p = 0; p < 5; ++p) {
        EXPECT_EQ(c.mainComponentAt[p] + c.mainNestedComponentAt[p] + c.clauseComponentAt[p] + c.clauseNestedComponentAt[p], 0);
    }
    EXPECT_EQ(c.positionCount, 0);
    EXPECT_EQ(c.lists[2].count, 0);
    EXPECT_EQ(c.clauseSizes[0], 0);
    EXPECT_EQ(t.world.sentence.values.sentenceType, 0);
    EXPECT_EQ(t.world.intake.book.sentenceLastToken, 4);
    EXPECT_EQ(t.world.intake.book.previousLastToken, 1);
}

TEST(SentenceLoop, MalformedInputEndsTheRunAfterTheAcknowledgement) {
    TestWorld t;
    // One token against a count of two: the run must fail before it logs even the counts, yet
    // still answer the signal.
    stageInput(t, "a_ss00100000rr$", "2,");
    EXPECT_NE(runMainRoutine(t.world), 0);
    EXPECT_EQ(t.log(), "");
    EXPECT_EQ(t.os.files.readUpTo(intake::signalFileName, 10).value(), "0");
}

TEST(SentenceLoop, WithoutADisplayTheFinalLoopEndsAtOnce) {
    TestWorld t;
    EXPECT_EQ(runFinalMessageLoop(t.world), 0);
}

}  // namespace
}  // namespace quor
