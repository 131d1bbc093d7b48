// The filled particle, interjection and punctuation tables (ule, ude1, ude2, y, ww, wt,
// wm): 了 switches on the scenes' counting and timing, ？ ！ ： set the punctuation mode
// that the verbs' marks test, and a few senses print test lines. The other tags of this
// family register nothing.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

// Both switches go on together, and no row of these tables turns them off.
void setCountAndTimeOn(World& world) {
    world.senses.elapsedTimeOn = 1;
    world.senses.actionCountOn = 1;
}

// Split so that no "??" pair stands before the closing hyphens.
void printMaBanner(World& world) { printLine(world, "----????????????" "----"); }

// All three setters write one shared field, so the last punctuation sense handled decides the
// mode. The script rows of 是 and 过来 name 0 or 1 as their mark's punctuation value.
void setPunctuationModeZero(World& world) { world.senses.punctuationMode = 0; }
void setPunctuationModeOne(World& world) { world.senses.punctuationMode = 1; }
// 34 differs from both 0 and 1, so a colon leaves a mode that neither of the other two setters
// produces.
void setPunctuationModeColon(World& world) { world.senses.punctuationMode = 34; }

// No line end: the next output goes on on the same line.
void printQuestionBanner(World& world) {
    print(world, "？----？----------？-----");
    setPunctuationModeZero(world);
}

// Differs from printQuestionModeZero only in the mode it leaves: ？_ss00000501ww ends with 1,
// ？_ss00000500ww with 0, and both print the same line.
void printQuestionModeOne(World& world) {
    printLine(world, "？");
    setPunctuationModeOne(world);
}

void printQuestionModeZero(World& world) {
    printLine(world, "？");
    setPunctuationModeZero(world);
}

constexpr SenseEffect countAndTimeOn{setCountAndTimeOn, "switches on the figure scenes' action count and elapsed time"};
constexpr SenseEffect maBanner{printMaBanner, "prints \"----????????????" "----\""};
// modeZero and modeOne change the mode silently; the question variants below also print, so
// swapping one for the other changes the console output.
constexpr SenseEffect modeZero{setPunctuationModeZero, "sets the punctuation mode to 0"};
constexpr SenseEffect modeOne{setPunctuationModeOne, "sets the punctuation mode to 1"};
constexpr SenseEffect questionModeOne{printQuestionModeOne, "prints \"？\" and sets the punctuation mode to 1"};
constexpr SenseEffect questionModeZero{printQuestionModeZero, "prints \"？\" and sets the punctuation mode to 0"};

// The digits decide, not the word: 了_ss16000410ule switches both figures on, while 了_ss16000420ule
// and 了_ss16000430ule are known but leave the switches as they are.
constexpr SenseRow uleRows[] = {
    {"了_ss00600000ule", countAndTimeOn},
    {"了_ss16000000ule", countAndTimeOn},
    {"了_ss16000010ule", countAndTimeOn},
    {"了_ss16000020ule", countAndTimeOn},
    {"了_ss16000030ule", countAndTimeOn},
    {"了_ss16000410ule", countAndTimeOn},
    {"了_ss16000520ule", countAndTimeOn},
    {"了_ss00600700ule", countAndTimeOn},
    {"了_ss00600500ule", countAndTimeOn},
    {"了_ss00600400ule", countAndTimeOn},
    {"了_ss00600300ule", countAndTimeOn},
    {"了_ss00600100ule", countAndTimeOn},
    {"了_ss00560000ule", doesNothing},
    {"了_ss20600100ule", doesNothing},
    {"了_ss16000420ule", doesNothing},
    {"了_ss16000430ule", doesNothing},
};

// Only the first 的 sense prints; the others are listed so that a dispatch does not report them as
// missing.
constexpr SenseRow ude1Rows[] = {
    {"的_ss00400000ude1", testLineEights},
    {"的_ss20400300ude1", doesNothing},
    {"的_ss14000520ude1", doesNothing},
    {"的_ss20400700ude1", doesNothing},
    {"的_ss00400700ude1", doesNothing},
};

constexpr SenseRow ude2Rows[] = {
    {"地_ss00500000ude2", doesNothing},
    {"地_ss15000410ude2", doesNothing},
};

// The first key ends in rr although it sits in table y, so a lookup in table rr does not find it.
constexpr SenseRow yRows[] = {
    {"吗_ss00600500rr", maBanner},
    {"吗_ss16000520y", maBanner},
};

// Among the printing senses, those ending in 501, 601 and 701 set mode 1, and those ending in 000,
// 500 and 700 set mode 0. The last two rows set mode 0 without output.
constexpr SenseRow wwRows[] = {
    {"？_ss00000000ww",
     {printQuestionBanner, "prints \"？----？----------？-----\" without a line end and sets the punctuation mode to 0"}},
    {"？_ss00000501ww", questionModeOne},
    {"？_ss00000500ww", questionModeZero},
    {"？_ss00000601ww", questionModeOne},
    {"？_ss00000701ww", questionModeOne},
    {"？_ss00000700ww", questionModeZero},
    {"？_ss20000100ww", modeZero},
    {"？_ss00000520ww", modeZero},
};

// The digits do not mean the same as in wwRows: ！_ss00000000wt sets mode 1, while ？_ss00000000ww
// sets mode 0.
constexpr SenseRow wtRows[] = {
    {"！_ss00000301wt", modeOne},
    {"！_ss00000000wt", modeOne},
    {"！_ss00000700wt", modeZero},
    {"！_ss00000601wt", modeOne},
    {"！_ss00000600wt", modeZero},
};

constexpr SenseRow wmRows[] = {
    {"：_ss20000000wm", {setPunctuationModeColon, "sets the punctuation mode to 34"}},
};

// A new row array also needs its tag here, or its keys are never handed out.
constexpr TableRows tables[] = {
    {senseTable("ule"), uleRows},
    {senseTable("ude1"), ude1Rows},
    {senseTable("ude2"), ude2Rows},
    {senseTable("y"), yRows},
    {senseTable("ww"), wwRows},
    {senseTable("wt"), wtRows},
    {senseTable("wm"), wmRows},
};

}  // namespace

std::span<const TableRows> particleSenseTables() { return tables; }

}  // namespace quor::lexicon
