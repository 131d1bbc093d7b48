// The filled tables of time, direction and adjective words (t, f, a, ad, adj): test
// lines, known senses, and adjective predicates that replace the first script code.
// The other noun-class, time, place and adjective tables register nothing.
#include "lexicon/sense_families.h"
#include "lexicon/shared_handlers.h"

namespace quor::lexicon {
namespace {

void testZeros(World& world) { printLine(world, "000"); }
// No line end: the next output goes on on the same line.
void testOk(World& world) { print(world, "0k!!!"); }

constexpr SenseRow tRows[] = {
    {"前天_ss00500000t", testEights},
    {"昨天_ss00500000t", testEights},
    {"九点10分_ss00500000t", testEights},
};

constexpr SenseRow fRows[] = {
    {"下_ss15000410f", noOpHandler},
    {"下_ss16000410f", noOpHandler},
};

constexpr SenseRow aRows[] = {
    {"勤快_ss00400000a", testZeros},
    {"聪明_ss00400000a", testZeros},
    {"快_ss00500000a", testZeros},
    {"旧_ss00400000a", testZeros},
};

constexpr SenseRow adRows[] = {
    {"好_ss20500100ad", noOpHandler},
    {"好_ss00200100ad", setFirstCode33},
    {"红色_ss00400300ad", noOpHandler},
    {"红色_ss20400300ad", noOpHandler},
    {"绿色_ss00400300ad", noOpHandler},
    {"绿色_ss00400700ad", noOpHandler},
    {"绿色_ss20400000ad", noOpHandler},
    {"绿色_ss00400000ad", noOpHandler},
    {"红色_ss00200300ad", setFirstCode33},
};

constexpr SenseRow adjRows[] = {
    {"好_ss20500100adj", testOk},
    {"好_ss20500500adj", noOpHandler},
    {"好_ss00500500adj", setFirstCode33},
    {"好_ss20500000adj", noOpHandler},
    {"好_ss00200000adj", setFirstCode29},
    {"好_ss00200100adj", setFirstCode33},
    {"红色_ss00400300adj", noOpHandler},
    {"红色_ss20400300adj", noOpHandler},
    {"绿色_ss00400300adj", noOpHandler},
    {"绿色_ss00400700adj", noOpHandler},
    {"绿色_ss20400000adj", noOpHandler},
    {"绿色_ss00400000adj", noOpHandler},
    {"红色_ss00200300adj", setFirstCode33},
    {"红_ss00600000adj", noOpHandler},
    {"小_ss00400300adj", noOpHandler},
    {"小_ss20400300adj", noOpHandler},
    {"绿色_ss00200300adj", setFirstCode11},
};

constexpr TableRows tables[] = {
    {senseTable("t"), tRows},
    {senseTable("f"), fRows},
    {senseTable("a"), aRows},
    {senseTable("ad"), adRows},
    {senseTable("adj"), adjRows},
};

}  // namespace

std::span<const TableRows> nounClassSenseTables() { return tables; }

}  // namespace quor::lexicon
