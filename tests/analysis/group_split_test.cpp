/*
 * Follows sentences with two or three embedded groups from the placing of their codes, through the
 * split into slot texts, to the collocation checks. The placement test fills the position rows by
 * hand. The split tests classify tagged text, run the embedded clause analysis, build code lists
 * and counts from the result and then split by roles. The check tests read the improper counters,
 * which have one row per clause level. Counts add up inside a TestWorld, so each sentence gets a
 * fresh one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/embedded_clause_gate.h"
#include "analysis/group_instances.h"
#include "analysis/group_split.h"
#include "support/test_world.h"
#include "support_tokens.h"

namespace quor::analysis {
namespace {

using quor::testing::classifyTokens;
using quor::testing::TestWorld;
using C = intake::Component;
using Words = std::vector<std::string>;

// 他拿一个苹果 (a subject clause) 让 她拿苹果 (an object clause).
const std::string twoGroups =
    "他_ss00110400rr$拿_ss00120400v$一个_ss00140400mq$苹果_ss00130400n$让_ss00200400v$"
    "她_ss00310400rr$拿_ss00320400v$苹果_ss00330400n$。_ss00000400w$";
// 他拿苹果 (subject clause) 让 她吃苹果 (object clause) 知道 我走 (adverbial clause).
const std::string threeGroups =
    "他_ss00110400rr$拿_ss00120400v$苹果_ss00130400n$让_ss00200400v$她_ss00310400rr$吃_ss00320400v$"
    "苹果_ss00330400n$知道_ss00200400v$我_ss00510400rr$走_ss00520400v$。_ss00000400w$";

// The sentence's positions as the token loop records them: nested codes of the group words,
// main codes of the others (0 for punctuation).
void recordPositions(intake::ComponentPositions& p, const std::vector<int>& nested, const std::vector<int>& main) {
    // The word counts are added to and not set, so p has to be fresh. The length of nested becomes
    // the position count, and main needs at least as many entries because it is read at the same
    // index.
    for (std::size_t i = 0; i < nested.size(); ++i) {
        p.mainNestedComponentAt[i] = nested[i];
        p.mainComponentAt[i] = main[i];
        p.mainNestedWordCount += nested[i] > 0 ? 1 : 0;
        p.mainWordCount += main[i] > 0 ? 1 : 0;
    }
    p.positionCount = static_cast<int>(nested.size());
}

std::vector<int> row(const PositionRow& r, int n) { return {r.begin(), r.begin() + n}; }

TEST(GroupPlacement, EachGroupEndsJustBeforeAMainClausePosition) {
    struct Case {
        const char* what;
        std::vector<int> nested, main;
        int groups;
        std::vector<int> starts;  // -1: no start
        std::vector<std::vector<int>> codesAt;
    };
    // A start is an end position less the group's run length. In the first case the main words at
    // 2, 5 and 8 less runs of 2 give 0, 3 and 6. The second has no third main word, so jjc2 is
    // measured from the last position: 9 - 2 = 7. In the third, jjc1 takes the main word at 3 and
    // gets 3 - 2 = 1, and none of its codes is placed. In the fourth, jjc1 again uses the last
    // position, 5 - 2 = 3.
    const Case cases[] = {
        {"one main word between the groups, main words after the last",
         {1, 2, 0, 1, 2, 0, 1, 2, 0, 0}, {0, 0, 2, 0, 0, 5, 0, 0, 3, 6}, 3, {0, 3, 6},
         {{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 2, 0, 0}}},
        {"a main clause of two positions: jjc2 ends before the last position",
         {1, 2, 0, 1, 2, 3, 0, 1, 2, 0}, {0, 0, 2, 0, 0, 0, 5, 0, 0, 0}, 3, {0, 3, 7},
         {{1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 2, 3, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 1, 2, 0}}},
        {"two main words before jjc1: its start lies in the gap",
         {1, 2, 0, 0, 1, 2, 0}, {0, 0, 2, 3, 0, 0, 0}, 2, {0, 1},
         {{1, 2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}}},
        {"no main-clause position: jjc0 has no start",
         {1, 2, 0, 1, 2, 0}, {0, 0, 0, 0, 0, 0}, 2, {-1, 3},
         {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 2, 0}}},
    };
    for (const auto& c : cases) {
        TestWorld t;
        auto& p = t.world.sentence.components;
        recordPositions(p, c.nested, c.main);
        const GroupCodeLists lists = buildGroupCodeLists(c.nested);
        std::vector<int> runs(maxRunLengths, 0);
        positiveRunLengths(std::span<const int>(c.nested), runs);
        const GroupPlacement placed = placeGroups(p, lists, runs, c.groups);
        const int n = p.positionCount;
        for (int g = 0; g < c.groups; ++g) {
            const auto at = static_cast<std::size_t>(g);
            // The start is read only if the placed flag is set; -1 exists only in the table above,
            // as the sign for a group that was not placed.
            EXPECT_EQ(placed.placed[at] ? placed.starts[at] : -1, c.starts[at]) << c.what << " group " << g;
            EXPECT_EQ(row(placed.codesAt[at], n), c.codesAt[at]) << c.what << " group " << g;
        }
    }
}

// Empty slots are left out, so a comparison covers the words and their order but not their slot
// numbers. A component without words gives an empty list.
std::vector<std::string> filled(const SlotTexts& texts) {
    std::vector<std::string> out;
    for (const auto& text : texts)
        if (!text.empty()) out.push_back(text);
    return out;
}

struct Opened {
    GroupCodeLists lists;
    std::array<ComponentCounts, embeddedGroupLimit> counts{};
};

// Classifies the sentence and opens its groups as the analyses do (the gate's log is kept).
Opened open(TestWorld& t, const std::string& tagged, int tokens) {
    classifyTokens(t.world, tagged, tokens);
    analyseEmbeddedClauses(t.world);
    Opened o;
    // The lists and counts are built last because they read the component rows and run lengths of
    // the processed sentence. Each group's counts pair its code list with the run length of the
    // same group.
    o.lists = buildGroupCodeLists(t.world.sentence.components.mainNestedComponentAt);
    for (std::size_t g = 0; g < embeddedGroupLimit; ++g)
        o.counts[g] = countComponents(o.lists[g], t.world.sentence.embedded.runLengths[g]);
    return o;
}

struct LevelCase {
    int level;  // 0 main clause, g + 1 group g
    int component;
    Words words;
};

// Level 0 has to be handled first, since the group index is the level less one and would be
// negative.
const ClauseLevelTexts& levelOf(const GroupSplit& split, int level) {
    return level == 0 ? split.main : split.groups[static_cast<std::size_t>(level - 1)];
}

TEST(GroupSplit, ThreeLevelsOfATwoGroupSentence) {
    TestWorld t;
    const Opened o = open(t, twoGroups, 9);
    const GroupSplit split = splitGroups(t.world, twoGroupSplit, {1, 3, 0}, o.lists, o.counts);
    const LevelCase cases[] = {
        {0, C::subject, {}}, {0, C::predicate, {"让"}}, {0, C::object, {}},
        // The subject clause's subject from the clause-level slots, its others nested.
        {1, C::subject, {"他"}}, {1, C::predicate, {"拿"}}, {1, C::object, {"苹果"}}, {1, C::attributive, {"一个"}},
        // The object clause's object from the clause-level slots.
        {2, C::subject, {"她"}}, {2, C::predicate, {"拿"}}, {2, C::object, {"苹果"}}, {2, C::attributive, {}},
    };
    for (const auto& c : cases) {
        const auto at = static_cast<std::size_t>(c.component);
        EXPECT_EQ(filled(levelOf(split, c.level).words[at]), c.words) << c.level << "/" << c.component;
    }
    EXPECT_EQ(filled(split.groups[0].categories[C::attributive]), Words{"数量类"});
    // jjc1 reads the nested-level lists after jjc0's words.
    EXPECT_EQ(split.groups[1].starts, (std::array<int, 7>{0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(split.groups[0].starts, (std::array<int, 7>{}));

    // Without roles every group word comes from the nested-level slots: the object clause's
    // object slot there is empty, and so is each group's first subject slot.
    const GroupSplit noRoles = splitGroups(t.world, twoGroupSplit, {0, 0, 0}, o.lists, o.counts);
    EXPECT_EQ(filled(noRoles.groups[1].words[C::object]), Words{});
    EXPECT_EQ(filled(noRoles.groups[0].words[C::subject]), Words{});
    EXPECT_EQ(filled(noRoles.groups[0].words[C::object]), Words{"苹果"});
    EXPECT_EQ(filled(noRoles.main.words[C::predicate]), Words{"让"});
}

TEST(GroupSplit, FourLevelsOfAThreeGroupSentence) {
    TestWorld t;
    const Opened o = open(t, threeGroups, 11);
    const GroupSplit split = splitGroups(t.world, threeGroupSplit, {1, 3, 5}, o.lists, o.counts);
    const LevelCase cases[] = {
        {0, C::predicate, {"让", "知道"}}, {0, C::subject, {}}, {0, C::adverbial, {}},
        {1, C::subject, {"他"}}, {1, C::predicate, {"拿"}}, {1, C::object, {"苹果"}},
        {2, C::subject, {"她"}}, {2, C::predicate, {"吃"}}, {2, C::object, {"苹果"}},
        {3, C::subject, {"我"}}, {3, C::predicate, {"走"}}, {3, C::object, {}}, {3, C::adverbial, {}},
    };
    for (const auto& c : cases) {
        const auto at = static_cast<std::size_t>(c.component);
        EXPECT_EQ(filled(levelOf(split, c.level).words[at]), c.words) << c.level << "/" << c.component;
    }
    // jjc2 starts after the words of both groups before it: one subject of jjc0 and one of jjc1
    // give 2, and the same holds for the objects.
    EXPECT_EQ(split.groups[2].starts[C::subject], 2);
    EXPECT_EQ(split.groups[2].starts[C::object], 2);
    // Each level's subject, predicate and object marks: the main clause's own codes, jjc2's
    // markers 8 and other-word marks 12.
    EXPECT_EQ(row(split.coreMarks[0][1], 11), (std::vector<int>{0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0}));
    EXPECT_EQ(row(split.coreMarks[3][0], 11), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 8, 12, 0}));
    // The predicate row has no 12 at position 8, because predicate marks leave out a group's other
    // words.
    EXPECT_EQ(row(split.coreMarks[3][1], 11), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 0}));
    EXPECT_EQ(row(split.coreMarks[2][2], 11), (std::vector<int>{0, 0, 0, 0, 11, 11, 7, 0, 0, 0, 0}));
}

TEST(GroupSplit, ThePredicateOfThreeGroupsIsDividedByItsMarks) {
    // Marks 2, 9, 7, 8 at positions 1, 4, 8, 12.
    PositionRow main{}, jjc0{}, jjc1{}, jjc2{};
    main[1] = 2;
    jjc0[4] = 2;
    jjc0[3] = 1;
    jjc1[8] = 2;
    jjc2[12] = 2;
    jjc2[13] = 3;
    const GroupCodes codes{main, {jjc0, jjc1, jjc2}};
    GroupMarkRows marks;
    GroupSlots slots;
    // Members are indexed by component code less one, and the count of 14 takes in position 13.
    // The subject at position 3 and the object at 13 get no mark, so the four predicates are
    // numbered 0 to 3 in sentence order.
    partitionFromCodes(threeGroupSplit.shape, threeGroupSplit.members[C::predicate - 1], 14, {}, codes, marks, slots);
    EXPECT_EQ(std::vector<int>(slots.main.view().begin(), slots.main.view().end()), std::vector<int>{0});
    EXPECT_EQ(std::vector<int>(slots.groups[0].view().begin(), slots.groups[0].view().end()), std::vector<int>{1});
    EXPECT_EQ(std::vector<int>(slots.groups[1].view().begin(), slots.groups[1].view().end()), std::vector<int>{2});
    EXPECT_EQ(std::vector<int>(slots.groups[2].view().begin(), slots.groups[2].view().end()), std::vector<int>{3});
    EXPECT_EQ(row(marks.markers, 14), (std::vector<int>{0, 2, 0, 0, 9, 0, 0, 0, 7, 0, 0, 0, 8, 0}));
}

// The row is the clause level: 0 for the main clause, g + 1 for group g. This count per kind rises
// even if the verdict is kept from improperCollocationCount for want of gating words.
int improper(const World& w, int row, CheckKind kind) {
    return w.sentence.counters.checkImproperCounts[static_cast<std::size_t>(row)][static_cast<std::size_t>(kind)];
}

TEST(GroupChecks, EachLevelCountsInItsOwnRow) {
    TestWorld two;
    classifyTokens(two.world, twoGroups, 9);
    analyseEmbeddedClauses(two.world);
    // 她拿 of jjc1 is improper; everything else is proper.
    EXPECT_EQ(improper(two.world, 2, CheckKind::subjPred), 1);
    // Comparing the whole array also shows that the other levels stayed at 0.
    EXPECT_EQ(two.world.sentence.counters.improperCollocationCount, (std::array<int, improperCountEntries>{0, 0, 1}));

    TestWorld three;
    std::string herWalk = threeGroups;
    // The search includes the tag so that the right token is found, and only the bytes of the word
    // are replaced, which leaves the tag as it was. Without a match find would return npos and
    // replace would throw.
    herWalk.replace(herWalk.find("我_ss00510400rr"), std::string("我").size(), "她");
    classifyTokens(three.world, herWalk, 11);
    analyseEmbeddedClauses(three.world);
    EXPECT_NE(three.log().find("她走---主语谓语--搭配不当。"), std::string::npos);
    EXPECT_EQ(improper(three.world, 3, CheckKind::subjPred), 1);
    EXPECT_EQ(three.world.sentence.counters.improperCollocationCount, (std::array<int, improperCountEntries>{0, 0, 0, 1}));
}

TEST(GroupChecks, AGroupsImproperVerdictCountsForTheSentenceOnlyWithItsGatingWords) {
    struct Case {
        const char* what;
        const CheckInstance& instance;
        int gated;  // a component whose count of 0 keeps the verdict from the sentence's count
    };
    const Case cases[] = {
        {"two groups, jjc0 predicate-object: jjc0's objects", twoGroupInstances[3], C::object},
        {"two groups, main attributive-object: main objects", twoGroupInstances[6], C::object},
        {"two groups, main attributive-object: main attributives", twoGroupInstances[6], C::attributive},
        {"three groups, jjc2 predicate-object: jjc2's objects", threeGroupInstances[7], C::object},
        {"three groups, jjc1 attributive-object: jjc1's attributives", threeGroupInstances[16], C::attributive},
        {"three groups, jjc1 attributive-object: jjc1's objects", threeGroupInstances[16], C::object},
    };
    // Only slot 1 holds a pair, so an improper count of exactly 1 also shows that the empty slots
    // give no verdict.
    CheckSlots slots;
    slots[1] = {"", "", "", "吃石头", "行为动词物体类", ""};
    for (const auto& c : cases) {
        for (const bool present : {false, true}) {
            // A new world for each run keeps the counters of the previous run out of the expected
            // numbers.
            TestWorld t;
            // The other gates stay at 1, so a different result can come only from the component
            // under test.
            std::array<int, 7> gates{1, 1, 1, 1, 1, 1, 1};
            gates[static_cast<std::size_t>(c.gated)] = present ? 1 : 0;
            collocationCheck(t.world, c.instance, slots, gates);
            const auto& counters = t.world.sentence.counters;
            EXPECT_EQ(improper(t.world, c.instance.row, c.instance.kind), 1) << c.what;
            EXPECT_EQ(counters.improperCollocationCount[static_cast<std::size_t>(c.instance.row)], present ? 1 : 0) << c.what;
        }
    }
}

TEST(GroupChecks, VerdictTextsBySite) {
    struct Case {
        const CheckInstance& instance;
        bool proper;
        int site;
        const char* text;
    };
    // The texts follow no single pattern, so they are pinned one by one. twoGroupInstances[0]
    // opens with a space at site 4 and with three dashes at site 5; threeGroupInstances[21]
    // carries the digit 6 at site 6 in its proper text but not in its improper one. Deriving one
    // text from another would change the log.
    const Case cases[] = {
        {twoGroupInstances[0], true, 4, " 主语谓语--搭配正确。"},
        {twoGroupInstances[0], true, 5, "---主语谓语--搭配正确。"},
        {twoGroupInstances[0], false, 5, "---主语谓语--搭配不当。"},
        {twoGroupInstances[4], false, 5, " 主语谓语--搭配不当5。"},
        {twoGroupInstances[4], true, 7, " 主语谓语--搭配正确7。"},
        {twoGroupInstances[11], true, 7, "---定语主语--搭配正确。"},
        {twoGroupInstances[11], true, 6, " 定语主语--搭配正确。"},
        {twoGroupInstances[13], true, 0, "----谓语补语---搭配正确。"},
        {twoGroupInstances[13], true, 1, "---谓语补语--搭配正确。"},
        {threeGroupInstances[1], false, 0, "--0-谓语宾语--搭配不当。"},
        {threeGroupInstances[1], false, 2, "--2-谓语宾语--搭配不当。"},
        {threeGroupInstances[1], false, 3, "-3--谓语宾语--搭配不当。"},
        {threeGroupInstances[1], false, 4, "--4-谓语宾语--搭配不当。"},
        {threeGroupInstances[1], false, 5, "---谓语宾语--搭配不当。"},
        {threeGroupInstances[1], false, 7, "---谓语宾语--搭配不当。"},
        {threeGroupInstances[17], false, 4, "--4-定语主语--搭配不当。"},
        {threeGroupInstances[17], false, 5, "---定语主语--搭配不当。"},
        {threeGroupInstances[21], true, 0, "--0-定语主语--搭配正确。"},
        {threeGroupInstances[21], true, 1, "-1--定语主语--搭配正确。"},
        {threeGroupInstances[21], true, 5, "-5--定语主语--搭配正确。"},
        {threeGroupInstances[21], true, 6, "-6--定语主语--搭配正确。"},
        {threeGroupInstances[21], true, 7, "--7-定语主语--搭配正确。"},
        {threeGroupInstances[21], false, 6, "---定语主语--搭配不当。"},
        {threeGroupInstances[21], false, 7, "-7-定语主语--搭配不当。"},
        {threeGroupInstances[23], true, 0, "----谓语补语---搭配正确。"},
    };
    for (const auto& c : cases) {
        const VerdictTexts& texts = c.proper ? c.instance.proper : c.instance.improper;
        EXPECT_EQ(texts.at(c.site), c.text) << c.instance.banner.first << " site " << c.site;
    }
}

}  // namespace
}  // namespace quor::analysis
