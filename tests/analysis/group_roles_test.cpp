// The roles of the nested groups of two-group and three-group sentences; the groups'
// code lists are in group_code_lists_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/three_group_roles.h"
#include "analysis/two_group_roles.h"
#include "support/test_world.h"

namespace quor::analysis {
namespace {

using quor::testing::TestWorld;
using C = intake::Component;

// The word slots a role case sets: clause-level words of a component from slot 1 on, and
// nested-level words at given slots.
struct ClauseWords {
    // Word k of the vector goes to slot k + 1, so the order of words in a case fixes their slots.
    int component;
    std::vector<const char*> words;
};
// The slot is explicit because nested words of all groups share one numbering per component: with
// one subject in jjc0, the first subject of jjc1 stands in slot 2.
struct NestedWord {
    int component;
    int slot;
    const char* word;
};

// Slots that a case does not name stay empty, and an empty nested word can match an empty
// clause-level slot. Cases therefore set a nested predicate unless that match is what they test.
void setSlots(World& world, const std::vector<ClauseWords>& clause, const std::vector<NestedWord>& nested) {
    for (const auto& c : clause)
        for (std::size_t k = 0; k < c.words.size(); ++k) world.sentence.slots.slot(c.component, static_cast<int>(k) + 1).word = c.words[k];
    for (const auto& n : nested) world.sentence.slots.slot(n.component, n.slot).nestedWord = n.word;
}

// Components not listed count 0; a component listed twice keeps the last number.
ComponentCounts counts(std::initializer_list<std::pair<int, int>> entries) {
    ComponentCounts out{};
    for (const auto& [component, n] : entries) out[static_cast<std::size_t>(component)] = n;
    return out;
}

// The counts are given apart from the nested words, so a case can let them disagree and show which
// of the two a test asks. `printed` is the whole log, with the messages of all tests that held;
// `role` is the final decision, 0 for none.
struct FirstGroupCase {
    const char* what;
    std::vector<ClauseWords> clause;
    std::vector<NestedWord> nested;
    ComponentCounts jjc0;
    std::string printed;
    int role;
};

// The first nested words most cases use: predicate 走, subject 他.
const std::vector<NestedWord> walking = {{C::predicate, 1, "走"}, {C::subject, 1, "他"}};

// Takes the words by value, so shared sets such as `walking` stay as they are and calls can be
// nested to add several words.
std::vector<NestedWord> with(std::vector<NestedWord> words, NestedWord more) {
    words.push_back(more);
    return words;
}

// The tests look for the group's first nested words among the clause-level words of one component.
// They run in the order adverbial, attributive, subject, object; each one that holds prints its
// message and replaces the role, so the last one wins. With 他 and 走 among both the adverbials and
// the objects the log has both messages and the role is 3.
TEST(TwoGroupRoles, Jjc0ByItsFirstNestedWords) {
    const std::string D = "第一组jjc0为状语从附分句", A = "第一组jjc0为定语从附分句", S = "第一组jjc0为主语从附分句",
                      O = "第一组jjc0为宾语从附分句";
    // After predicate and subject, one more word is asked by the group's counts. For the adverbial
    // test an attributive comes first and an object is asked only without one: with both counted,
    // 小 among the adverbials is enough. The attributive test asks an adverbial first, so a missing
    // 很 fails it although 苹果 is there. In the last case all words are empty and match empty slots;
    // only the subject test fails, because the group counts no subject.
    const FirstGroupCase cases[] = {
        {"adverbial: predicate and subject among the adverbials", {{C::adverbial, {"他", "走"}}}, walking, {}, D, 5},
        {"adverbial: a nested adverbial word stops it", {{C::adverbial, {"他", "走"}}},
         with(walking, {C::adverbial, 1, "很"}), {}, "", 0},
        {"adverbial: the subject must be there", {{C::adverbial, {"走", "她"}}}, walking, {}, "", 0},
        {"adverbial: an attributive of the group must be there", {{C::adverbial, {"他", "走"}}},
         with(walking, {C::attributive, 1, "小"}), counts({{C::attributive, 1}}), "", 0},
        {"adverbial: with it", {{C::adverbial, {"他", "走", "小"}}}, with(walking, {C::attributive, 1, "小"}),
         counts({{C::attributive, 1}, {C::object, 1}}), D, 5},
        {"adverbial: an object when there is no attributive", {{C::adverbial, {"他", "走"}}},
         with(walking, {C::object, 1, "苹果"}), counts({{C::object, 1}}), "", 0},
        {"attributive: predicate and subject among the attributives", {{C::attributive, {"他", "走"}}}, walking, {}, A, 4},
        {"attributive: an adverbial of the group first", {{C::attributive, {"他", "走", "苹果"}}},
         with(with(walking, {C::adverbial, 1, "很"}), {C::object, 1, "苹果"}),
         counts({{C::adverbial, 1}, {C::object, 1}}), "", 0},
        {"attributive: then an object", {{C::attributive, {"他", "走", "苹果"}}}, with(walking, {C::object, 1, "苹果"}),
         counts({{C::object, 1}}), A, 4},
        {"subject: asks the group's subjects, not the word", {{C::subject, {"走"}}}, with(walking, {C::subject, 1, ""}),
         counts({{C::subject, 1}}), S, 1},
        {"subject: no subject in the group", {{C::subject, {"走"}}}, {{C::predicate, 1, "走"}}, {}, "", 0},
        {"subject: an adverbial, then an attributive, then an object", {{C::subject, {"走", "小"}}},
         {{C::predicate, 1, "走"}, {C::adverbial, 1, "很"}, {C::attributive, 1, "小"}},
         counts({{C::subject, 1}, {C::attributive, 1}}), S, 1},
        {"subject: the object word missing", {{C::subject, {"走"}}}, {{C::predicate, 1, "走"}, {C::object, 1, "苹果"}},
         counts({{C::subject, 1}, {C::object, 1}}), "", 0},
        {"object: predicate and subject among the objects", {{C::object, {"他", "走"}}}, walking, {}, O, 3},
        {"object: an adverbial of the group must be there", {{C::object, {"他", "走"}}},
         with(walking, {C::adverbial, 1, "很"}), counts({{C::adverbial, 1}}), "", 0},
        {"both the adverbial and the object test: the object wins", {{C::adverbial, {"他", "走"}}, {C::object, {"他", "走"}}},
         walking, {}, D + O, 3},
        {"no nested predicate: empty slots match", {}, {}, {}, D + A + O, 3},
    };
    for (const auto& c : cases) {
        TestWorld t;
        setSlots(t.world, c.clause, c.nested);
        EXPECT_EQ(decideFirstGroupRole(t.world, twoGroupJjc0Tests, c.jjc0), c.role) << c.what;
        // Comparing the whole log also shows that a failed test prints nothing.
        EXPECT_EQ(t.log(), c.printed) << c.what;
    }
}

// Shared by the two-group decision on jjc1, where the jjc1 field is 0 and unused, and the
// three-group decision on jjc2, which reads both roles. The order of `counts` is not that of the
// role codes: index 0 is role 5, index 1 role 4, index 2 role 1, index 3 role 3.
struct RoleCountCase {
    int jjc0, jjc1;
    std::array<int, 4> counts;  // adverbial, attributive, subject, object
    int role;
};

// The role of jjc0 must itself have a positive count, or the result is 0: role 4 with {0, 0, 1, 1}
// decides nothing. Another role with a positive count then goes to jjc1; if there is none, both
// groups share the role, as in {0, 1, 0, 0}, which gives 4 again. Where two others are positive
// the order of the rows decides: role 5 with {1, 2, 1, 0} gives 4, not 1. Negative counts act like
// 0.
TEST(TwoGroupRoles, Jjc1FromJjc0sRoleAndTheRoleCounts) {
    const RoleCountCase cases[] = {
        {4, 0, {1, 1, 0, 0}, 5}, {4, 0, {0, 1, 1, 0}, 1}, {4, 0, {0, 1, 0, 1}, 3}, {4, 0, {0, 1, 0, 0}, 4},
        {4, 0, {0, 0, 1, 1}, 0}, {4, 0, {-1, 1, 0, -2}, 4},
        {5, 0, {1, 1, 0, 0}, 4}, {5, 0, {1, 0, 1, 0}, 1}, {5, 0, {1, 0, 0, 1}, 3}, {5, 0, {1, 0, 0, 0}, 5},
        {5, 0, {1, 2, 1, 0}, 4}, {5, 0, {0, 1, 1, 1}, 0},
        {1, 0, {1, 0, 1, 0}, 5}, {1, 0, {0, 1, 1, 0}, 4}, {1, 0, {0, 0, 1, 1}, 3}, {1, 0, {0, 0, 1, 0}, 1},
        {3, 0, {1, 0, 0, 1}, 5}, {3, 0, {0, 0, 1, 1}, 1}, {3, 0, {0, 1, 0, 1}, 4}, {3, 0, {0, 0, 0, 1}, 3},
        {0, 0, {1, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        TestWorld t;
        t.world.sentence.embedded.embeddedRoleCounts = c.counts;
        // anyRole stands in the place of the second earlier role, because the rows for jjc1 depend
        // on jjc0's role alone.
        const int role = decideByRoleCounts(t.world, twoGroupJjc1Rows, c.jjc0, anyRole, c.counts, twoGroupJjc1Messages);
        EXPECT_EQ(role, c.role) << c.jjc0 << " " << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
        EXPECT_EQ(t.log(), std::string(twoGroupJjc1Messages.of(c.role))) << c.jjc0;
    }
}

// Runs both decisions as one: the role found for jjc0 selects the rows for jjc1. The subject role
// 1 with counts {0, 0, 2, 3} leaves object, 3, for jjc1. The third role stays 0, as there is no
// third group.
TEST(TwoGroupRoles, BothDecisionsAreClosedByAFullStop) {
    TestWorld t;
    setSlots(t.world, {{C::subject, {"走"}}}, {{C::predicate, 1, "走"}});
    t.world.sentence.embedded.embeddedRoleCounts = {0, 0, 2, 3};
    const GroupRoles roles = assignTwoGroupRoles(t.world, {counts({{C::subject, 1}}), {}});
    EXPECT_EQ(roles, (GroupRoles{1, 3, 0}));
    EXPECT_EQ(t.log(), "第一组jjc0为主语从附分句。第2组jjc1为宾语从附分句。");

    TestWorld none;
    // All counts are positive, yet jjc1 gets no role, because jjc0 has none to start from. Both
    // full stops are still printed.
    none.world.sentence.embedded.embeddedRoleCounts = {2, 2, 2, 2};
    // Without this nested predicate, empty words would match empty slots and jjc0 would get a
    // role.
    setSlots(none.world, {}, {{C::predicate, 1, "走"}});
    EXPECT_EQ(assignTwoGroupRoles(none.world, {}), GroupRoles{});
    EXPECT_EQ(none.log(), "。。");
}

// These tests share their driver with the two-group ones but ask for other words. The adverbial
// and object tests are content with the predicate: 走 among the adverbials is enough even when the
// subject 他 is not there, which fails in a two-group sentence. The messages differ in wording too,
// so the two sets of texts cannot be shared.
TEST(ThreeGroupRoles, Jjc0ByRulesOfItsOwn) {
    const std::string D = "第一组jjc0为状语从附附句", A = "第一组jjc0为定语从附附句", S = "第一组jjc0为主语从附附句",
                      O = "第一组jjc0为宾语从附附句";
    // Only the predicate, unlike `walking`: most tests here do not need a subject, and cases that
    // do add it themselves.
    const std::vector<NestedWord> walks = {{C::predicate, 1, "走"}};
    // Nested words and counts can pull apart. In the object case with 苹果 the group counts no
    // object, but the nested object word alone stops the test. The subject test works the other
    // way round: with no further word it asks for a counted subject and needs no nested one.
    const FirstGroupCase cases[] = {
        {"adverbial: the predicate alone, whatever the subject", {{C::adverbial, {"走"}}}, with(walks, {C::subject, 1, "他"}),
         {}, D, 5},
        {"adverbial: an attributive of the group must be there", {{C::adverbial, {"走"}}},
         with(walks, {C::attributive, 1, "小"}), counts({{C::attributive, 1}}), "", 0},
        {"adverbial: an object when there is no attributive", {{C::adverbial, {"走", "苹果"}}},
         with(walks, {C::object, 1, "苹果"}), counts({{C::object, 1}}), D, 5},
        {"attributive: no adverbial and no object: a subject that is there", {{C::attributive, {"走", "他"}}},
         with(walks, {C::subject, 1, "他"}), counts({{C::subject, 1}}), A, 4},
        {"attributive: without subjects it fails", {{C::attributive, {"走", "他"}}}, walks, {}, "", 0},
        {"attributive: an adverbial of the group first", {{C::attributive, {"走", "很"}}},
         with(walks, {C::adverbial, 1, "很"}), counts({{C::adverbial, 1}}), A, 4},
        {"subject: no other word: the group's subjects", {{C::subject, {"走"}}}, walks, counts({{C::subject, 1}}), S, 1},
        {"subject: without subjects it fails", {{C::subject, {"走"}}}, walks, {}, "", 0},
        {"subject: an object of the group must be there", {{C::subject, {"走"}}}, with(walks, {C::object, 1, "苹果"}),
         counts({{C::object, 1}}), "", 0},
        {"object: the predicate alone", {{C::object, {"走"}}}, walks, {}, O, 3},
        {"object: an attributive of the group must be there", {{C::object, {"走", "小"}}},
         with(walks, {C::attributive, 1, "小"}), counts({{C::attributive, 1}}), O, 3},
        {"object: a nested object word stops it", {{C::object, {"走"}}}, with(walks, {C::object, 1, "苹果"}), {}, "", 0},
        {"both the adverbial and the object test: the object wins", {{C::adverbial, {"走"}}, {C::object, {"走"}}}, walks,
         {}, D + O, 3},
    };
    for (const auto& c : cases) {
        TestWorld t;
        setSlots(t.world, c.clause, c.nested);
        EXPECT_EQ(decideFirstGroupRole(t.world, threeGroupJjc0Tests, c.jjc0), c.role) << c.what;
        EXPECT_EQ(t.log(), c.printed) << c.what;
    }
}

// The words of jjc1 are found by counting past those of jjc0: a probe takes the nested slot after
// jjc0's number of that component. Here 她 and 走 are in slot 2, after one subject and one
// predicate, while 小 is in slot 1, because jjc0 has no attributive. Each test can hold by its
// head, by its cascade or by both, and prints once for each.
TEST(ThreeGroupRoles, Jjc1ByItsProbeWordsHeadsAndCascades) {
    const std::string D = "第2组jjc1为状语从附附句", A = "第2组jjc1为定语从附附句", O = "第2组jjc1为宾语从附附句";
    struct Case {
        const char* what;
        std::vector<ClauseWords> clause;
        std::vector<NestedWord> nested;
        ComponentCounts jjc0, jjc1;
        // The length of jjc0 in words. It selects the cascade member and also a slot: with a
        // length of 4 the attributive cascade looks at nested attributive slot 5, and finding 小
        // there, which is not among the clause's attributives, it fails.
        int len0;
        std::string printed;
        int role;
    };
    // jjc0 has one subject and one predicate; the probes are the second nested words.
    const std::vector<NestedWord> probes = {{C::subject, 2, "她"}, {C::predicate, 2, "走"}};
    // Both counts matter twice: they place the probes in slot 2, and a count of 0 removes the
    // probe altogether. A count of 5 predicates removes it as well, even though 走 is waiting in
    // slot 6.
    const ComponentCounts jjc0 = counts({{C::subject, 1}, {C::predicate, 1}});
    const Case cases[] = {
        // Test 1 holds by its head and by cascade member 3; the last test's cascade asks no
        // adverbial of jjc1 and holds as well.
        {"adverbial test 1, head and cascade", {{C::adverbial, {"小", "她", "走"}}}, with(probes, {C::attributive, 1, "小"}),
         jjc0, counts({{C::subject, 1}, {C::attributive, 1}}), 3, D + D + D, 5},
        {"the probe word must match", {{C::adverbial, {"她", "走"}}}, with(probes, {C::attributive, 1, "小"}), jjc0,
         counts({{C::subject, 1}, {C::attributive, 1}}), 1, "", 0},
        {"a nested first adverbial stops the head; a length outside the cascade adds nothing",
         {{C::adverbial, {"小", "她", "走"}}}, with(with(probes, {C::attributive, 1, "小"}), {C::adverbial, 1, "很"}), jjc0,
         counts({{C::subject, 1}, {C::attributive, 1}}), 7, "", 0},
        {"the last cascade ignores jjc1's count of the component", {{C::attributive, {"她", "走"}}}, probes, jjc0,
         counts({{C::subject, 1}}), 4, A, 4},
        {"the cascade asks the slot after jjc0's length", {{C::attributive, {"她", "走"}}},
         with(probes, {C::attributive, 5, "小"}), jjc0, counts({{C::subject, 1}}), 4, "", 0},
        {"no predicate probe without jjc0's predicate", {{C::attributive, {"她", "走"}}}, probes,
         counts({{C::subject, 1}}), counts({{C::subject, 1}}), 4, "", 0},
        {"nor with five of them", {{C::attributive, {"她", "走"}}}, with(probes, {C::predicate, 6, "走"}),
         counts({{C::subject, 1}, {C::predicate, 5}}), counts({{C::subject, 1}}), 4, "", 0},
        {"no subject probe without jjc1's subjects", {{C::attributive, {"她", "走"}}}, probes, jjc0, {}, 4, "", 0},
        {"a later block overrides", {{C::attributive, {"她", "走"}}, {C::object, {"她", "走"}}}, probes, jjc0,
         counts({{C::subject, 1}}), 4, A + O, 3},
    };
    for (const auto& c : cases) {
        TestWorld t;
        setSlots(t.world, c.clause, c.nested);
        EXPECT_EQ(decideThreeGroupJjc1Role(t.world, {c.jjc0, c.jjc1, {}}, c.len0), c.role) << c.what;
        // The number of repeated messages shows how many heads and cascades held, which the role
        // alone would hide.
        EXPECT_EQ(t.log(), c.printed) << c.what;
    }
}

// Goes through the heads and cascades one at a time by changing only counts and jjc0's length.
TEST(ThreeGroupRoles, Jjc1TestByTest) {
    // Every nested word is empty, so a computed probe matches every empty clause-level slot:
    // those of the block's component are all empty, those of the other blocks' all taken,
    // and only the block under test can hold. The count is how many times it prints.
    struct Case {
        const char* what;
        // The component whose clause-level slots stay empty; it is also the role expected when the
        // block holds.
        int block;
        ComponentCounts jjc0, jjc1;
        int len0;
        int prints;
    };
    // One predicate and one subject in jjc0, the least that gives the adverbial, attributive and
    // object blocks both of their probes. The subject block has no use for the subject probe, so
    // its cases build their own counts.
    const ComponentCounts ps = counts({{C::predicate, 1}, {C::subject, 1}});
    // Pairs of cases differ in one value. Raising the length from 1 to 2 turns one message into
    // three, as two cascades join the head of adverbial test 1. Limits on probes depend on the
    // block: five attributives in jjc0 leave the adverbial block without its probe, while the
    // object block still has one after six.
    const Case cases[] = {
        {"adverbial 1, head", C::adverbial, ps, counts({{C::attributive, 1}, {C::subject, 1}}), 1, 1},
        {"adverbial 1, head and cascade; 3's cascade too", C::adverbial, ps, counts({{C::attributive, 1}, {C::subject, 1}}), 2, 3},
        {"adverbial 2, head", C::adverbial, ps, counts({{C::object, 1}, {C::subject, 1}}), 1, 1},
        {"adverbial 3, head", C::adverbial, ps, counts({{C::adverbial, 1}, {C::subject, 1}}), 1, 1},
        {"adverbial 3, cascade without jjc1's adverbials", C::adverbial, ps, counts({{C::subject, 1}}), 5, 1},
        {"adverbial: no attributive probe past jjc0's fourth", C::adverbial,
         counts({{C::predicate, 1}, {C::subject, 1}, {C::attributive, 5}}), counts({{C::attributive, 1}, {C::subject, 1}}), 1, 0},
        {"adverbial: no subject probe without jjc0's subjects", C::adverbial, counts({{C::predicate, 1}}),
         counts({{C::attributive, 1}, {C::subject, 1}}), 1, 0},
        {"attributive 1, head", C::attributive, ps, counts({{C::adverbial, 1}, {C::subject, 1}}), 1, 1},
        {"attributive 2, head", C::attributive, ps, counts({{C::object, 1}, {C::subject, 1}}), 1, 1},
        {"attributive 3, head", C::attributive, ps, counts({{C::attributive, 1}, {C::subject, 1}}), 1, 1},
        {"subject 1 and 4, heads", C::subject, counts({{C::predicate, 1}, {C::adverbial, 1}}),
         counts({{C::subject, 1}, {C::adverbial, 1}}), 1, 2},
        {"subject 4 alone: no adverbial probe without jjc0's adverbials", C::subject, counts({{C::predicate, 1}}),
         counts({{C::subject, 1}, {C::adverbial, 1}}), 1, 1},
        {"subject 2, head", C::subject, counts({{C::predicate, 1}, {C::attributive, 1}}),
         counts({{C::attributive, 1}, {C::subject, 1}}), 1, 1},
        {"subject 3, head", C::subject, counts({{C::predicate, 1}, {C::object, 1}}), counts({{C::object, 1}, {C::subject, 1}}), 1, 1},
        {"subject 4, cascade", C::subject, counts({{C::predicate, 1}}), counts({{C::subject, 1}}), 3, 1},
        {"object 1, head", C::object, ps, counts({{C::adverbial, 1}, {C::subject, 1}}), 1, 1},
        {"object 2, head, attributive probe up to jjc0's sixth", C::object,
         counts({{C::predicate, 1}, {C::subject, 1}, {C::attributive, 6}}), counts({{C::attributive, 1}, {C::subject, 1}}), 1, 1},
        {"object 3, head", C::object, ps, counts({{C::object, 1}, {C::subject, 1}}), 1, 1},
        {"object: no predicate probe past jjc0's fourth", C::object, counts({{C::predicate, 5}, {C::subject, 1}}),
         counts({{C::object, 1}, {C::subject, 1}}), 1, 0},
    };
    // A word that equals no probe, once for each slot, so that no empty slot is left in the blocks
    // that must fail.
    const std::vector<const char*> taken(slotsPerComponent, "y");
    for (const auto& c : cases) {
        TestWorld t;
        std::vector<ClauseWords> clause;
        for (int block : {C::adverbial, C::attributive, C::subject, C::object})
            if (block != c.block) clause.push_back({block, taken});
        setSlots(t.world, clause, {});
        const int role = decideThreeGroupJjc1Role(t.world, {c.jjc0, c.jjc1, {}}, c.len0);
        // With no message expected, the role has to be 0 as well: printing and deciding go
        // together.
        EXPECT_EQ(role, c.prints > 0 ? c.block : 0) << c.what;
        // The expected text comes from the table that the decision itself uses, so this test
        // checks how often a block prints; the wording is checked by the test above.
        std::string printed;
        for (const auto& b : threeGroupJjc1Blocks)
            if (b.role == c.block)
                for (int i = 0; i < c.prints; ++i) printed += b.message;
        EXPECT_EQ(t.log(), printed) << c.what;
    }
}

// Each pair of earlier roles has its own rows. If the two are equal and only their count is
// positive, jjc2 takes the same role: 4/4 with {0, 1, 0, 0} gives 4. If they differ and only their
// two counts are positive, one of them is taken, adverbial before subject, subject before object,
// object before attributive: 4/3 gives 3 and 1/4 gives 1. Not all rows ask for the earlier roles'
// counts: 4/3 with {1, 0, 0, 0} gives 5. A 0 for either role gives 0.
TEST(ThreeGroupRoles, Jjc2FromBothRolesAndTheRoleCounts) {
    const RoleCountCase cases[] = {
        {4, 4, {1, 1, 0, 0}, 5}, {4, 4, {2, 3, 0, 0}, 5}, {4, 4, {0, 1, 1, 0}, 1}, {4, 4, {0, 1, 0, 1}, 3}, {4, 4, {0, 1, 0, 0}, 4},
        {4, 5, {1, 1, 0, 0}, 5}, {4, 5, {1, 1, 1, 0}, 1}, {4, 5, {0, 0, 0, 1}, 3}, {4, 5, {1, 0, 0, 0}, 0},
        {4, 3, {1, 0, 0, 0}, 5}, {4, 3, {0, 0, 1, 0}, 1}, {4, 3, {0, 1, 0, 1}, 3}, {4, 3, {0, 0, 0, 1}, 0},
        {4, 1, {1, 0, 0, 0}, 5}, {4, 1, {0, 1, 1, 0}, 1}, {4, 1, {0, 1, 1, 1}, 3},
        {5, 4, {1, 1, 0, 0}, 5}, {5, 4, {1, 1, 1, 0}, 1}, {5, 4, {1, 1, 0, 1}, 3},
        {5, 5, {1, 0, 0, 0}, 5}, {5, 5, {1, 0, 1, 0}, 1}, {5, 5, {1, 0, 0, 1}, 3}, {5, 5, {1, 1, 0, 0}, 4},
        {5, 3, {1, 0, 0, 1}, 5}, {5, 3, {1, 0, 1, 1}, 1}, {5, 3, {0, 1, 0, 1}, 3}, {5, 3, {1, 1, 0, 1}, 4},
        {5, 1, {1, 0, 1, 0}, 5}, {5, 1, {1, 0, 1, 1}, 3}, {5, 1, {0, 0, 0, 1}, 3}, {5, 1, {1, 1, 1, 0}, 4},
        {1, 4, {1, 1, 1, 1}, 5}, {1, 4, {0, 1, 1, 0}, 1}, {1, 4, {0, 1, 1, 1}, 3},
        {1, 5, {1, 0, 1, 0}, 5}, {1, 5, {1, 0, 1, 1}, 3}, {1, 5, {1, 1, 1, 0}, 4},
        {1, 3, {1, 0, 1, 1}, 5}, {1, 3, {0, 0, 1, 1}, 1}, {1, 3, {0, 1, 1, 1}, 4},
        {1, 1, {1, 0, 1, 0}, 5}, {1, 1, {2, 0, 0, 0}, 5}, {1, 1, {0, 0, 1, 0}, 1}, {1, 1, {0, 0, 1, 1}, 3}, {1, 1, {0, 1, 1, 0}, 4},
        {3, 4, {1, 1, 0, 1}, 5}, {3, 4, {0, 1, 1, 1}, 1}, {3, 4, {0, 1, 0, 1}, 3},
        {3, 5, {1, 0, 0, 1}, 5}, {3, 5, {1, 0, 1, 1}, 1}, {3, 5, {1, 1, 0, 1}, 4},
        {3, 3, {1, 0, 0, 1}, 5}, {3, 3, {0, 0, 1, 1}, 1}, {3, 3, {0, 0, 0, 1}, 3}, {3, 3, {0, 1, 0, 1}, 4},
        {3, 1, {1, 0, 1, 1}, 5}, {3, 1, {0, 0, 1, 1}, 1}, {3, 1, {0, 1, 1, 1}, 4},
        {0, 1, {1, 1, 1, 1}, 0}, {1, 0, {1, 1, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        TestWorld t;
        const int role = decideByRoleCounts(t.world, threeGroupJjc2Rows, c.jjc0, c.jjc1, c.counts, threeGroupJjc2Messages);
        EXPECT_EQ(role, c.role) << c.jjc0 << "/" << c.jjc1 << " " << c.counts[0] << c.counts[1] << c.counts[2] << c.counts[3];
        const std::string message(threeGroupJjc2Messages.of(c.role));
        // When all three groups are object clauses, two spaces follow the message. The log is
        // compared exactly, so this one combination needs its own expectation.
        EXPECT_EQ(t.log(), c.jjc0 == 3 && c.jjc1 == 3 && c.role == 3 ? message + "  " : message) << c.jjc0 << "/" << c.jjc1;
    }
}

// The three decisions feed each other in order: jjc0's role does not affect jjc1, which depends on
// counts, length and words, but both roles select the rows for jjc2. The log also fixes the
// separators: a full stop and two spaces after jjc0, a full stop after jjc1, nothing after jjc2.
TEST(ThreeGroupRoles, TheDecisionsInOrder) {
    TestWorld t;
    // jjc0 an object clause by its predicate alone; jjc1 as the cascade case above; jjc2 from
    // roles 3 and 4 with an adverbial clause in the sentence.
    setSlots(t.world, {{C::object, {"走"}}, {C::attributive, {"她", "走"}}},
             {{C::predicate, 1, "走"}, {C::subject, 1, "他"}, {C::subject, 2, "她"}, {C::predicate, 2, "走"}});
    // Only adverbial words are counted, though jjc0 and jjc1 come out as object and attributive;
    // the rows for 3 and 4 still give 5. The nested subject 他 is not among the attributives, which
    // keeps jjc0 from passing the attributive test with 走.
    t.world.sentence.embedded.embeddedRoleCounts = {2, 0, 0, 0};
    const GroupRoles roles = assignThreeGroupRoles(
        t.world, {counts({{C::subject, 1}, {C::predicate, 1}}), counts({{C::subject, 1}}), {}}, 4);
    EXPECT_EQ(roles, (GroupRoles{3, 4, 5}));
    EXPECT_EQ(t.log(), "第一组jjc0为宾语从附附句。  第2组jjc1为定语从附附句。第3组jjc2为状语从附附句");

    // Here jjc0 finds no role while jjc1 still does, because its probes in slot 2 need jjc0's
    // counts and not its role. The first nested predicate is empty and could match empty slots, so
    // 很 and 苹果, which jjc0 does not count, are there to stop tests that would otherwise hold.
    TestWorld none;
    setSlots(none.world, {{C::attributive, {"她", "走"}}},
             {{C::subject, 1, "他"}, {C::subject, 2, "她"}, {C::predicate, 2, "走"}, {C::adverbial, 1, "很"}, {C::object, 1, "苹果"}});
    // Positive counts for all four roles do not help jjc2: with role 0 for jjc0 no row applies.
    none.world.sentence.embedded.embeddedRoleCounts = {2, 2, 2, 2};
    const GroupRoles noFirst = assignThreeGroupRoles(
        none.world, {counts({{C::subject, 1}, {C::predicate, 1}}), counts({{C::subject, 1}}), {}}, 4);
    // The full stop of jjc0 is printed even without a decision, so the log begins with it.
    EXPECT_EQ(noFirst, (GroupRoles{0, 4, 0}));
    EXPECT_EQ(none.log(), "。  第2组jjc1为定语从附附句。");
}

}  // namespace
}  // namespace quor::analysis
