/*
 * Runs a table of sentence states through printVerdict and compares everything it logged with the
 * one banner expected. Each case builds its own world, sets the sentence and its optional words
 * there, and only then prints the verdict, so no case sees another's words or log.
 */
#include "dialogue/verdict_banner.h"

#include <gtest/gtest.h>

#include "support/dialogue_test_support.h"

namespace quor::dialogue {
namespace {

using namespace quor::testing;
using intake::Component;

// Ends in exactly ten hyphens; rows whose banner closes with another number write the robot's
// sentence out instead.
const std::string robot10 = "机器人：看到听到，我才能言听计从！----------";

// Several cases fit more than one banner, and that pins the precedence. Mode 1, type 4 with a
// subject gives the statement banner, but the same state with plus0 at 5 logs only the saving
// line, and with 叫 as adverbial only the marker line.
TEST(VerdictBanner, TheFirstRowThatHoldsClosesTheSentence) {
    struct Case {
        const char* name;
        int mode, type, plus0;
        bool first, subject;
        // Empty puts no adverbial; it must not be null, since the loop dereferences it.
        const char* adverbial;
        // The whole log, compared exactly, so one hyphen more or less fails the case.
        std::string expected;
    };
    const std::vector<Case> cases{
        {"real statement", 1, 4, 0, true, true, "", "---------现实对话--陈述句-----现实---陈述句-------------------" + robot10},
        {"real statement, later", 1, 4, 0, false, true, "", "---------现实对话--陈述句-----现实---陈述句-------" + robot10},
        {"marker outside dialogue", 1, 4, 0, true, true, "叫_ss00200100pba", "-----把--被语句标注重构-------------------" + robot10},
        {"dialogue marker without subject", 1, 6, 0, false, false, "把_ss00500600pba",
         "----基于对话的-把--被语句标注重构-----------" + robot10},
        {"no subject outside dialogue", 1, 2, 0, true, false, "", "----基于非对话--无主句--句型---解决方案------------------" + robot10},
        {"no subject outside dialogue, later", 1, 2, 0, false, false, "",
         "----基于非对话--无主句--句型---解决方案--------机器人：看到听到，我才能言听计从！-------"},
        {"no subject in dialogue, later", 1, 5, 0, false, false, "",
         "----基于---对话--无主句--句型---解决方案-------机器人：看到听到，我才能言听计从！-----"},
        {"command, later", 1, 6, 0, false, true, "", "-----现实对话--祈使句-----现实---祈使句------机器人：看到听到，我才能言听计从！-----"},
        {"exclamation", 1, 7, 0, true, true, "", "-----现实对话---感叹句----现实---感叹句------------------" + robot10},
        {"exclamation, later", 1, 7, 0, false, true, "", "-----现实对话---感叹句----现实---感叹句------机器人：看到听到，我才能言听计从！------"},
        {"question, later", 1, 5, 0, false, true, "", "-----现实对话---疑问句----现实---疑问句-----机器人：看到听到，我才能言听计从！-------"},
        {"virtual dialogue", 0, 4, 0, true, true, "", "---病句---plus-------------------"},
        {"virtual dialogue, later", 0, 4, 0, false, true, "把_ss00500400pba",
         "--------错误提示：--------语法错误！-------------病句---plus-----病句---plus-----------"},
        {"real dialogue of no known type", 1, 8, 0, true, true, "", "---病句---plus-------------------"},
        {"acted five times", 1, 4, 5, true, true, "", "------------保存数据文件-------------"},
        {"acted five times, later", 0, 9, 7, false, false, "", "-----保存数据文件-------"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        sentenceIs(t.world, c.mode, c.type, c.first);
        if (c.subject) putWords(t.world, Component::subject, {"你_ss00101400rr"});
        if (*c.adverbial) putWords(t.world, Component::adverbial, {c.adverbial});
        printVerdict(t.world, {c.plus0, "x"});
        EXPECT_EQ(t.log(), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace quor::dialogue
