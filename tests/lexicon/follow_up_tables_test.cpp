/*
 * Checks the tables that turn a follow-up phrase into a change of FollowUpState. A dispatch
 * function looks its key up in one table of the world; the entry it finds may set a flag, move the
 * left hand, print a line or do nothing, while a key without an entry only logs "no function0:"
 * and the key. The dispatching tests send keys into a TestWorld and then compare world.followUp
 * and the log. The last test dispatches nothing: it uses the model in lexicon_model.h to work out
 * which listed keys a proper collocation can produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lexicon/word_tables.h"
#include "lexicon_model.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using Dispatch = void (*)(World&, std::string_view);

// The counts are written out by hand, so a row added to or dropped from one of these tables needs
// its number changed here as well.
TEST(FollowUpTables, EachTableHoldsItsListedEntries) {
    const std::pair<HandlerTable<FollowUp> WordTables::*, std::size_t> listed[] = {
        {&WordTables::followUpPredObj, 5},         {&WordTables::followUpPredCompl, 5},
        {&WordTables::followUpAdvPred, 4},         {&WordTables::taggedFollowUpAttrObj, 5},
        {&WordTables::taggedFollowUpAttrSubj, 5},  {&WordTables::taggedFollowUpAdvPred, 4},
        {&WordTables::taggedFollowUpPredCompl, 5}, {&WordTables::personSelector, 4},
    };
    quor::testing::TestWorld t;
    for (const auto& [table, entries] : listed) {
        EXPECT_EQ((t.world.wordTables.*table).registrations(), entries);
        EXPECT_EQ((t.world.wordTables.*table).size(), entries);
    }
}

// One key and the one FollowUpState member it must change. The member is named by a pointer to
// member, so a single loop can check entries that write different flags.
struct FlagCase {
    Dispatch dispatch;
    std::string key;
    int FollowUpState::*flag;
    int value;
};

TEST(FollowUpTables, AProperPhraseSetsItsFlagSilently) {
    const FlagCase cases[] = {
        {dispatchFollowUpPredObj, "吃苹果", &FollowUpState::predObjEvent, 101},
        {dispatchFollowUpPredObj, "啃梨子", &FollowUpState::predObjEvent, 101},
        {dispatchFollowUpPredObj, "拿苹果", &FollowUpState::predObjEvent, 103},
        {dispatchFollowUpPredCompl, "吃橘子", &FollowUpState::predComplEvent, 101},
        {dispatchFollowUpPredCompl, "拿了", &FollowUpState::predComplEvent, 101},
        {dispatchFollowUpAdvPred, "啃橘子", &FollowUpState::advPredEvent, 101},
        {dispatchTaggedFollowUpAttrObj, "一元钱f300", &FollowUpState::oneYuanPhraseFlag, 1},
        {dispatchTaggedFollowUpAttrObj, "一个橘子d300", &FollowUpState::oneYuanPhraseFlag, 1},
        {dispatchTaggedFollowUpAttrSubj, "一个苹果f100", &FollowUpState::oneApplePhraseFlag, 1},
        {dispatchTaggedFollowUpAttrSubj, "六元钱fa100", &FollowUpState::sixYuanPhraseValue, 6},
        {dispatchTaggedFollowUpAdvPred, "能打", &FollowUpState::canHitFlag, 1},
        {dispatchTaggedFollowUpPredCompl, "跑了", &FollowUpState::ranFlag, 1},
        {dispatchPersonSelector, std::string(characterName), &FollowUpState::selectedPerson, 1},
        {dispatchPersonSelector, "他", &FollowUpState::selectedPerson, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // A new world for each case, because several cases write the same member: a 101 left by
        // 吃苹果 would hide that 啃梨子 had set nothing.
        quor::testing::TestWorld t;
        c.dispatch(t.world, c.key);
        // The expected state is the default one with a single member changed, and whole states are
        // compared. For 拿苹果 that means predObjEvent 103 and everything else at its default, so an
        // entry that touched a second flag would fail.
        FollowUpState expected;
        expected.*c.flag = c.value;
        EXPECT_EQ(t.world.followUp, expected);
        EXPECT_EQ(t.log(), "");
    }
}

TEST(FollowUpTables, TheLastProperPhraseDecidesThePredicateObjectEvent) {
    quor::testing::TestWorld takeThenEat;
    dispatchFollowUpPredObj(takeThenEat.world, "拿苹果");
    dispatchFollowUpPredObj(takeThenEat.world, "吃苹果");
    EXPECT_EQ(takeThenEat.world.followUp.predObjEvent, 101);

    // The reverse order is needed too. The first world goes from 103 to 101 and this one from 101
    // to 103, so neither a rule that keeps the smaller event nor one that keeps the larger would
    // pass both.
    quor::testing::TestWorld eatThenTake;
    dispatchFollowUpPredObj(eatThenTake.world, "吃苹果");
    dispatchFollowUpPredObj(eatThenTake.world, "拿苹果");
    EXPECT_EQ(eatThenTake.world.followUp.predObjEvent, 103);
    // Other flags and later unknown phrases leave it as it is.
    dispatchFollowUpPredCompl(eatThenTake.world, "吃苹果");
    dispatchFollowUpPredObj(eatThenTake.world, "吃梨子");
    EXPECT_EQ(eatThenTake.world.followUp.predObjEvent, 103);
    // 吃苹果 has an entry in both tables. Sent through the predicate-complements table it writes
    // predComplEvent, so this member becomes 101 while predObjEvent keeps its 103.
    EXPECT_EQ(eatThenTake.world.followUp.predComplEvent, 101);
}

TEST(FollowUpTables, PlainAndTaggedPhrasesAreNoKeysOfEachOthersTables) {
    quor::testing::TestWorld t;
    dispatchTaggedFollowUpAttrObj(t.world, "吃苹果");
    dispatchFollowUpPredObj(t.world, "一个橘子d300");
    // The position of the tag is part of the key: d200好了 is listed in this table, but the same
    // phrase with its tag behind is not found.
    dispatchTaggedFollowUpPredCompl(t.world, "好了d200");
    EXPECT_EQ(t.log(), "no function0:吃苹果\nno function0:一个橘子d300\nno function0:好了d200\n");
    EXPECT_EQ(t.world.followUp, FollowUpState{});
}

// These keys are registered with entries that do nothing. The empty log is what tells them from
// missing keys, which would leave the state alone too but print a "no function0:" line. One world
// serves all the cases, since none may change it.
TEST(FollowUpTables, KeysWithoutEffectPrintNothingAndChangeNothing) {
    const std::pair<Dispatch, const char*> cases[] = {
        {dispatchTaggedFollowUpPredCompl, "d200好了"}, {dispatchTaggedFollowUpAdvPred, "向前走f200"},
        {dispatchTaggedFollowUpAdvPred, "一下下打"},  {dispatchTaggedFollowUpAttrObj, "几个苹果fa300"},
        {dispatchTaggedFollowUpPredCompl, "走了f200"},
    };
    quor::testing::TestWorld t;
    for (const auto& [dispatch, key] : cases) dispatch(t.world, key);
    EXPECT_EQ(t.log(), "");
    EXPECT_EQ(t.world.followUp, FollowUpState{});
}

TEST(FollowUpTables, TestKeysPrintTheirLinesWhereRegistered) {
    quor::testing::TestWorld t;
    dispatchTaggedFollowUpAttrObj(t.world, "fun1");
    dispatchTaggedFollowUpAttrSubj(t.world, "fun1");
    dispatchTaggedFollowUpAttrSubj(t.world, "fun2");
    dispatchTaggedFollowUpAttrSubj(t.world, "fun3");
    dispatchTaggedFollowUpAdvPred(t.world, "fun1");
    // This table and the plain predicate-object table have no fun1, so the last two dispatches
    // give the two "no function0:fun1" lines that close the expected log.
    dispatchTaggedFollowUpPredCompl(t.world, "fun1");
    dispatchFollowUpPredObj(t.world, "fun1");
    EXPECT_EQ(t.log(),
              "call test::func1\ncall test::func1\ncall test::func2\ncall test::func3\ncall test::func1\n"
              "no function0:fun1\nno function0:fun1\n");
}

TEST(FollowUpTables, TestWordKeysOverwriteBothLeftHandValues) {
    const std::string word(followUpTestWord);
    const struct {
        Dispatch dispatch;
        std::string key;
        ScreenPoint hand;
    } cases[] = {
        {dispatchTaggedFollowUpAttrObj, word + word, {99088, 887766}},
        {dispatchTaggedFollowUpPredCompl, word + "的苹果", {999999, 8888}},
        {dispatchTaggedFollowUpPredCompl, word + word + "t300", {911118, 8000008}},
    };
    quor::testing::TestWorld t;
    // Neither coordinate occurs in the cases below, and the cases share no coordinate with each
    // other. As they run one after another in the same world, an entry that wrote only one half of
    // the point would show the old other half.
    t.world.followUp.leftHandPos = {973, 724};
    for (const auto& c : cases) {
        c.dispatch(t.world, c.key);
        EXPECT_EQ(t.world.followUp.leftHandPos, c.hand) << c.key;
    }
    EXPECT_EQ(t.log(), "");
}

TEST(PersonSelector, AnUnknownWordKeepsThePreviousPerson) {
    quor::testing::TestWorld t;
    // A reference, so the checks below read the member as the latest dispatch left it.
    auto& person = t.world.followUp.selectedPerson;
    EXPECT_EQ(person, 0);
    dispatchPersonSelector(t.world, "他");
    EXPECT_EQ(person, 2);
    dispatchPersonSelector(t.world, "她");
    EXPECT_EQ(person, 2);
    dispatchPersonSelector(t.world, characterName);
    EXPECT_EQ(person, 1);
    // xx1 and xx2 are entries that set the person back to 0 and print nothing, unlike 她, which has
    // no entry, keeps the 2 and is logged.
    dispatchPersonSelector(t.world, "xx1");
    EXPECT_EQ(person, 0);
    // Selects person 2 again first; otherwise the 0 left by xx1 would make the check of xx2 pass
    // even if it did nothing.
    dispatchPersonSelector(t.world, "他");
    dispatchPersonSelector(t.world, "xx2");
    EXPECT_EQ(person, 0);
    // An empty key is looked up like other keys and, having no entry, is logged with nothing after
    // the colon.
    dispatchPersonSelector(t.world, "");
    EXPECT_EQ(person, 0);
    EXPECT_EQ(t.log(), "no function0:她\nno function0:\n");
}

// The head tags a check can give the head word of a component: main level, the three
// embedded groups and the six clauses of a compound sentence, for pair slots 0 to 3.
std::vector<std::string> headTags(char component) {
    // For component '3' and slot '0' the loops give d300, d_300, d_3_00, d_3_0_0, f300 and fa300
    // to fe300: ten tags for a slot, forty in all.
    std::vector<std::string> tags;
    for (char slot = '0'; slot <= '3'; ++slot) {
        // Strings on the left throughout: GCC 12 warns falsely (-Wrestrict) on a literal + std::string.
        const std::string c(1, component), s(1, slot), d = "d", f = "f";
        for (std::string tag : {d + c + "0" + s, d + "_" + c + "0" + s, d + "_" + c + "_0" + s, d + "_" + c + "_0_" + s,
                                f + c + "0" + s})
            tags.push_back(tag);
        for (char clause = 'a'; clause <= 'e'; ++clause) tags.push_back(f + clause + c + "0" + s);
    }
    return tags;
}

// Joins a follow-up table to the collocation table and the phrase shape of the check that feeds
// it. The spans and the shape pointer only refer to tables defined elsewhere, so a site owns none
// of its rows.
struct FollowUpSite {
    std::string_view name;
    std::span<const Row<FollowUp>> rows;
    std::span<const Row<LookupText>> collocations;
    const testing::PhraseShape* shape;
    char headComponent;  // 0: the plain phrase, no tag
};

// Whether some proper collocation of the site's kind makes the checks dispatch this key.
bool built(const FollowUpSite& site, std::string_view key) {
    // A phrase needs a row in the collocation table first; the text of that row is then the value
    // which the categories of its words must join into. A phrase without a row is not proper,
    // however well its words would divide.
    const auto proper = [&](std::string_view phrase) {
        for (const auto& row : site.collocations)
            if (row.key == phrase) return testing::canBeProper(*site.shape, phrase, row.value.text);
        return false;
    };
    if (site.headComponent == 0) return proper(key);
    // The tag may stand behind the phrase or before it, so both ends are tried: 一个橘子d300 loses
    // d300 and leaves 一个橘子, while d200好了 loses d200 and leaves 好了. What remains must be proper as
    // a whole.
    for (const std::string& tag : headTags(site.headComponent))
        if ((key.ends_with(tag) && proper(key.substr(0, key.size() - tag.size()))) ||
            (key.starts_with(tag) && proper(key.substr(tag.size()))))
            return true;
    return false;
}

TEST(FollowUpTables, OnlyTheListedKeysAreNeverBuiltByAProperCollocation) {
    // The predicate-complements sites take the built shape, not the key shape. The question is
    // which phrases the checks can dispatch, and those end with the first complement word, though
    // keys of the collocation table may have up to three.
    const FollowUpSite sites[] = {
        {"plain predicate-object", followUpPredObjRows, collocationPredObjRows, &testing::predObjShape, 0},
        {"plain predicate-complements", followUpPredComplRows, collocationPredComplRows,
         &testing::predComplBuiltShape, 0},
        {"plain adverbial-predicate", followUpAdvPredRows, collocationAdvPredRows, &testing::advPredShape, 0},
        {"tagged attributive-object", taggedFollowUpAttrObjRows, collocationAttrObjRows, &testing::attrObjShape, '3'},
        {"tagged attributive-subject", taggedFollowUpAttrSubjRows, collocationAttrSubjRows, &testing::attrSubjShape,
         '1'},
        {"tagged adverbial-predicate", taggedFollowUpAdvPredRows, collocationAdvPredRows, &testing::advPredShape, '2'},
        {"tagged predicate-complements", taggedFollowUpPredComplRows, collocationPredComplRows,
         &testing::predComplBuiltShape, '2'},
    };
    // Filled site by site and, within a site, row by row. The comparison below is ordered, so the
    // expected list must follow the order of the sites and of the rows in their tables.
    std::vector<std::pair<std::string_view, std::string>> neverBuilt;
    for (const auto& site : sites)
        for (const auto& row : site.rows)
            if (!built(site, row.key)) neverBuilt.emplace_back(site.name, row.key);

    const std::string word(followUpTestWord);
    // A new follow-up row that no proper collocation can reach fails the test until it is listed
    // here, and so does a listed key that becomes reachable. The key ending in t300 belongs here
    // because headTags gives no tag that starts with t.
    const std::vector<std::pair<std::string_view, std::string>> expected = {
        // Not proper as predicate and complement, nor keys of the adverbial-predicate table.
        {"plain predicate-complements", "吃苹果"}, {"plain predicate-complements", "吃橘子"},
        {"plain predicate-complements", "啃橘子"}, {"plain predicate-complements", "啃梨子"},
        {"plain adverbial-predicate", "吃苹果"},   {"plain adverbial-predicate", "吃橘子"},
        {"plain adverbial-predicate", "啃橘子"},   {"plain adverbial-predicate", "啃梨子"},
        // Test keys, and three phrases written without their head tag.
        {"tagged attributive-object", "fun1"},     {"tagged attributive-object", word + word},
        {"tagged attributive-subject", "fun1"},    {"tagged attributive-subject", "fun2"},
        {"tagged attributive-subject", "fun3"},    {"tagged adverbial-predicate", "fun1"},
        {"tagged adverbial-predicate", "一下下打"}, {"tagged adverbial-predicate", "能打"},
        {"tagged predicate-complements", word + "的苹果"},
        {"tagged predicate-complements", word + word + "t300"},
        {"tagged predicate-complements", "跑了"},
    };
    EXPECT_EQ(neverBuilt, expected);
}

}  // namespace
}  // namespace quor::lexicon
