/*
 * Runs verb, predicate and punctuation senses against a world and checks which action codes they
 * leave in the script arrays. Each case prefills the arrays with a marker, sets the five script
 * lengths and the punctuation mode, dispatches its steps in order and then compares chosen slots
 * and all the lengths. The steps share one world, so a verb sees the lengths, codes and marks left
 * by those before it. A separate test writes just outside and just inside the arrays to check the
 * bounds.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "lexicon/sense_tables.h"
#include "support/test_world.h"

namespace quor::lexicon {
namespace {

using quor::testing::TestWorld;
using namespace script_arrays;

// Every slot starts as this, so a slot a script leaves alone shows it.
constexpr int untouched = -1;
// An int, so that loops can count from 0 and cast each index to an ActionArray. That covers every
// array as long as the enumerators run from 0 without gaps.
constexpr int allArrays = static_cast<int>(actionArrayCount);

// One sense to dispatch. In the cases below the table is named after the tag that ends the key,
// such as vshi for 是_ss00200400vshi.
struct Step {
    SenseTableId table;
    // The whole token without its closing $: word, _ss, eight digits and tag. One changed digit
    // names another sense, which may write to other arrays or start elsewhere.
    const char* key;
};

// The codes of one array from an index on.
struct Slots {
    ActionArray array;
    // Zero-based slot of the first code compared. Starting one slot before a script shows that the
    // gap in front of it was left alone.
    int from;
    // Consecutive slots, usually closed by untouched to prove that the script ends there. For
    // example, {O, 9, {30, 9, 10, untouched}} checks slots 9 to 12. A list holding only untouched
    // shows that nothing was written at that slot.
    std::vector<int> codes;
};

using Lengths = std::array<int, scriptPositionCount>;

// One run of steps with the state before and after it. Arrays that are not listed in expected are
// not checked, so a case about an array that must stay untouched has to name it.
struct ScriptCase {
    const char* shows;
    int mode;  // the punctuation mode when the first step runs
    // Stands for what earlier sentences left behind. With {3, 0, 0, 0, 0}, 来 as the second verb
    // puts its 28 in slot 3 and sets the second length to 1. Empty braces mean five zeros, as at
    // program start.
    Lengths lengthsBefore;
    // Run in order with no reset in between, so a later step may overwrite, extend or leave
    // standing what an earlier one wrote.
    std::vector<Step> steps;
    std::vector<Slots> expected;
    // A length is not simply the number of slots written. 拿 writes nine codes and a mark but sets
    // 9, so the mark is not counted; 想 writes no code yet sets 1, which moves the next verb's
    // start to slot 1.
    Lengths lengthsAfter;
};

// Collects the lengths into one array so that a single comparison covers all five positions.
// Positions count from 1 and the array from 0, hence the p - 1.
Lengths lengthsOf(const ActionScripts& scripts) {
    Lengths lengths{};
    for (int p = 1; p <= scriptPositionCount; ++p) lengths[p - 1] = scripts.lengthOf(p);
    return lengths;
}

// Must run before the first step, since it overwrites every slot, every length and the mode.
void startWith(World& world, int mode, const Lengths& lengths) {
    auto& scripts = world.senses.scripts;
    // New scripts hold zeros, and 0 is also a real code (拿 begins with it), so a zero fill could
    // not tell a written slot from an untouched one.
    for (int a = 0; a < allArrays; ++a) scripts.of(static_cast<ActionArray>(a)).fill(untouched);
    for (int p = 1; p <= scriptPositionCount; ++p) scripts.setLength(p, lengths[p - 1]);
    // Holds only until a step changes it: in the last case the mode starts at 1, and the ！ step
    // makes the second run of 吃 write its mark.
    world.senses.punctuationMode = mode;
}

// Compares one run of slots. The caller must keep from plus the number of codes within the array's
// length, as the range below is not checked.
void expectSlots(const ActionScripts& scripts, const Slots& slots) {
    // Adds the array's number to a failure message; together with the case's own trace this tells
    // which of its arrays is wrong.
    SCOPED_TRACE("array " + std::to_string(static_cast<int>(slots.array)));
    const auto& codes = scripts.of(slots.array);
    // Copied into a vector so that a mismatch prints the whole run of codes at once instead of one
    // slot at a time.
    std::vector<int> actual(codes.begin() + slots.from,
                            codes.begin() + slots.from + static_cast<int>(slots.codes.size()));
    EXPECT_EQ(actual, slots.codes);
}

// In the main clause, a verb key's last digit gives its position: 0 is the first verb, 4 the
// fifth. A later verb starts at the sum of the lengths before its position, or one further for
// some senses. 吃 with digit 4 after lengths 1, 2, 3, 4 starts at 10; 掉 with digit 2 after 4 and 5
// starts at 10, not 9. Starting at the sum overwrites a mark (30) left there, starting one further
// keeps it. A position's own length is not added, so a second verb at the same position overwrites
// the first.
const std::vector<ScriptCase> scriptCases = {
    {"the first verb writes from index 0; no mark when the mode differs",
     1,
     {},
     {{senseTable("v"), "拿_ss00200400v"}},
     {{S, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, untouched}}, {O, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, untouched}}},
     {9, 0, 0, 0, 0}},
    {"a matching mode puts the mark behind the codes",
     0,
     {},
     {{senseTable("v"), "拿_ss00200400v"}},
     {{S, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, untouched}}, {O, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, untouched}}},
     {9, 0, 0, 0, 0}},
    {"a later verb appends at its position's start, over the first verb's mark",
     0,
     {},
     {{senseTable("v"), "吃_ss00200500v"}, {senseTable("v"), "吃_ss00200501v"}},
     {{S, 0, {15, 16, 17, 18, 15, 16, 17, 18, untouched}}, {O, 0, {15, 16, 17, 18, 15, 16, 17, 18, untouched}}},
     {4, 4, 0, 0, 0}},
    {"a one-further verb keeps the first verb's mark between the two scripts",
     0,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("v"), "走_ss00200001v"}},
     {{S, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 30, 9, 10, untouched}}, {O, 9, {30, 9, 10, untouched}}},
     {9, 2, 0, 0, 0}},
    {"a later verb alone appends behind the length an earlier sentence left",
     0,
     {3, 0, 0, 0, 0},
     {{senseTable("v"), "来_ss00200001v"}},
     {{S, 0, {untouched, untouched, untouched, 28, untouched}}},
     {3, 1, 0, 0, 0}},
    {"at program start a later verb alone writes from 0, or from 1 when one further",
     0,
     {},
     {{senseTable("v"), "来_ss00200001v"}, {senseTable("v"), "走_ss00200001v"}},
     {{S, 0, {28, 9, 10, untouched}}, {O, 0, {untouched, 9, 10, untouched}}},
     {0, 2, 0, 0, 0}},
    {"叫 then 过来: the call's mark stays in front of the coming's codes",
     0,
     {},
     {{senseTable("v"), "叫_ss00200700v"}, {senseTable("v"), "过来_ss00320701v"}},
     {{V, 0, {11, 12, 13, 14, 30, 11, 12, 13, 14, 15, 30, untouched}}, {S, 0, {11, 12, 13, 14, 30, untouched}}},
     {4, 5, 0, 0, 0}},
    {"过来 of the vf table: one further from the second start, its mark three behind",
     1,
     {},
     {{senseTable("vf"), "过来_ss00200301vf"}},
     {{S, 0, {untouched, 11, 11, 30, untouched}}, {O, 0, {untouched, 10, 9, 30, untouched}}},
     {0, 2, 0, 0, 0}},
    {"过来 as the third verb writes no mark whatever the mode",
     0,
     {},
     {{senseTable("vf"), "过来_ss00200002vf"}},
     {{S, 0, {untouched, 11, 11, untouched}}, {O, 0, {untouched, 10, 9, untouched}}},
     {0, 0, 2, 0, 0}},
    {"过来 on the object side writes the verb-object and fruit arrays",
     0,
     {1, 0, 0, 0, 0},
     {{senseTable("vf"), "过来_ss00320001vf"}},
     {{V, 0, {untouched, untouched, 11, 11, untouched}}, {F, 2, {10, 10, untouched}}, {S, 2, {untouched}}},
     {1, 2, 0, 0, 0}},
    {"three actors of 拿 and 拿走 line up behind one another", 0, {},
     {{senseTable("v"), "拿_ss12000410v"}, {senseTable("v"), "拿走_ss12000420v"},
      {senseTable("v"), "拿走_ss12000430v"}},
     {{A1, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, untouched}},
      {A1o, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, untouched}},
      {A2, 8, {untouched, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, untouched}},
      {A2o, 8, {untouched, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, untouched}},
      {A3, 19, {untouched, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, untouched}},
      {A3o, 19, {untouched, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, untouched}}},
     {9, 11, 11, 0, 0}},
    {"an actor's mark first replaces its first code",
     1,
     {},
     {{senseTable("v"), "来_ss12000010v"}, {senseTable("v"), "来_ss12000421v"}},
     {{A1, 0, {0, 1, untouched}}, {A2, 0, {untouched, untouched, 30, 1, untouched}}},
     {2, 2, 0, 0, 0}},
    {"without a matching mode the actor keeps its first code",
     0,
     {},
     {{senseTable("v"), "来_ss12000010v"}, {senseTable("v"), "来_ss12000421v"}},
     {{A2, 0, {untouched, untouched, 0, 1, untouched}}},
     {2, 2, 0, 0, 0}},
    {"two position-1 actors both start at 0",
     0,
     {},
     {{senseTable("v"), "走_ss12000410v"}, {senseTable("v"), "走_ss12000420v"}},
     {{A1, 0, {0, 16, 17, untouched}}, {A2, 0, {0, 16, 17, untouched}}},
     {3, 0, 0, 0, 0}},
    {"actor 3's mark of value 2 goes first into its own and its object's array",
     2,
     {},
     {{senseTable("v"), "来_ss12000031v"}},
     {{A3, 0, {30, 1, 2, 3, 4, 5, 6, 7, 8, untouched}}, {A3o, 0, {30, untouched}}},
     {0, 9, 0, 0, 0}},
    {"no punctuation sense sets 2, so actor 3 of 来 marks nothing under 34",
     34,
     {},
     {{senseTable("v"), "来_ss12000031v"}},
     {{A3, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, untouched}}, {A3o, 0, {untouched}}},
     {0, 9, 0, 0, 0}},
    {"买 marks behind its codes in both of actor 2's arrays",
     1,
     {},
     {{senseTable("v"), "买_ss12000520v"}},
     {{A2, 0, {0, 1, 40, 41, 30, untouched}}, {A2o, 0, {0, 1, 40, 41, 30, untouched}}},
     {4, 0, 0, 0, 0}},
    {"打 of clause 1 with order digit 1 is still position 1",
     0,
     {},
     {{senseTable("v"), "打_ss12000411v"}},
     {{A1, 0, {0, 41, 42, 43, 44, untouched}}, {A1o, 0, {0, 41, 42, 43, 44, untouched}}},
     {5, 0, 0, 0, 0}},
    {"the placeholder predicate under the colon mode adds 34 behind its 33",
     34,
     {},
     {{senseTable("v"), "谓语00_ss00200400v"}},
     {{S, 0, {33, 34, untouched}}, {O, 0, {33, 34, untouched}}},
     {1, 0, 0, 0, 0}},
    {"the placeholder predicate under another mode writes only 33",
     0,
     {},
     {{senseTable("v"), "谓语00_ss00200400v"}},
     {{S, 0, {33, untouched}}, {O, 0, {33, untouched}}},
     {1, 0, 0, 0, 0}},
    {"喝 writes the drink's script",
     0,
     {},
     {{senseTable("v"), "喝_ss00020000v"}},
     {{D, 0, {16, 17, 18, 4, untouched}}, {S, 0, {untouched}}},
     {4, 0, 0, 0, 0}},
    {"给 as the fourth verb starts one behind the earlier lengths",
     0,
     {4, 0, 0, 0, 0},
     {{senseTable("v"), "给_ss00200003v"}},
     {{S, 4, {untouched, 11, 12, 13, 14, untouched}},
      {G, 4, {untouched, 11, 12, 13, 14, untouched}},
      {O, 4, {untouched, 11, 12, 13, 14, untouched}}},
     {4, 0, 0, 4, 0}},
    {"the fifth position starts behind all four lengths",
     0,
     {1, 2, 3, 4, 0},
     {{senseTable("v"), "吃_ss00320004v"}},
     {{V, 9, {untouched, 15, 16, 17, 18, untouched}}, {F, 10, {15, 16, 17, 18, untouched}}},
     {1, 2, 3, 4, 4}},
    {"拿 as the second verb marks under mode 1",
     1,
     {9, 0, 0, 0, 0},
     {{senseTable("v"), "拿_ss00200601v"}},
     {{S, 8, {untouched, 1, 2, 3, 4, 5, 6, 7, 8, 30, untouched}}, {O, 9, {1, 2, 3, 4, 5, 6, 7, 8, 30}}},
     {9, 8, 0, 0, 0}},
    {"a shorter script leaves the tail of a longer earlier one",
     0,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("v"), "吃_ss00200500v"}},
     {{S, 0, {15, 16, 17, 18, 30, 5, 6, 7, 8, 30, untouched}}},
     {4, 0, 0, 0, 0}},
    {"是 as the second verb appends and marks under mode 0",
     0,
     {},
     {{senseTable("vshi"), "是_ss00200400vshi"}, {senseTable("vshi"), "是_ss00200501vshi"}},
     {{S, 0, {0, 19, 18, 30, untouched}}, {O, 0, {0, 19, 18, 30, untouched}}},
     {2, 1, 0, 0, 0}},
    {"是 as the second verb marks nothing under mode 1",
     1,
     {},
     {{senseTable("vshi"), "是_ss00200400vshi"}, {senseTable("vshi"), "是_ss00200501vshi"}},
     {{S, 0, {0, 19, 18, untouched}}},
     {2, 1, 0, 0, 0}},
    {"both actor senses of 是 write actor 1",
     0,
     {},
     {{senseTable("vshi"), "是_ss12000410vshi"}, {senseTable("vshi"), "是_ss12000521vshi"}},
     {{A1, 0, {0, 1, 18, 0, 1, 18, 30, untouched}},
      {A1o, 0, {0, 1, 18, 0, 1, 18, 30, untouched}},
      {A2, 0, {untouched}}},
     {3, 3, 0, 0, 0}},
    {"想 only sets the first length, so the next verb starts at 1",
     0,
     {},
     {{senseTable("v"), "想_ss00200500v"}, {senseTable("v"), "吃_ss00200501v"}},
     {{S, 0, {untouched, 15, 16, 17, 18, untouched}}, {O, 0, {untouched, 15, 16, 17, 18, untouched}}},
     {1, 4, 0, 0, 0}},
    {"愿 leaves every script and length as it was",
     0,
     {3, 1, 0, 0, 0},
     {{senseTable("v"), "愿_ss00200500v"}},
     {{S, 0, {untouched}}, {O, 0, {untouched}}},
     {3, 1, 0, 0, 0}},
    {"a gesture without length overwrites the front and keeps the length",
     1,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("v"), "摆_ss00200400v"}},
     {{S, 0, {20, 21, 22, 23, 4, 5, 6, 7, 8, untouched}}, {O, 0, {20, 21, 22, 23, 4}}},
     {9, 0, 0, 0, 0}},
    {"the bow writes only the subject's script",
     1,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("v"), "鞠躬_ss00200000v"}},
     {{S, 0, {33, 34, 2, 3}}, {O, 0, {0, 1, 2, 3}}},
     {2, 0, 0, 0, 0}},
    {"a posture fills the subject, object and three posture arrays",
     0,
     {},
     {{senseTable("v"), "伸开_ss00200400v"}},
     {{S, 0, {80, 81, 82, 83, untouched}},
      {O, 0, {80, 81, 82, 83, untouched}},
      {P1, 0, {80, 81, 82, 83, untouched}},
      {U, 0, {80, 81, 82, 83, untouched}},
      {P2, 0, {80, 81, 82, 83, untouched}}},
     {4, 0, 0, 0, 0}},
    {"the second 转圈 follows the first",
     0,
     {},
     {{senseTable("v"), "转圈_ss00200400v"}, {senseTable("v"), "转圈_ss00200401v"}},
     {{S, 0, {45, 46, 47, 48, 49, untouched}}, {O, 0, {untouched}}},
     {2, 3, 0, 0, 0}},
    {"晃动 writes the subject and the verb's object, not the object",
     0,
     {},
     {{senseTable("v"), "晃动_ss00200500v"}},
     {{S, 0, {0, 8, 9, 10, untouched}}, {V, 0, {0, 8, 9, 10, untouched}}, {O, 0, {untouched}}},
     {4, 0, 0, 0, 0}},
    {"掉 as the third verb starts one behind the first two lengths",
     0,
     {4, 5, 0, 0, 0},
     {{senseTable("v"), "掉_ss00320502v"}},
     {{V, 9, {untouched, 11, 12, 13, 14, 15, 30, untouched}}},
     {4, 5, 5, 0, 0}},
    {"an adjective predicate after a verb replaces only the first code",
     1,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("adj"), "好_ss00200000adj"}},
     {{S, 0, {29, 1, 2, 3, 4, 5, 6, 7, 8, untouched}}, {O, 0, {29, 1, 2}}},
     {9, 0, 0, 0, 0}},
    {"a verb after an adjective predicate replaces its code",
     1,
     {},
     {{senseTable("ad"), "好_ss00200100ad"}, {senseTable("v"), "拿_ss00200400v"}},
     {{S, 0, {0, 1}}, {O, 0, {0, 1}}},
     {9, 0, 0, 0, 0}},
    {"一个 as a predicate writes 11 in front of the verb's other codes",
     1,
     {},
     {{senseTable("v"), "拿_ss00200400v"}, {senseTable("mq"), "一个_ss00200300mq"}},
     {{S, 0, {11, 1, 2}}, {O, 0, {11, 1, 2}}},
     {9, 0, 0, 0, 0}},
    {"绿色 as a predicate writes 11 at index 0 alone",
     0,
     {2, 0, 0, 0, 0},
     {{senseTable("adj"), "绿色_ss00200300adj"}},
     {{S, 0, {11, untouched}}, {O, 0, {11, untouched}}},
     {2, 0, 0, 0, 0}},
    {"rerun under a mode that no longer matches, the verb leaves its earlier mark",
     0,
     {},
     {{senseTable("v"), "吃_ss00200500v"}, {senseTable("ww"), "？_ss00000501ww"}, {senseTable("v"), "吃_ss00200500v"}},
     {{S, 0, {15, 16, 17, 18, 30, untouched}}},
     {4, 0, 0, 0, 0}},
    {"the sentence's mark decides the verb's mark when the verb runs again",
     1,
     {},
     {{senseTable("v"), "吃_ss00200500v"}, {senseTable("wt"), "！_ss00000600wt"}, {senseTable("v"), "吃_ss00200500v"}},
     {{S, 0, {15, 16, 17, 18, 30, untouched}}},
     {4, 0, 0, 0, 0}},
};

// Each case gets a fresh world, so lengths, marks and mode cannot leak from one case into the next
// and the order of the table does not matter.
TEST(ActionScripts, VerbsWriteTheirScriptsByTheSharedRule) {
    for (const ScriptCase& c : scriptCases) {
        // Names the case in any failure below, as all cases share the same assertions.
        SCOPED_TRACE(c.shows);
        TestWorld t;
        startWith(t.world, c.mode, c.lengthsBefore);
        // Goes through the normal sense dispatch, so punctuation steps take effect on the mode
        // just as verb steps do on the arrays.
        for (const Step& step : c.steps) dispatchSense(t.world, step.table, step.key);
        for (const Slots& slots : c.expected) expectSlots(t.world.senses.scripts, slots);
        // Compared once, after the last step; a length that an earlier step set and a later one
        // replaced does not show.
        EXPECT_EQ(lengthsOf(t.world.senses.scripts), c.lengthsAfter);
    }
}

// A stray write past either end of an array would land in the member next to it: the
// script before or after it, or the first length behind the last script.
TEST(ActionScripts, AWriteOutsideTheArrayIsDropped) {
    // The prefill is left out here: the arrays must still hold their initial zeros, so that a
    // stray 7 stands out.
    TestWorld t;
    auto& scripts = t.world.senses.scripts;
    // One past the last valid index, as an int so that it can be passed to store like the -1
    // below.
    const int end = static_cast<int>(actionScriptLength);
    // All the writes come before any check. A stray write for one array could land in a neighbour
    // that had already been checked if both were done in a single loop.
    for (int a = 0; a < allArrays; ++a) {
        scripts.store(static_cast<ActionArray>(a), -1, 7);
        scripts.store(static_cast<ActionArray>(a), end, 7);
    }
    for (int a = 0; a < allArrays; ++a)
        EXPECT_EQ(scripts.of(static_cast<ActionArray>(a)), ActionCodes{}) << "array " << a;
    // The lengths are compared too, because a write past the last script could change them without
    // altering any array.
    for (int position = 1; position <= scriptPositionCount; ++position) EXPECT_EQ(scripts.lengthOf(position), 0);

    // The outermost valid slots must still accept a write; a bounds check that is one too strict
    // would pass everything above but fail here.
    scripts.store(ActionArray::object, end - 1, 7);
    scripts.store(ActionArray::object, 0, 8);
    EXPECT_EQ(scripts.objectActions.back(), 7);
    EXPECT_EQ(scripts.objectActions.front(), 8);
    // An object write shifted by one would show at the end of the subject's script or at the start
    // of the verb-object's.
    EXPECT_EQ(scripts.subjectActions.back(), 0);
    EXPECT_EQ(scripts.verbObjectActions.front(), 0);
}

}  // namespace
}  // namespace quor::lexicon
