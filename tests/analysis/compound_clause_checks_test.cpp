/*
 * Runs the compound-sentence step on tagged sentences and looks for its effects in the log, the
 * verdict counters and the subject and object counts kept for the counting answers. Each sentence
 * is classified into a test world first, and the step then works on that world. The tests follow
 * single clauses: their tags, their counter entries, and what happens when a clause is empty or
 * the sentence is not split.
 */
#include "analysis/compound_clause_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "analysis/collocation_check.h"
#include "analysis/compound_sentence_step.h"
#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::classifyTokens;
using quor::testing::TestWorld;

// The log of the compound-sentence step of one sentence.
std::string stepLog(TestWorld& t, const std::string& tagged, int tokens, bool first = true) {
    // The token count includes punctuation marks: 一元钱，一元钱 makes 5.
    classifyTokens(t.world, tagged, tokens);
    t.world.intake.book.firstSentence = first;
    // Taken after classification, so that only the step's own text is returned.
    const std::size_t before = t.log().size();
    runCompoundSentenceStep(t.world);
    return t.log().substr(before);
}

bool holds(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

TEST(CompoundClauseChecks, TaggedPhrasesNameTheirClause) {
    // 一元钱，一元钱: the same proper attributive-object phrase in clauses 1 and 2.
    TestWorld t;
    const std::string log = stepLog(t, "一元_ss14000010mq$钱_ss13000010n$，_ss00000000w$一元_ss14000020mq$钱_ss13000020n$", 5);
    EXPECT_EQ(t.world.followUp.oneYuanPhraseFlag, 1) << "clause 1's phrase keys 一元钱f300";
    EXPECT_TRUE(holds(log, "--------定语-宾语 的搭配判断：一元钱---定语宾语--搭配正确。-----wfj0----0--------"));
    // The notice shows that clause 2's key, 一元钱fa300, has no follow-up, though phrase and verdict
    // are the same as in clause 1.
    EXPECT_TRUE(holds(log, "----------定语-宾语 的搭配判断：no function0:一元钱fa300\n一元钱---定语宾语--搭配正确。"));
}

TEST(CompoundClauseChecks, ImproperVerdictsCountInTheClausesRowAndEntry) {
    // 拿苹果，拿橘子拿橘子: clause 2 judges two improper predicate-object pairs.
    TestWorld t;
    const std::string log = stepLog(t,
                                    "拿_ss12000010v$苹果_ss13000010n$，_ss00000000w$拿_ss12000020v$橘子_ss13000020n$"
                                    "拿_ss12000020v$橘子_ss13000020n$",
                                    7);
    const auto& counters = t.world.sentence.counters;
    // Clause 2 counts in row 5 of the per-check counters but in entry 6 of the sentence counters.
    // Entry 5 is checked for 0 so that a mix-up of the two shows.
    EXPECT_EQ(counters.checkImproperCounts[5][static_cast<std::size_t>(CheckKind::predObj)], 2);
    EXPECT_EQ(counters.improperCollocationCount[6], 2);
    EXPECT_EQ(counters.improperCollocationCount[5], 0);
    EXPECT_TRUE(holds(log, "--谓语--宾语 搭配判断：拿橘子-00--谓语宾语--搭配不当。拿橘子--2-谓语宾语--搭配不当。-----wfj1-----2---"));
}

TEST(CompoundClauseChecks, AClauseWithoutWordsIsSkippedAndTheLaterOnesGoOn) {
    // Words in clauses 1 and 3: clause 2 prints only its heading; the gap leaves no spans,
    // so clause 3 runs its checks without verdicts.
    TestWorld t;
    const std::string log = stepLog(t,
                                    "拿_ss12000010v$苹果_ss13000010n$，_ss00000000w$拿_ss12000030v$苹果_ss13000030n$"
                                    "。_ss00000000w$",
                                    6, false);
    EXPECT_TRUE(holds(log, "-----复句第2分句---jjc1--open：---jjc2[]--分析第3分句"));
    EXPECT_FALSE(holds(log, "分析第2分句"));
    // 拿苹果 stands in clauses 1 and 3, so its absence means that neither printed a verdict on it.
    EXPECT_FALSE(holds(log, "拿苹果"));
    EXPECT_FALSE(holds(log, "jjc3[]---"));
    // The wfj number is one less than the clause's, as wfj0 and wfj1 show above. Clause 3's checks
    // therefore did run, to a total of 0.
    EXPECT_TRUE(holds(log, "----wfj2------0------"));
}

TEST(CompoundClauseChecks, ClauseOnesSubjectAndObjectCountsReachTheCountingAnswers) {
    struct Case {
        const char* tagged;
        int tokens;
        int subjects, objects;
    };
    const Case cases[] = {
        // 一个苹果是一元钱，六元钱买几苹果？: one subject and one object word in clause 1.
        {"一个_ss14000410mq$苹果_ss11000410n$是_ss12000410vshi$一元_ss14000410mq$钱_ss13000410n$，_ss00000000w$"
         "六元_ss14000520mq$钱_ss11000520n$买_ss12000520v$几_ss14000520ry$苹果_ss13000520n$？_ss00000500w$",
         12, 1, 1},
        // 苹果梨子拿橘子，拿: two subjects and one object in clause 1.
        {"苹果_ss11000010n$梨子_ss11000010n$拿_ss12000010v$橘子_ss13000010n$，_ss00000000w$拿_ss12000020v$", 6, 2, 1},
    };
    for (const Case& c : cases) {
        // A fresh world keeps one case's counts from passing for the next one's.
        TestWorld t;
        stepLog(t, c.tagged, c.tokens);
        const auto& counting = t.world.scene.nature.counting;
        // In the first case 苹果 and 钱 count, but their modifiers 一个 and 一元 do not, nor do the words
        // of clause 2.
        EXPECT_EQ(counting.clause1SubjectCount, c.subjects) << c.tagged;
        EXPECT_EQ(counting.clause1ObjectCount, c.objects) << c.tagged;
    }
}

TEST(CompoundClauseChecks, ASentenceThatIsNotSplitKeepsTheLastClauseOneCounts) {
    TestWorld t;
    // 3 and 4 are more than a recount of 我拿苹果 could give, so an overwrite would show.
    t.world.scene.nature.counting.clause1SubjectCount = 3;
    t.world.scene.nature.counting.clause1ObjectCount = 4;
    stepLog(t, "我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$", 3);
    EXPECT_EQ(t.world.scene.nature.counting.clause1SubjectCount, 3);
    EXPECT_EQ(t.world.scene.nature.counting.clause1ObjectCount, 4);
}

}  // namespace
}  // namespace quor::analysis
