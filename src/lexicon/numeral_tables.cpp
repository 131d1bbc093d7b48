// The numeral and measure tables (m, mq, q, qv): numerals leave their count for the
// scenes, money and how-many words raise the counting answers' flags, measure words are
// known without an effect. qt registers nothing.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

// The numeral setters assign and do not add: 一 followed by 三 leaves 3, not 4, so the last numeral
// handled decides the count.
void setNumeralOne(World& world) { world.senses.numeralValue = 1; }
void setNumeralThree(World& world) { world.senses.numeralValue = 3; }
void setNumeralFive(World& world) { world.senses.numeralValue = 5; }
void setNumeralSix(World& world) { world.senses.numeralValue = 6; }

// Writes the same count as 二, so the flag is what tells a how-many word from a real 2. No handler
// in this table lowers the flag again.
void setHowManyNumeral(World& world) {
    world.senses.numeralValue = 2;
    world.senses.howManyNumeralFlag = 1;
}

// The three money and item setters leave numeralValue alone, so a count set earlier in the
// sentence survives them. Two raise a flag to 1, while the six-yuan one stores the price itself.
void setOneYuanFlag(World& world) { world.senses.oneYuanFlag = 1; }
void setSixYuanValue(World& world) { world.senses.sixYuanValue = 6; }
void setOneItemFlag(World& world) { world.senses.oneItemFlag = 1; }

// Effects used by several rows are named once here, so their rows cannot drift apart; those of 五
// and 六 serve one row each and are written in place.
constexpr SenseEffect howManyNumeral{setHowManyNumeral,
                                     "sets the numeral value to 2 and the how-many flag of the apple rows"};
constexpr SenseEffect numeralThree{setNumeralThree, "sets the numeral value to 3"};
constexpr SenseEffect numeralOne{setNumeralOne, "sets the numeral value to 1"};

// In this table fun1 plays a scene, not the test line it prints in tables such as vn and vi. All
// four 几 keys share one effect, whatever their digits.
constexpr SenseRow mRows[] = {
    {"fun1", scene("sceneTestApple")},
    {"几_ss00400500m", howManyNumeral},
    {"几_ss14000520m", howManyNumeral},
    {"几_ss13000520m", howManyNumeral},
    {"几_ss16000520m", howManyNumeral},
    {"二_ss14000410m", numeralTwo},
    {"一_ss15000410m", numeralOne},
    {"一_ss16000410m", numeralOne},
    {"一_ss14000410m", numeralOne},
    {"一_ss15000520m", numeralOne},
    {"五_ss16000410m", {setNumeralFive, "sets the numeral value to 5"}},  // five, not the one of 一
    {"六_ss14000410m", {setNumeralSix, "sets the numeral value to 6"}},
    {"三_ss00400000m", numeralThree},
    {"三_ss00400400m", numeralThree},
};

// 一个 counts as 2 here.
constexpr SenseRow mqRows[] = {
    {"一个_ss00400000mq", numeralTwo},
    {"一个_ss14000000mq", numeralTwo},
    {"一个_ss14000010mq", numeralTwo},
    {"一个_ss14000030mq", numeralTwo},
    {"一个_ss14000020mq", numeralTwo},
    {"一个_ss00400500mq", numeralTwo},
    {"一个_ss00400600mq", numeralTwo},
    {"一个_ss00400700mq", numeralTwo},
    {"一个_ss00400400mq", numeralTwo},
    {"一元_ss14000410mq", {setOneYuanFlag, "sets the one-yuan flag of the pear price answer"}},
    {"六元_ss14000520mq", {setSixYuanValue, "sets the price 6 of the pear price answer"}},
    {"一个_ss00400410mq", numeralTwo},
    {"一个_ss14000410mq", {setOneItemFlag, "sets the one-item flag of the pear price answer and pear row"}},
    {"一个_ss00200300mq", firstCode11},
    {"一个_ss00400300mq", numeralTwo},
    {"一个_ss00400200mq", numeralTwo},
    {"十分钟_ss00500400mq", scene("sceneTenMinutesAdverbial")},
};

// These words change no state, but their rows are needed: dispatch treats a missing key as unknown
// and prints it after "no function0:".
constexpr SenseRow qRows[] = {
    {"个_ss14000410q", doesNothing},
    {"个_ss14000520q", doesNothing},
    {"元_ss14000410q", doesNothing},
    {"元_ss14000520q", doesNothing},
    {"次_ss16000410q", doesNothing},
    {"件_ss00400000q", doesNothing},
    {"件_ss00400400q", doesNothing},
};

// The tag is part of the key, so 次_ss16000410qv here and 次_ss16000410q in qRows are different
// strings, and each has to be listed in its own table.
constexpr SenseRow qvRows[] = {
    {"次_ss16000410qv", doesNothing},
    {"次_ss15000520qv", doesNothing},
    {"次_ss13000520qv", doesNothing},
};

// An array takes effect only through its entry here, since this list is what the function below
// hands out.
constexpr TableRows tables[] = {
    {senseTable("m"), mRows},
    {senseTable("mq"), mqRows},
    {senseTable("q"), qRows},
    {senseTable("qv"), qvRows},
};

}  // namespace

// The span views a constexpr array with static storage, so it stays valid after the return and
// nobody has to free it.
std::span<const TableRows> numeralSenseTables() { return tables; }

}  // namespace quor::lexicon
