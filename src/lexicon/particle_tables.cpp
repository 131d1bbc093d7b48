// The filled particle, interjection and punctuation tables (ule, ude1, ude2, y, ww, wt,
// wm): 了 switches on the scenes' counting and timing, ？ ！ ： set the punctuation mode
// that the verbs' marks test, and a few senses print test lines. The other tags of this
// family register nothing.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

void setCountAndTimeOn(World& world) {
    world.senses.elapsedTimeOn = 1;
    world.senses.actionCountOn = 1;
}

// Split so that no "??" pair stands before the closing hyphens.
void printMaBanner(World& world) { printLine(world, "----????????????" "----"); }

void setPunctuationModeZero(World& world) { world.senses.punctuationMode = 0; }
void setPunctuationModeOne(World& world) { world.senses.punctuationMode = 1; }
void setPunctuationModeColon(World& world) { world.senses.punctuationMode = 34; }

// No line end: the next output goes on on the same line.
void printQuestionBanner(World& world) {
    print(world, "？----？----------？-----");
    setPunctuationModeZero(world);
}

void printQuestionModeOne(World& world) {
    printLine(world, "？");
    setPunctuationModeOne(world);
}

void printQuestionModeZero(World& world) {
    printLine(world, "？");
    setPunctuationModeZero(world);
}

constexpr SenseRow uleRows[] = {
    {"了_ss00600000ule", setCountAndTimeOn},
    {"了_ss16000000ule", setCountAndTimeOn},
    {"了_ss16000010ule", setCountAndTimeOn},
    {"了_ss16000020ule", setCountAndTimeOn},
    {"了_ss16000030ule", setCountAndTimeOn},
    {"了_ss16000410ule", setCountAndTimeOn},
    {"了_ss16000520ule", setCountAndTimeOn},
    {"了_ss00600700ule", setCountAndTimeOn},
    {"了_ss00600500ule", setCountAndTimeOn},
    {"了_ss00600400ule", setCountAndTimeOn},
    {"了_ss00600300ule", setCountAndTimeOn},
    {"了_ss00600100ule", setCountAndTimeOn},
    {"了_ss00560000ule", noOpHandler},
    {"了_ss20600100ule", noOpHandler},
    {"了_ss16000420ule", noOpHandler},
    {"了_ss16000430ule", noOpHandler},
};

constexpr SenseRow ude1Rows[] = {
    {"的_ss00400000ude1", testEights},
    {"的_ss20400300ude1", noOpHandler},
    {"的_ss14000520ude1", noOpHandler},
    {"的_ss20400700ude1", noOpHandler},
    {"的_ss00400700ude1", noOpHandler},
};

constexpr SenseRow ude2Rows[] = {
    {"地_ss00500000ude2", noOpHandler},
    {"地_ss15000410ude2", noOpHandler},
};

constexpr SenseRow yRows[] = {
    {"吗_ss00600500rr", printMaBanner},
    {"吗_ss16000520y", printMaBanner},
};

constexpr SenseRow wwRows[] = {
    {"？_ss00000000ww", printQuestionBanner},
    {"？_ss00000501ww", printQuestionModeOne},
    {"？_ss00000500ww", printQuestionModeZero},
    {"？_ss00000601ww", printQuestionModeOne},
    {"？_ss00000701ww", printQuestionModeOne},
    {"？_ss00000700ww", printQuestionModeZero},
    {"？_ss20000100ww", setPunctuationModeZero},
    {"？_ss00000520ww", setPunctuationModeZero},
};

constexpr SenseRow wtRows[] = {
    {"！_ss00000301wt", setPunctuationModeOne},
    {"！_ss00000000wt", setPunctuationModeOne},
    {"！_ss00000700wt", setPunctuationModeZero},
    {"！_ss00000601wt", setPunctuationModeOne},
    {"！_ss00000600wt", setPunctuationModeZero},
};

constexpr SenseRow wmRows[] = {
    {"：_ss20000000wm", setPunctuationModeColon},
};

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
