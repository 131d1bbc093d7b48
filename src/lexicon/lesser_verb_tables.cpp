// The lesser verb tables (vd, vn, vshi, vyou, vf, vx, vi, vl, vg) and the bare pronoun
// table r. 是 and 过来 write scripts; the others hold test entries, a no-op and a scene.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"

namespace quor::lexicon {
namespace {

using namespace script_arrays;

// Run by the 他 row of rRows, whose description spells the same text again, so the two have to
// change together.
void printHeLine(World& world) { printLine(world, "-----ooooooooooo-----"); }

// 是: position | arrays and codes | length | punctuation value and mark
constexpr ScriptRow isStatement{{}, at(1), into({S, O}, {18}), ownsLength, markAfter(0)};
// Same codes as isStatement, but at position 2: 是_ss00200501vshi puts 18 into S and O there, while
// 是_ss00200500vshi does so at position 1.
constexpr ScriptRow isSecondVerb{{}, at(2), into({S, O}, {18}), ownsLength, markAfter(0)};
constexpr ScriptRow isStatementMoving{{}, at(1), into({S, O}, {0, 19}), ownsLength, noMark};
// Both actor senses write actor 1's arrays, the clause-2 sense included.
constexpr ScriptRow isActor1{{}, at(1), into({A1, A1o}, {0, 1, 18}), ownsLength, noMark};
// Keeps the codes 0, 1, 18 of isActor1, but moves to position 2 and adds a mark for punctuation
// value 0.
constexpr ScriptRow isActor1Second{{}, at(2), into({A1, A1o}, {0, 1, 18}), ownsLength, markAfter(0)};

// 过来: the subject and object arrays get different codes.
constexpr ScriptRow comeOver{{}, at(1), into({S}, {11, 11}, {O}, {10, 9}), ownsLength, markAfter(0)};
// Five vf keys, those ending in 301, 401, 501, 601 and 701, share this row, so a change here
// reaches them all. Its mark goes with punctuation value 1, where comeOver has 0.
constexpr ScriptRow comeOverSecond{{}, oneFurther(2), into({S}, {11, 11}, {O}, {10, 9}), ownsLength, markAfter(1),
                                   printsLine("8888888国来过来过来")};
constexpr ScriptRow comeOverThird{{}, oneFurther(3), into({S}, {11, 11}, {O}, {10, 9}), ownsLength, noMark,
                                  printsLine("8888888国来过来过来")};
// Unlike the other 过来 rows, this one gives both arrays the same pair, 11 then 0. It shares its
// position with comeOverThird but prints no line.
constexpr ScriptRow comeOverThirdStill{{}, oneFurther(3), into({S}, {11, 0}, {O}, {11, 0}), ownsLength, markAfter(0)};
// Writes V and F instead of S and O, for the single key 过来_ss00320001vf.
constexpr ScriptRow comeOverObject{{}, oneFurther(2), into({V}, {11, 11}, {F}, {10, 10}), ownsLength, noMark};

constexpr SenseRow vdRows[] = {
    {"一个s00400000mq", testLineEights},
    {"苹果_ss00400000n", testLineNines},
};

constexpr SenseRow vnRows[] = {
    {"fun1", testLine1},
    {"苹果_ss00400000n", testLineNines},
    {"所见_ss00100000vn", scene("sceneSeenSubject")},
};

constexpr SenseRow vshiRows[] = {
    {"fun1", testLine1},
    {"一个s00400000mq", testLineEights},
    {"苹果_ss00400000n", testLineNines},
    {"是_ss00200501vshi", script(isSecondVerb)},
    {"是_ss00200500vshi", script(isStatement)},
    {"是_ss00200400vshi", script(isStatementMoving)},
    {"是_ss12000410vshi", script(isActor1)},
    {"是_ss12000521vshi", script(isActor1Second)},
};

constexpr SenseRow vfRows[] = {
    {"过来_ss00200301vf", script(comeOverSecond)},
    {"过来_ss00200002vf", script(comeOverThird)},
    {"过来_ss00200501vf", script(comeOverSecond)},
    {"过来_ss00200601vf", script(comeOverSecond)},
    {"过来_ss00200701vf", script(comeOverSecond)},
    {"过来_ss00200700vf", script(comeOver)},
    {"过来_ss00200200vf", script(comeOver)},
    {"过来_ss00200402vf", script(comeOverThirdStill)},
    {"过来_ss00200401vf", script(comeOverSecond)},
    {"过来_ss00320001vf", script(comeOverObject)},
};

// 向前 is listed without an effect so that a dispatch finds it; an absent key would print "no
// function0:" and the key.
constexpr SenseRow viRows[] = {
    {"fun1", testLine1},
    {"向前_ss15000410vi", doesNothing},
};

// Keys match byte for byte, so 苹果s00300000n and 苹果_ss00400000n are separate entries with different
// test lines. The 他 key ends in rr but belongs to table r; rrRows does not hold it.
constexpr SenseRow rRows[] = {
    {"fun1", testLine1},
    {"fun2", testLine2},
    {"fun3", testLine3},
    {"一个s00400000mq", testLineEights},
    {"苹果s00300000n", testLineSevenNines},
    {"苹果_ss00400000n", testLineNines},
    {"他_ss00100000rr", {printHeLine, "prints \"-----ooooooooooo-----\""}},
};

// vyou, vx, vl and vg share testEntries, so one of them needs its own row array before it can gain
// a key alone.
constexpr TableRows tables[] = {
    {senseTable("vd"), vdRows},
    {senseTable("vn"), vnRows},
    {senseTable("vshi"), vshiRows},
    {senseTable("vyou"), testEntries},
    {senseTable("vf"), vfRows},
    {senseTable("vx"), testEntries},
    {senseTable("vi"), viRows},
    {senseTable("vl"), testEntries},
    {senseTable("vg"), testEntries},
    {senseTable("r"), rRows},
};

}  // namespace

std::span<const TableRows> lesserVerbSenseTables() { return tables; }

}  // namespace quor::lexicon
