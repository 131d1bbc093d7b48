/*
 * Checks how the words of a sentence are acted by component: the tag and the word's position pick
 * a table, and the table is asked for the token. actSentence goes through the predicate once, then
 * makes twenty passes over the adverbial, complement, subject and object words, and ends by
 * printing plus0. Tests fill the slots directly, without cutting or classifying, and read the
 * result from the log or from ProbeTables, which counts the lookups of a token in a table.
 */
#include "dialogue/acting.h"

#include <gtest/gtest.h>

#include "probe_tables.h"
#include "support/test_world.h"

namespace quor::dialogue {
namespace {

using intake::Component;
using testing::ProbeTables;
using testing::TestWorld;

// Places a word in the next slot of a component, with its tag and tag letter.
void place(World& world, int component, const std::string& token, const std::string& tag) {
    auto& c = world.sentence.slots.of(component);
    const auto row = static_cast<std::size_t>(c.count);
    // A word beyond the last slot still raises the count and leaves its tag, as classification
    // does with a ninth word.
    if (row < c.slots.size()) c.slots[row].token = token;
    c.tags[row] = tag;
    c.tagLetters[row] = tag.substr(0, 1);
    ++c.count;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    // The search resumes after the whole match, so overlapping matches count once: "aa" is found
    // twice in "aaaa". `part` must not be empty, or the position would not advance and the loop
    // would not end.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

TEST(Acting, EachTagReachesTheTableOfItsClassOrNone) {
    struct Case {
        ActedComponent component;
        int item;
        const char* tag;
        std::optional<std::string_view> routed;
    };
    const Case cases[] = {
        {ActedComponent::predicate, 1, "v", "v"},
        {ActedComponent::predicate, 1, "vshi", "vshi"},
        {ActedComponent::subject, 1, "rr", "rr"},
        {ActedComponent::subject, 1, "n", "n"},
        {ActedComponent::object, 1, "nr2", "nr2"},
        {ActedComponent::adverbial, 1, "tg", "tg"},
        {ActedComponent::complement, 1, "s", "s"},
        {ActedComponent::object, 1, "f", "f"},
        {ActedComponent::object, 1, "ad", "ad"},
        {ActedComponent::object, 1, "mq", "mq"},
        {ActedComponent::object, 1, "qt", "qt"},
        {ActedComponent::object, 1, "e", "e"},
        {ActedComponent::object, 1, "y", "y"},
        {ActedComponent::object, 1, "xu", "xu"},
        // Letters of no class, and tags their class does not list.
        {ActedComponent::adverbial, 1, "d", std::nullopt},
        {ActedComponent::adverbial, 1, "p", std::nullopt},
        {ActedComponent::object, 1, "ude1", std::nullopt},
        {ActedComponent::subject, 1, "w", std::nullopt},
        {ActedComponent::object, 1, "URL", std::nullopt},
        {ActedComponent::predicate, 1, "adj", std::nullopt},
        {ActedComponent::subject, 1, "adj", std::nullopt},
        // The open last route of items 2 to 8 of the adverbial, complement and subject
        // lists (classes a and x), and of object item 8 (classes r and n).
        {ActedComponent::subject, 2, "adj", "a"},
        {ActedComponent::adverbial, 8, "axe", "a"},
        {ActedComponent::complement, 3, "xq", "x"},
        {ActedComponent::complement, 3, "rq", std::nullopt},
        {ActedComponent::object, 2, "adj", std::nullopt},
        {ActedComponent::object, 7, "rq", std::nullopt},
        {ActedComponent::object, 8, "rq", "r"},
        {ActedComponent::object, 8, "nq", "n"},
        {ActedComponent::object, 8, "adj", std::nullopt},
        {ActedComponent::predicate, 2, "adj", std::nullopt},
    };
    // routeWordByTag names a component by ActedComponent, while the slots are addressed by
    // Component codes, so each case needs both.
    const std::pair<ActedComponent, int> codes[] = {
        {ActedComponent::predicate, Component::predicate}, {ActedComponent::adverbial, Component::adverbial},
        {ActedComponent::complement, Component::complement}, {ActedComponent::subject, Component::subject},
        {ActedComponent::object, Component::object}};
    for (const auto& c : cases) {
        TestWorld t;
        t.world.intake.book.firstSentence = false;  // no verb echo
        int code = 0;
        for (const auto& [component, value] : codes)
            if (component == c.component) code = value;
        // Fills the positions before the tested one with the tag d, which has no route. For item 3
        // with xq the tags become d, d, xq, and the route depends on position: adj has none as
        // subject item 1 but reaches table a as item 2.
        for (int k = 1; k <= c.item; ++k) place(t.world, code, "词_ss00000000x", k == c.item ? c.tag : "d");
        EXPECT_EQ(routeWordByTag(t.world, c.component, c.item), c.routed) << c.tag << " item " << c.item;
        // The word is in none of the tables, so a routed word logs exactly one line and an
        // unrouted one logs nothing. This shows that the returned table was also asked.
        EXPECT_EQ(t.log(), c.routed ? "no function0:词_ss00000000x\n" : "") << c.tag;
    }
}

TEST(Acting, PredicateOnceThenTwentyPassesAndPlus0FromTheCursors) {
    TestWorld t;
    auto& w = t.world;
    place(w, Component::predicate, "走_ss00200400v", "v");
    place(w, Component::subject, "我_ss00100400rr", "rr");
    place(w, Component::subject, "你_ss00100400rr", "rr");
    place(w, Component::subject, "他_ss00100400rr", "rr");
    place(w, Component::complement, "好_ss00600400a", "a");
    place(w, Component::complement, "快_ss00600400adj", "adj");
    place(w, Component::attributive, "一个_ss00400400mq", "mq");
    // With these tokens probed no "no function0" lines appear, so the expected log holds just the
    // verb echo and the banners. The mq entry is there to prove that its count stays at zero.
    ProbeTables probe(w, {{"v", "走_ss00200400v"}, {"rr", "我_ss00100400rr"}, {"rr", "你_ss00100400rr"},
                          {"rr", "他_ss00100400rr"}, {"a", "好_ss00600400a"}, {"a", "快_ss00600400adj"},
                          {"mq", "一个_ss00400400mq"}});
    // Clears the cursors first, so that plus0 depends on the values set below alone.
    w.senses.cursors = {};
    w.senses.cursors.subjectCursor = 2;
    w.senses.cursors.actor1Cursor = 1;
    w.senses.cursors.actor2Cursor = 1;
    w.senses.cursors.actor3Cursor = 1;
    w.senses.cursors.objectCursor = 7;  // not counted
    actSentence(w);

    EXPECT_EQ(probe.calls("v", "走_ss00200400v"), 1);
    for (const char* key : {"我_ss00100400rr", "你_ss00100400rr", "他_ss00100400rr"}) EXPECT_EQ(probe.calls("rr", key), 20);
    EXPECT_EQ(probe.calls("a", "好_ss00600400a"), 20);
    EXPECT_EQ(probe.calls("a", "快_ss00600400adj"), 20);  // item 2: the open route of class a
    EXPECT_EQ(probe.calls("mq", "一个_ss00400400mq"), 0);  // the attributive is not acted
    // The subject cursor 2 and three actor cursors of 1 give 5. Counting the object cursor as well
    // would give 12.
    EXPECT_EQ(w.sentence.plus0, 5);
    // The round counter reads 0 at the end, so the twenty rounds are not carried into the next
    // sentence.
    EXPECT_EQ(w.speechActing.actingRounds, 0);

    // The verb's token stands before the banner because item 1 echoes it after table v in a first
    // sentence.
    std::string expected = "走_ss00200400vNNNNNNNNNNN-----------过滤谓语结束------------NNNNNNNNNNNN";
    for (int pass = 0; pass < 20; ++pass) expected += "----过滤主语结束----";
    // The object banner is printed once, after the last pass, while the subject banner is printed
    // in each pass.
    expected += "NNNNNNNNNNN---------过滤宾语结束---------------plus0-------5";
    EXPECT_EQ(t.log(), expected);
}

TEST(Acting, LaterSentencesUseTheShortBannersAndNoVerbEcho) {
    TestWorld t;
    auto& w = t.world;
    w.intake.book.firstSentence = false;
    place(w, Component::predicate, "走_ss00200400v", "v");
    place(w, Component::object, "苹果_ss00300400n", "n");
    ProbeTables probe(w, {{"v", "走_ss00200400v"}, {"n", "苹果_ss00300400n"}});
    actSentence(w);
    EXPECT_EQ(probe.calls("n", "苹果_ss00300400n"), 20);
    // The sentence has no subject, yet the subject banner still comes twenty times: it marks the
    // pass, not a word found.
    std::string expected = "NNNNN---过滤谓语结束---NNNNN";
    for (int pass = 0; pass < 20; ++pass) expected += "-过滤主语结束--";
    expected += "----过滤宾语结束-----------plus0-------0";
    EXPECT_EQ(t.log(), expected);
}

TEST(Acting, OnlyTheFirstEightWordsOfAComponentAreActed) {
    TestWorld t;
    auto& w = t.world;
    // Words 9 and 10 get no slot but raise the count to 10, so the count alone cannot serve as the
    // limit when the slots are read.
    for (int k = 1; k <= 10; ++k) place(w, Component::predicate, "动" + std::to_string(k) + "_ss00200400vd", "vd");
    actSentence(w);
    // The underscore ends the number, so the search for 动1 does not also match 动10.
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(occurrences(t.log(), "no function0:动" + std::to_string(k) + "_"), 1u) << k;
    EXPECT_EQ(occurrences(t.log(), "no function0:动9_"), 0u);
    EXPECT_EQ(occurrences(t.log(), "no function0:动10_"), 0u);
}

TEST(Acting, PredicateItemsEchoTokensAfterSomeRoutes) {
    struct Case {
        const char* name;
        bool first;
        std::vector<std::pair<std::string, std::string>> predicates;  // token, tag
        std::string expectedBeforeBanner;
    };
    // This token is placed in no slot, so seeing it in the log proves that the echo came from the
    // current token.
    const std::string last = "尾_ss00000400w";
    // What is echoed depends on position, table and sentence. Item 4 after ry prints slot 1 (甲)
    // and not its own token 丁, whereas items 5 and 8 print the current token. Filler words tagged
    // d have no route and leave no trace in the log.
    const Case cases[] = {
        {"item 1 after v, first sentence", true, {{"甲_ss00200400v", "v"}},
         "no function0:甲_ss00200400v\n甲_ss00200400v"},
        {"item 1 after v, later sentence", false, {{"甲_ss00200400v", "v"}}, "no function0:甲_ss00200400v\n"},
        {"item 1 after vn: no echo", true, {{"甲_ss00200400vn", "vn"}}, "no function0:甲_ss00200400vn\n"},
        {"item 2 after rr", true, {{"甲_ss00200400d", "d"}, {"乙_ss00200400rr", "rr"}},
         "no function0:乙_ss00200400rr\n乙_ss00200400rr"},
        {"item 4 after r echoes slot 1", false,
         {{"甲_ss00200400d", "d"}, {"乙_ss00200400d", "d"}, {"丙_ss00200400d", "d"}, {"丁_ss00200400ry", "ry"}},
         "no function0:丁_ss00200400ry\n甲_ss00200400d"},
        {"item 4 after rr: none", false,
         {{"甲_ss00200400d", "d"}, {"乙_ss00200400d", "d"}, {"丙_ss00200400d", "d"}, {"丁_ss00200400rr", "rr"}},
         "no function0:丁_ss00200400rr\n"},
        {"item 5 after mq echoes the last token", false,
         {{"甲_ss00200400d", "d"}, {"乙_ss00200400d", "d"}, {"丙_ss00200400d", "d"}, {"丁_ss00200400d", "d"},
          {"戊_ss00200400mq", "mq"}},
         "no function0:戊_ss00200400mq\n" + last},
        {"item 8 after m echoes the last token", true,
         {{"甲_ss00200400d", "d"}, {"乙_ss00200400d", "d"}, {"丙_ss00200400d", "d"}, {"丁_ss00200400d", "d"},
          {"戊_ss00200400d", "d"}, {"己_ss00200400d", "d"}, {"庚_ss00200400d", "d"}, {"辛_ss00200400m", "m"}},
         "no function0:辛_ss00200400m\n" + last},
        {"item 3 after m: none", true, {{"甲_ss00200400d", "d"}, {"乙_ss00200400d", "d"}, {"丙_ss00200400m", "m"}},
         "no function0:丙_ss00200400m\n"},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world.intake.book.firstSentence = c.first;
        t.world.intake.current.token = last;
        for (const auto& [token, tag] : c.predicates) place(t.world, Component::predicate, token, tag);
        actSentence(t.world);
        // Both the long and the short banner start with NNNNN, so one search cuts off the
        // predicate's output for first and later sentences alike.
        const auto banner = t.log().find("NNNNN");
        EXPECT_EQ(t.log().substr(0, banner), c.expectedBeforeBanner) << c.name;
    }
}

TEST(Acting, LaterSentenceUnknownVerbTagFallsBackOnTheLastTokenWhenItIsVn) {
    for (const bool first : {true, false}) {
        TestWorld t;
        t.world.intake.book.firstSentence = first;
        t.world.intake.current.token = "尾_ss00200400vn";
        t.world.intake.current.tag = "vn";
        // The tag vq has no route, so 甲 itself is not looked up. In a later sentence 尾, the
        // current token, is asked instead, since its tag is vn; in a first sentence nothing
        // happens.
        place(t.world, Component::predicate, "甲_ss00200400vq", "vq");
        actSentence(t.world);
        const auto banner = t.log().find("NNNNN");
        EXPECT_EQ(t.log().substr(0, banner), first ? "" : "no function0:尾_ss00200400vn\n");
    }
}

}  // namespace
}  // namespace quor::dialogue
