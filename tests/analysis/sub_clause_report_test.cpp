/*
 * Checks the report on sub-clauses inside the clauses of a compound sentence and the roles given
 * to the groups that hold them. Report tests build a tagged sentence, classify it into a test
 * world and compare the text made from its components and slots. A further test runs the whole
 * compound sentence step and looks in the log to see when the report appears. The role tests skip
 * the sentence and fill the group counts by hand, so that each combination of counts can be set
 * directly.
 */
#include "analysis/sub_clause_report.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "analysis/compound_sentence_step.h"
#include "analysis/sub_clause_roles.h"
#include "analysis_test_support.h"
#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::classifyTokens;
using quor::testing::TestWorld;
using C = intake::Component;

// Tokens of a compound sentence from words separated by blanks: "1S-" is a clause-level
// subject of clause 1, "2OS" a word of clause 2 that fills the object as part of a
// sub-clause whose subject it is; "," is a separator.
std::string tokensOf(const std::string& words, int& count) {
    // Every word other than the comma must have three characters: clause digit, clause component,
    // nested component. They become the seventh, second and fourth digit of the tag. The first
    // digit is set to 1 for words and to 0 for a separator.
    std::string tagged;
    std::istringstream stream(words);
    count = 0;
    for (std::string w; stream >> w; ++count) {
        // The loop header still raises the count on continue, so separators count as tokens;
        // classifyTokens is given that total.
        if (w == ",") {
            tagged += "，_ss00000000w$";
            continue;
        }
        const auto digit = [](char letter) { return std::to_string(testing::componentOfLetter(letter)); };
        tagged += "词_ss1" + digit(w[1]) + "0" + digit(w[2]) + "00" + w[0] + "0x$";
    }
    return tagged;
}

// Both texts are compared character by character with the report. The opening also serves as the
// mark by which the step test finds a report in the log.
const std::string opening = "该复句的分句包函有从附附句。";
const std::string closing = "注：由于运算的复杂性和存储空间的限制，对于含从附附句的分句不再进行语法搭配的分析。";

// Clauses are named from 1 but their jjc arrays from 0, so flag k is printed as clause k + 1 with
// jjc k.
std::string holdsText(const std::string& holds) {
    std::string text;
    for (std::size_t k = 0; k < holds.size(); ++k) {
        text += "复句第" + std::to_string(k + 1) + "分句（jjc" + std::to_string(k) + "[]）";
        text += holds[k] == '1' ? "含从附附句" : "不含从附附句";
    }
    return text;
}

struct ReportCase {
    const char* what;
    const char* words;
    const char* holds;          // clauses 1 to 4: 1 when the report says the clause holds one
    const char* runs;           // the four sub-clause run lengths after the ffdb marker
    std::array<const char*, 5> lists;  // clauses 1, 3, 4, 5, 6
    const char* roles;
};

// In the first case clause 1 has one sub-clause word and clause 2 has two, each stretch followed
// by another token, which gives the run lengths 1200. In the last case the stretch reaches the end
// of the sentence and is never closed, so the lengths are 0000 although clause 1 is still reported
// as holding a sub-clause.
TEST(SubClauseReport, ReportsClausesListsAndGroupRoles) {
    const std::string none10 = "0000000000";
    const ReportCase cases[] = {
        {"a subject sub-clause in clause 1, an object sub-clause in clause 2",
         "1SS 1P- , 2S- 2P- 2OS 2OP ,", "1100", "1200",
         {"10000000000", "0000000000", "0", "0000000000", "0000000000"},
         "第一组ffc0为主语从附附句第2组ffc1为宾语从附附句"},
        {"a sub-clause at the very end of clause 1", "1S- 1P- 1OS 1OP , 2S- 2P- ,", "1000", "2000",
         {"120000000000", "0000000000", "0", "0000000000", "0000000000"}, ""},
        // The holds test scans 40 positions, so the run ends past the last word; the sub-clause
        // runs and the clause spans end only within the sentence.
        {"a sub-clause at the sentence's end, with no separator after it", "1S- 1P- 1OS 1OP", "1000", "0000",
         {"0000000000", "0000000000", "0", "0000000000", "0000000000"}, ""},
    };
    for (const ReportCase& k : cases) {
        TestWorld t;
        int count = 0;
        const std::string tagged = tokensOf(k.words, count);
        classifyTokens(t.world, tagged, count);
        // The report is asked for only when this holds, as the expected text assumes a sentence
        // with sub-clause words.
        ASSERT_TRUE(hasSubClauseGroups(t.world.sentence.components)) << k.what;
        const std::string expected = opening + holdsText(k.holds) + "-----ffdb[]--------" + k.runs + k.lists[0] +
                                     "--ffc2[]-----" + k.lists[1] + "--ffc3[]-----" + k.lists[2] + "--ffc4[]-----" +
                                     k.lists[3] + "--ffc5[]-----" + k.lists[4] + k.roles + closing;
        EXPECT_EQ(subClauseReport(t.world.sentence.components, t.world.sentence.slots, true), expected) << k.what;
        // With false the ffdb marker has fewer dashes around it, so only the part from that marker
        // to the ffc2 marker is searched for, not the whole text.
        const std::string later = subClauseReport(t.world.sentence.components, t.world.sentence.slots, false);
        EXPECT_NE(later.find(std::string("---ffdb[]---") + k.runs + k.lists[0] + "--ffc2[]"), std::string::npos)
            << k.what;
    }
}

// Both conditions are needed. The second sentence is compound but has no nested component digit;
// the third has one, but its first digit is 0, so it is not compound.
TEST(SubClauseReport, RunsOnlyForCompoundSentencesWithSubClauseWords) {
    struct GateCase {
        const char* what;
        const char* tagged;
        int tokens;
        bool runs;
    };
    const GateCase cases[] = {
        {"compound with a sub-clause", "他_ss11010010rr$走_ss12000010v$，_ss00000000w$", 3, true},
        {"compound without one", "他_ss11000010rr$走_ss12000010v$，_ss00000000w$", 3, false},
        {"a simple sentence with an embedded clause", "我_ss00100400rr$知道_ss00200400v$他_ss00310400rr$", 3, false},
    };
    for (const GateCase& k : cases) {
        TestWorld t;
        classifyTokens(t.world, k.tagged, k.tokens);
        // The search starts at the log's length before the step, so text logged while the sentence
        // was classified cannot count as a report.
        const std::size_t before = t.log().size();
        runCompoundSentenceStep(t.world);
        EXPECT_EQ(t.log().find(opening, before) != std::string::npos, k.runs) << k.what;
        // The report neither judges nor counts.
        EXPECT_EQ(t.world.sentence.counters.improperCollocationCount, (std::array<int, improperCountEntries>{}));
    }
}

// Groups whose ffc0 slot test holds for `role` alone.
SubClauseGroups withFirstRole(int role) {
    // Clause 1 gets one sub-clause word and one word in the role's slot at both levels, while the
    // other roles stay at zero. The first three groups are marked present so that ffc1 and ffc2
    // can be tested on top of it.
    SubClauseGroups g;
    g.present = {true, true, true, false};
    const auto r = static_cast<std::size_t>(role);
    g.clause1.subClauseWords = 1;
    g.clause1.clauseSlotWords[r] = 1;
    g.clause1.nestedSlotWords[r] = 1;
    return g;
}

// The role fields cover only the first two groups, with 0 for no role; what is found for ffc2 and
// ffc3 shows in the printed text alone.
struct RoleCase {
    const char* what;
    SubClauseGroups groups;
    const char* printed;
    int first, second;
};

TEST(SubClauseRoles, LaterGroupsFollowTheRolesBeforeThem) {
    // The group is taken by value, so each case changes its own copy. The four excess entries
    // stand for adverbial, attributive, subject and object, in that order, as the messages
    // expected below show.
    const auto excess = [](SubClauseGroups g, RoleExcess e, std::array<bool, 4> present = {true, true, true, false}) {
        g.excess = e;
        g.present = present;
        return g;
    };
    // The object test holds as well, with two clause-level words and one nested one. Both messages
    // are printed, and the object, tested later, is the role that stays.
    SubClauseGroups twoFirstRoles = withFirstRole(C::adverbial);
    twoFirstRoles.clause1.clauseSlotWords[C::object] = 2;
    twoFirstRoles.clause1.nestedSlotWords[C::object] = 1;
    SubClauseGroups fourth;
    fourth.present = {false, false, false, true};
    fourth.clause4.subClauseWords = 2;
    fourth.clause4.clauseSlotWords[C::subject] = 2;
    fourth.clause4.nestedSlotWords[C::subject] = 2;
    fourth.clause4.spanCodeCounts[C::subject] = 1;
    // This differs from the fourth group only in the span code count, raised from 1 to 2. It then
    // equals the two subject words in the slots, and the message disappears.
    SubClauseGroups spanHoldsTheWords = fourth;
    spanHoldsTheWords.clause4.spanCodeCounts[C::subject] = 2;

    // The role found for ffc0 decides how the excess entries are read. With attributive and
    // subject both set, an attributive ffc0 leads to the subject message alone, while an adverbial
    // ffc0 leads to both messages. Without an ffc0 role the entries have no effect, even when all
    // four are set.
    const RoleCase cases[] = {
        {"ffc1 after an attributive ffc0, with attributive and subject slots",
         excess(withFirstRole(C::attributive), {0, 1, 1, 0}, {true, true, false, false}),
         "第一组ffc0为定语从附附句第2组ffc1为主语从附附句", C::attributive, C::subject},
        {"ffc1 after an attributive ffc0, with attributive slots alone",
         excess(withFirstRole(C::attributive), {0, 1, 0, 0}, {true, true, false, false}),
         "第一组ffc0为定语从附附句第2组ffc1为定语从附附句", C::attributive, C::attributive},
        {"no ffc0 role: ffc1 and ffc2 print nothing", excess(SubClauseGroups{}, {1, 1, 1, 1}), "", 0, 0},
        {"two ffc1 tests hold: both print, the later role stays",
         excess(withFirstRole(C::adverbial), {1, 1, 1, 0}, {true, true, false, false}),
         "第一组ffc0为状语从附附句第2组ffc1为定语从附附句第2组ffc1为主语从附附句", C::adverbial, C::subject},
        {"two ffc0 tests hold", excess(twoFirstRoles, {0, 0, 0, 0}, {true, false, false, false}),
         "第一组ffc0为状语从附附句第一组ffc0为宾语从附附句", C::object, 0},
        {"ffc2 after object and object: its object message ends in two blanks",
         excess(withFirstRole(C::object), {0, 0, 0, 1}),
         "第一组ffc0为宾语从附附句第2组ffc1为宾语从附附句第3组ffc2为宾语从附附句  ", C::object, C::object},
        {"ffc2 after adverbial and attributive", excess(withFirstRole(C::adverbial), {1, 1, 0, 0}),
         "第一组ffc0为状语从附附句第2组ffc1为定语从附附句第3组ffc2为状语从附附句第3组ffc2为定语从附附句", C::adverbial,
         C::attributive},
        {"ffc3 from clause 4's slots", fourth, "第4组ffc3为主语从附附句", 0, 0},
        {"ffc3 when clause 4's span codes hold as many subjects as the slots", spanHoldsTheWords, "", 0, 0},
    };
    for (const RoleCase& k : cases) {
        const SubClauseRoles roles = classifySubClauseGroups(k.groups);
        EXPECT_EQ(roles.printed, k.printed) << k.what;
        EXPECT_EQ(roles.first, k.first) << k.what;
        EXPECT_EQ(roles.second, k.second) << k.what;
    }
}

}  // namespace
}  // namespace quor::analysis
