// The numeral and measure tables (m, mq, q, qv): numerals leave their count for the
// scenes, money and how-many words raise the counting answers' flags, measure words are
// known without an effect. qt registers nothing.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

void setNumeralOne(World& world) { world.senses.numeralValue = 1; }
void setNumeralThree(World& world) { world.senses.numeralValue = 3; }
void setNumeralFive(World& world) { world.senses.numeralValue = 5; }
void setNumeralSix(World& world) { world.senses.numeralValue = 6; }

void setHowManyNumeral(World& world) {
    world.senses.numeralValue = 2;
    world.senses.howManyNumeralFlag = 1;
}

void setOneYuanFlag(World& world) { world.senses.oneYuanFlag = 1; }
void setSixYuanValue(World& world) { world.senses.sixYuanValue = 6; }
void setOneItemFlag(World& world) { world.senses.oneItemFlag = 1; }

constexpr SenseRow mRows[] = {
    {"fun1", scene("sceneTestApple")},
    {"几_ss00400500m", setHowManyNumeral},
    {"几_ss14000520m", setHowManyNumeral},
    {"几_ss13000520m", setHowManyNumeral},
    {"几_ss16000520m", setHowManyNumeral},
    {"二_ss14000410m", setNumeralTwo},
    {"一_ss15000410m", setNumeralOne},
    {"一_ss16000410m", setNumeralOne},
    {"一_ss14000410m", setNumeralOne},
    {"一_ss15000520m", setNumeralOne},
    {"五_ss16000410m", setNumeralFive},  // five, not the one of 一
    {"六_ss14000410m", setNumeralSix},
    {"三_ss00400000m", setNumeralThree},
    {"三_ss00400400m", setNumeralThree},
};

// 一个 counts as 2 here.
constexpr SenseRow mqRows[] = {
    {"一个_ss00400000mq", setNumeralTwo},
    {"一个_ss14000000mq", setNumeralTwo},
    {"一个_ss14000010mq", setNumeralTwo},
    {"一个_ss14000030mq", setNumeralTwo},
    {"一个_ss14000020mq", setNumeralTwo},
    {"一个_ss00400500mq", setNumeralTwo},
    {"一个_ss00400600mq", setNumeralTwo},
    {"一个_ss00400700mq", setNumeralTwo},
    {"一个_ss00400400mq", setNumeralTwo},
    {"一元_ss14000410mq", setOneYuanFlag},
    {"六元_ss14000520mq", setSixYuanValue},
    {"一个_ss00400410mq", setNumeralTwo},
    {"一个_ss14000410mq", setOneItemFlag},
    {"一个_ss00200300mq", setFirstCode11},
    {"一个_ss00400300mq", setNumeralTwo},
    {"一个_ss00400200mq", setNumeralTwo},
    {"十分钟_ss00500400mq", scene("sceneTenMinutesAdverbial")},
};

constexpr SenseRow qRows[] = {
    {"个_ss14000410q", noOpHandler},
    {"个_ss14000520q", noOpHandler},
    {"元_ss14000410q", noOpHandler},
    {"元_ss14000520q", noOpHandler},
    {"次_ss16000410q", noOpHandler},
    {"件_ss00400000q", noOpHandler},
    {"件_ss00400400q", noOpHandler},
};

constexpr SenseRow qvRows[] = {
    {"次_ss16000410qv", noOpHandler},
    {"次_ss15000520qv", noOpHandler},
    {"次_ss13000520qv", noOpHandler},
};

constexpr TableRows tables[] = {
    {senseTable("m"), mRows},
    {senseTable("mq"), mqRows},
    {senseTable("q"), qRows},
    {senseTable("qv"), qvRows},
};

}  // namespace

std::span<const TableRows> numeralSenseTables() { return tables; }

}  // namespace quor::lexicon
