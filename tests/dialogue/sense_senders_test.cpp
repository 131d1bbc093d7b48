#include "sense_senders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "dialogue/dialogue_blocks.h"
#include "dialogue/fragment_completion.h"
#include "dialogue/question_answering.h"
#include "support/dialogue_test_support.h"
#include "platform/text/encoding.h"
#include "probe_tables.h"
#include "support/gbk_text.h"

namespace quor::dialogue::testing {
namespace {

using Texts = std::vector<quor::testing::GbkText>;

// The senders of a key in its table, as "sender (what)" texts.
Texts sendersOf(std::string_view table, std::string_view key) {
    Texts texts;
    for (const auto& r : routesTo(table, key))
        texts.emplace_back(std::string(senderName(r.sender)) + (r.what.empty() ? "" : " (" + std::string(r.what) + ")"));
    return texts;
}

// The senders of `key` in the table of `table` are those `expected`. (The key is named in
// UTF-8: a check's own words, compiled to GBK, would not read.)
void expectSenders(std::string_view table, std::string_view key, const Texts& expected) {
    EXPECT_EQ(sendersOf(table, key), expected) << "the senders of " << platform::gbkToUtf8(key) << " in the table of " << table;
}

TEST(SenseSenders, ATokenReachesOnlyTheTableOfItsOwnTag) {
    expectSenders("r", "他_ss00100000rr", {});
    expectSenders("y", "吗_ss00600500rr", {});
    expectSenders("vd", "苹果_ss00400000n", {});
    // A tag in no group: neither a token nor the acting, whose open route goes to the table of a.
    expectSenders("adj", "好_ss20500100adj", {});
    expectSenders("a", "好_ss00500100adj", {"the acting"});
}

TEST(SenseSenders, TheOtherSendersReachWhatTheyReCode) {
    // A subject of rr: as a token and acted; completed as a one-word subject (as it is, or from
    // 他_ss20100400rr) or from a one-word attributive 他_ss20400400rr (digits 1-3 made 001), or
    // beside an attributive; the 把/被 block's subject as it is (cases 9 and 14) and the word
    // after 被 (他_ss00500400rr, digits 2-3 made 01); a stored subject answering a who-question
    // and a want-question's own subject.
    expectSenders("rr", "他_ss00100400rr",
                  {"a token", "the acting", "the completion (a one-word subject)",
                   "the completion (a one-word attributive, as a subject)",
                   "the completion (a subject beside an attributive)", "the 把/被 block (its subject)",
                   "the 把/被 block (the word after the marker, as the subject)", "the answers (a stored subject)",
                   "the answers (a want-question's subject)"});
    // No token reaches the table of adj, but 绿色 as a one-word adverbial or attributive becomes a
    // predicate (digits 1-3 made 002), and as a predicate beside a complement (the completion
    // of a first sentence, or the subjectless block) it is sent as it is.
    expectSenders("adj", "绿色_ss00200300adj",
                  {"the completion (a one-word adverbial, as a predicate)",
                   "the completion (a one-word attributive, as a predicate)",
                   "the completion (a predicate with a complement)",
                   "the subjectless block (its predicate beside a complement)"});
    // A fixed verb of a 被 case; as an object and the predicate of its object clause the word
    // is acted, but no completion or subjectless case takes a predicate that is also an object.
    expectSenders("v", "过来_ss00320701v", {"a token", "the acting", "the 把/被 block (a verb of its case)"});
    expectSenders("v", "谓语00_ss00200400v",
                  {"a token", "the acting", "the completion (a placeholder)", "the completion (a one-word predicate)",
                   "the completion (one of two predicates)", "the completion (a predicate with a complement)",
                   "the subjectless block (its predicate beside an adverbial)",
                   "the subjectless block (its predicate beside a complement)"});
}

// The routes above against the senders themselves: each sentence makes its sender send the
// key to the table, and the routes name that sender for it.
TEST(SenseSenders, TheSendersSendWhatTheRoutesName) {
    using intake::Component;
    using quor::testing::putWords;
    using quor::testing::sentenceIs;
    struct Case {
        const char* name;
        Sender sender;
        std::string table, key;
        std::function<void(World&)> send;
    };
    const std::vector<Case> cases{
        {"a one-word attributive adjective, completed as a predicate", Sender::completion, "adj", "绿色_ss00200300adj",
         [](World& w) {
             sentenceIs(w, 0, 4);
             w.sentence.values.sentenceClauseKind = 2;
             putWords(w, Component::attributive, {"绿色_ss20400300adj"});
             // the sentence text, whose length the completion's passes follow
             w.intake.text.workText = "绿色_ss20400300adj$";
             w.intake.book.textIndex = static_cast<int>(w.intake.text.workText.size()) - 1;
             reconstructFragment(w);
         }},
        {"a later subjectless predicate beside a complement, by its tag", Sender::subjectless, "adj", "绿色_ss00200300adj",
         [](World& w) {
             sentenceIs(w, 0, 4, false);
             putWords(w, Component::predicate, {"绿色_ss00200300adj"});
             putWords(w, Component::complement, {"了_ss00600400ule"});
             runSubjectlessDialogue(w, {0, "ab"});
         }},
        {"the word after 被 as the subject", Sender::baBei, "rr", "他_ss00100400rr",
         [](World& w) {
             sentenceIs(w, 0, 4);
             putWords(w, Component::adverbial, {"被_ss00500400pbei", "他_ss00500400rr"});
             putWords(w, Component::subject, {"苹果_ss00100400n"});
             runBaBeiDialogue(w, {0, "ab"});
         }},
        {"a stored subject answering a who-question", Sender::answers, "rr", "他_ss00100400rr",
         [](World& w) {
             sentenceIs(w, 0, 5);
             putWords(w, Component::subject, {"谁_ss00100500ry"});
             w.dialogue.question.candidates[0][0] = "吃_ss00200000v";
             quor::testing::setLibraryLines(w, {{1, "吃_ss00200000v"}, {9, "他_ss00100400rr"}});
             for (int i = 0; i <= 9; ++i) answerQuestion(w, i);
         }},
    };
    for (const auto& c : cases) {
        quor::testing::TestWorld t;
        quor::testing::ProbeTables probe(t.world, {{c.table, c.key}});
        c.send(t.world);
        SCOPED_TRACE(platform::gbkToUtf8(c.name));
        EXPECT_GE(probe.calls(c.table, c.key), 1);
        const auto routes = routesTo(c.table, c.key);
        EXPECT_TRUE(std::any_of(routes.begin(), routes.end(), [&](const SenderRoute& r) { return r.sender == c.sender; }));
    }
}

// Every route against its sender: a probe word of every tag, in each sentence the route
// names, is sent as the routes of that sentence say and nowhere else, and every fixed key
// goes to its table. (The list is written only when this holds.)
TEST(SenseSenders, EveryRouteIsWhatItsSenderSends) {
    for (const std::string& fault : routeFaults()) ADD_FAILURE() << platform::gbkToUtf8(fault);
}

}  // namespace
}  // namespace quor::dialogue::testing
