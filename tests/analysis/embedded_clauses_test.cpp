/*
 * Checks the gate that finds the runs of nested words in a sentence and picks an analysis by their
 * number, then the split and the verdicts for a sentence with exactly one run. A test either
 * classifies a hand-tagged sentence or writes nested codes straight into the sentence's
 * components. It then calls analyseEmbeddedClauses, which fills sentence.embedded and itself
 * starts the analysis for one, two or three groups. splitOneGroup and analyseOneGroup then work on
 * the same World. Much of the checking is done on the text that these calls leave in the
 * TestWorld's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/collocation_check.h"
#include "analysis/embedded_clause_gate.h"
#include "analysis/group_analyses.h"
#include "analysis/one_group_split.h"
#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::classifyTokens;
using quor::testing::TestWorld;
using C = intake::Component;

// These texts are searched for byte for byte in the log, so their dashes, spaces and wording have
// to change together with the code that prints them.
const std::string gateBanner = "-----open--从附句语法搭配--open------";
const std::string tooManyGroups = "-语句中包含超过3个从附句将不作从附句标注。";
const std::string oneGroupBanner = "------主句中主语--谓语  搭配判断：";
// Printed by the one-group analysis alone.
const std::string oneGroupCoreEnd = "从附分句：主谓--谓宾搭配判断结负";
const std::string twoGroupJjc1Banner = " 从附附句(jjc1[])：主语--谓语  搭配判断：";
const std::string threeGroupsBanner = "---对包含3个从附附句的句子进行分析---open---";

// 我知道他吃苹果: the embedded clause 他吃苹果 is the object of 知道.
const std::string objectClause =
    "我_ss00100400rr$知道_ss00200400v$他_ss00310400rr$吃_ss00320400v$苹果_ss00330400n$。_ss00000400w$";
// 他吃苹果好: the embedded clause 他吃苹果 is the subject of 好.
const std::string subjectClause = "他_ss00110400rr$吃_ss00120400v$苹果_ss00130400n$好_ss00200400a$";
// 我已经知道他吃一个苹果: an adverbial in the main clause, an attributive in the object clause.
const std::string withModifiers =
    "我_ss00100400rr$已经_ss00500400d$知道_ss00200400v$他_ss00310400rr$吃_ss00320400v$"
    "一个_ss00340400mq$苹果_ss00330400n$。_ss00000400w$";

// Nested codes per position, as the token loop records them for words inside embedded
// clauses; every other position has none.
void recordNestedCodes(World& world, const std::vector<int>& codes) {
    // A code above 0 also enters its position in lists[5 + code]: code 1 goes to list 6, code 3 to
    // list 8. A 0 marks a main-clause position and enters no list.
    auto& c = world.sentence.components;
    for (std::size_t p = 0; p < codes.size(); ++p) {
        c.mainNestedComponentAt[p] = codes[p];
        if (codes[p] > 0) c.lists[static_cast<std::size_t>(5 + codes[p])].append(static_cast<int>(p));
    }
    // No token loop runs in these tests, so the length is set by hand. It counts the zeros too: 22
    // for a vector whose single code stands at position 20.
    c.positionCount = static_cast<int>(codes.size());
}

// The log written since `from` bytes were in it.
std::string logSince(const TestWorld& t, std::size_t from) { return t.log().substr(from); }

// Searches the log from its first byte and so cannot tell which call wrote the text; logSince
// serves where exactly one call's output matters.
bool printed(const TestWorld& t, const std::string& text) { return t.log().find(text) != std::string::npos; }

// The log size is taken after classification, so only what the gate adds is compared. Without a
// nested word no group analysis may print.
TEST(EmbeddedClauseGate, ASentenceWithoutNestedWordsPrintsOnlyTheBanner) {
    TestWorld t;
    classifyTokens(t.world, "我_ss00100400rr$拿_ss00200400v$苹果_ss00300400n$", 3);
    const std::size_t before = t.log().size();
    analyseEmbeddedClauses(t.world);
    EXPECT_EQ(logSince(t, before), gateBanner);
    EXPECT_EQ(t.world.sentence.embedded.embeddedGroupCount, 0);
}

// A run is recorded when a 0 follows it, so two clauses with no main-clause word between them make
// one run: {0, 1, 2, 3, 2, 0} gives one length of 4. The zero at the end of most cases is
// therefore needed to close the last run.
TEST(EmbeddedClauseGate, GroupsAreTheRunsOfNestedWordsEndedWithinTheFirstTwentyPositions) {
    struct Case {
        const char* what;
        std::vector<int> codes;
        std::vector<int> runLengths;
        int groups;
    };
    // Runs of one word at positions 1, 3, 5, 7, 9, 11 and 13. The group count stops at 6 together
    // with the recorded lengths, which is still enough for the message about too many groups.
    const std::vector<int> seven = {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0};
    // The run at 18 and 19 has no 0 after it within the twenty positions read, so it counts as no
    // group at all.
    std::vector<int> reaching19(20, 0);
    reaching19[18] = reaching19[19] = 2;
    std::vector<int> from20(22, 0);
    from20[20] = 1;
    const Case cases[] = {
        {"one object clause", {0, 0, 1, 2, 3, 0}, {3}, 1},
        {"two clauses with no word between", {0, 1, 2, 3, 2, 0}, {4}, 1},
        {"two groups", {1, 2, 0, 0, 2, 3, 0}, {2, 2}, 2},
        {"three groups", {1, 0, 2, 0, 3, 0}, {1, 1, 1}, 3},
        {"a clause still open at position 19", reaching19, {}, 0},
        {"a clause from position 20 on", from20, {}, 0},
        {"four groups", {1, 0, 1, 0, 1, 0, 1, 0}, {1, 1, 1, 1}, 4},
        {"seven runs, six recorded", seven, {1, 1, 1, 1, 1, 1}, 6},
    };
    for (const auto& c : cases) {
        TestWorld t;
        recordNestedCodes(t.world, c.codes);
        analyseEmbeddedClauses(t.world);
        const auto& e = t.world.sentence.embedded;
        std::vector<int> expected = c.runLengths;
        // Padding with zeros makes the comparison cover the unused entries too, which must stay 0.
        expected.resize(maxRunLengths, 0);
        EXPECT_EQ(std::vector<int>(e.runLengths.begin(), e.runLengths.end()), expected) << c.what;
        EXPECT_EQ(e.embeddedGroupCount, c.groups) << c.what;
        // The group count alone decides what follows: 1, 2 and 3 each print their own analysis and
        // no other, while 4 or more print just the message.
        EXPECT_EQ(t.log().find(tooManyGroups) != std::string::npos, c.groups > 3) << c.what;
        EXPECT_EQ(printed(t, oneGroupCoreEnd), c.groups == 1) << c.what;
        EXPECT_EQ(printed(t, twoGroupJjc1Banner), c.groups == 2) << c.what;
        EXPECT_EQ(printed(t, threeGroupsBanner), c.groups == 3) << c.what;
        EXPECT_EQ(t.log().rfind(gateBanner, 0), 0u) << c.what;  // nothing before it
    }
}

// The counts are of words, not of clauses. In withModifiers the nested 他, 吃, 一个 and 苹果 all count
// for object, giving 4. The attributive 一个 adds nothing to the attributive count, since the clause
// around it is an object, and 已经 belongs to the main clause.
TEST(EmbeddedClauseGate, RoleCountsAreTheWordsOfAClauseFillingTheRole) {
    struct Case {
        const char* what;
        std::string tagged;
        int tokens;
        std::array<int, 4> roles;  // adverbial, attributive, subject, object
    };
    const Case cases[] = {
        {"object clause of three words", objectClause, 6, {0, 0, 0, 3}},
        {"subject clause of three words", subjectClause, 4, {0, 0, 3, 0}},
        {"object clause of four words, an attributive inside", withModifiers, 8, {0, 0, 0, 4}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        classifyTokens(t.world, c.tagged, c.tokens);
        analyseEmbeddedClauses(t.world);
        EXPECT_EQ(t.world.sentence.embedded.embeddedRoleCounts, c.roles) << c.what;
        EXPECT_EQ(t.world.sentence.embedded.roleCountOf(C::object), c.roles[3]) << c.what;
        // The four counts have no entry for a predicate, so asking for it must give 0.
        EXPECT_EQ(t.world.sentence.embedded.roleCountOf(C::predicate), 0) << c.what;
    }
}

TEST(EmbeddedClauseGate, NothingOfAnEarlierSentenceRemains) {
    TestWorld t;
    classifyTokens(t.world, objectClause, 6);
    // Stale lengths in all six entries: the gate has to clear the five it does not fill, or a
    // shorter sentence would keep lengths of a longer one.
    t.world.sentence.embedded.runLengths = {5, 5, 5, 5, 5, 5};
    analyseEmbeddedClauses(t.world);
    EXPECT_EQ(t.world.sentence.embedded.runLengths, (std::array<int, maxRunLengths>{3, 0, 0, 0, 0, 0}));

    t.world.sentence.reset();  // as the advance to the next sentence does
    EXPECT_EQ(t.world.sentence.embedded.embeddedGroupCount, 0);
    EXPECT_EQ(t.world.sentence.embedded.runLengths, (std::array<int, maxRunLengths>{}));
    EXPECT_EQ(t.world.sentence.embedded.embeddedRoleCounts, (std::array<int, 4>{}));
}

// The texts of one component at one level, as far as they are filled.
std::vector<std::string> filled(const SlotTexts& texts) {
    std::vector<std::string> out;
    // Empty slots are skipped wherever they stand, so comparisons check words and their order but
    // not their slot numbers.
    for (const auto& text : texts)
        if (!text.empty()) out.push_back(text);
    return out;
}

using Words = std::vector<std::string>;

struct SplitCase {
    const char* what;
    const std::string* tagged;
    int tokens;
    int component;
    Words mainWords, groupWords, groupCategories;
};

// The words of the embedded clause go to the group alone, even where the clause as a whole fills a
// main-clause component. So the main object of objectClause and the main subject of subjectClause
// are empty, and each of these sentences keeps its own predicate in both halves.
TEST(OneGroupSplit, SetsOfTheMainClauseAndTheGroup) {
    const SplitCase cases[] = {
        // Only the object clause's own object; its subject from the nested-level slots.
        {"object clause: subject", &objectClause, 6, C::subject, {"我"}, {"他"}, {"人类"}},
        {"object clause: predicate", &objectClause, 6, C::predicate, {"知道"}, {"吃"}, {"行为动词"}},
        {"object clause: object", &objectClause, 6, C::object, {}, {"苹果"}, {"水果类"}},
        // The subject clause's subject from the clause-level slots, its object nested.
        {"subject clause: subject", &subjectClause, 4, C::subject, {}, {"他"}, {"人类"}},
        {"subject clause: predicate", &subjectClause, 4, C::predicate, {"好"}, {"吃"}, {"行为动词"}},
        {"subject clause: object", &subjectClause, 4, C::object, {}, {"苹果"}, {"水果类"}},
        {"modifiers: adverbial", &withModifiers, 8, C::adverbial, {"已经"}, {}, {}},
        {"modifiers: attributive", &withModifiers, 8, C::attributive, {}, {"一个"}, {"数量类"}},
        {"modifiers: object", &withModifiers, 8, C::object, {}, {"苹果"}, {"水果类"}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        classifyTokens(t.world, *c.tagged, c.tokens);
        analyseEmbeddedClauses(t.world);
        const OneGroupSplit split = splitOneGroup(t.world);
        const auto at = static_cast<std::size_t>(c.component);
        EXPECT_EQ(filled(split.main.words[at]), c.mainWords) << c.what;
        EXPECT_EQ(filled(split.group.words[at]), c.groupWords) << c.what;
        EXPECT_EQ(filled(split.group.categories[at]), c.groupCategories) << c.what;
    }
}

// Rows 0, 1 and 2 are subject, predicate and object. The main rows carry 1 at 我 and 2 at 知道. In
// the group rows 9 marks the word that has the row's role; the subject and object rows also put 8
// on the group's other words, the predicate row does not.
TEST(OneGroupSplit, MarksOfTheObjectClauseSentence) {
    TestWorld t;
    classifyTokens(t.world, objectClause, 6);
    analyseEmbeddedClauses(t.world);
    const OneGroupSplit split = splitOneGroup(t.world);
    // A row is longer than the sentence, so only its six token positions are compared.
    const auto first6 = [](const PositionRow& row) { return std::vector<int>(row.begin(), row.begin() + 6); };
    EXPECT_EQ(first6(split.mainMarks[0]), (std::vector<int>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first6(split.mainMarks[1]), (std::vector<int>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(first6(split.mainMarks[2]), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(first6(split.groupMarks[0]), (std::vector<int>{0, 0, 9, 8, 8, 0}));
    EXPECT_EQ(first6(split.groupMarks[1]), (std::vector<int>{0, 0, 0, 9, 0, 0}));
    EXPECT_EQ(first6(split.groupMarks[2]), (std::vector<int>{0, 0, 8, 8, 9, 0}));
}

// analyseOneGroup is not called here: the gate has already run it for the single group, and the
// counters hold its verdicts.
TEST(OneGroupAnalysis, MainClauseVerdictsCountInRowZeroAndTheGroupsInRowOne) {
    TestWorld t;
    classifyTokens(t.world, withModifiers, 8);
    analyseEmbeddedClauses(t.world);
    const auto& counters = t.world.sentence.counters;
    const auto improper = [&](int row, CheckKind kind) {
        return counters.checkImproperCounts[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)];
    };
    EXPECT_EQ(improper(0, CheckKind::subjPred), 1);  // 我知道
    EXPECT_EQ(improper(0, CheckKind::advPred), 1);   // 已经知道
    EXPECT_EQ(improper(1, CheckKind::subjPred), 1);  // 他吃
    EXPECT_EQ(improper(1, CheckKind::predObj), 0);   // 吃苹果 is proper
    EXPECT_EQ(improper(1, CheckKind::attrObj), 0);   // 一个苹果 is proper
    // Each total sums its row's improper verdicts: 我知道 and 已经知道 make 2 for the main clause, 他吃
    // makes 1 for the group.
    EXPECT_EQ(counters.improperCollocationCount[0], 2);
    EXPECT_EQ(counters.improperCollocationCount[1], 1);
    // The proper attributive-object verdict of the group keys its tagged table with the
    // group's head tag.
    EXPECT_NE(t.log().find("no function0:一个苹果d_300\n一个苹果---定语宾语--搭配正确。"), std::string::npos);
}

// The count is set by hand because the gate has not run. This shows that analyseOneGroup tests it
// itself and stays silent for any of the other counts tried.
TEST(OneGroupAnalysis, RunsOnlyForExactlyOneGroup) {
    TestWorld t;
    classifyTokens(t.world, objectClause, 6);
    const std::size_t before = t.log().size();
    for (int groups : {0, 2, 3}) {
        t.world.sentence.embedded.embeddedGroupCount = groups;
        analyseOneGroup(t.world);
        EXPECT_EQ(logSince(t, before), "") << groups;
    }
    // Nothing was written in the loop, so `before` still marks the start of this call's output.
    t.world.sentence.embedded.embeddedGroupCount = 1;
    analyseOneGroup(t.world);
    EXPECT_EQ(logSince(t, before).rfind(oneGroupBanner, 0), 0u);
}

}  // namespace
}  // namespace quor::analysis
