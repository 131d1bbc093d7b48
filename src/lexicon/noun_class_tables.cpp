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

constexpr SenseEffect testLineZeros{testZeros, "prints the test line \"000\""};

constexpr SenseRow tRows[] = {
    {"前天_ss00500000t", testLineEights},
    {"昨天_ss00500000t", testLineEights},
    {"九点10分_ss00500000t", testLineEights},
};

constexpr SenseRow fRows[] = {
    {"下_ss15000410f", doesNothing},
    {"下_ss16000410f", doesNothing},
};

constexpr SenseRow aRows[] = {
    {"勤快_ss00400000a", testLineZeros},
    {"聪明_ss00400000a", testLineZeros},
    {"快_ss00500000a", testLineZeros},
    {"旧_ss00400000a", testLineZeros},
};

constexpr SenseRow adRows[] = {
    {"好_ss20500100ad", doesNothing},
    {"好_ss00200100ad", firstCode33},
    {"红色_ss00400300ad", doesNothing},
    {"红色_ss20400300ad", doesNothing},
    {"绿色_ss00400300ad", doesNothing},
    {"绿色_ss00400700ad", doesNothing},
    {"绿色_ss20400000ad", doesNothing},
    {"绿色_ss00400000ad", doesNothing},
    {"红色_ss00200300ad", firstCode33},
};

constexpr SenseRow adjRows[] = {
    {"好_ss20500100adj", {testOk, "prints \"0k!!!\" without a line end"}},
    {"好_ss20500500adj", doesNothing},
    {"好_ss00500500adj", firstCode33},
    {"好_ss20500000adj", doesNothing},
    {"好_ss00200000adj", firstCode29},
    {"好_ss00200100adj", firstCode33},
    {"红色_ss00400300adj", doesNothing},
    {"红色_ss20400300adj", doesNothing},
    {"绿色_ss00400300adj", doesNothing},
    {"绿色_ss00400700adj", doesNothing},
    {"绿色_ss20400000adj", doesNothing},
    {"绿色_ss00400000adj", doesNothing},
    {"红色_ss00200300adj", firstCode33},
    {"红_ss00600000adj", doesNothing},
    {"小_ss00400300adj", doesNothing},
    {"小_ss20400300adj", doesNothing},
    {"绿色_ss00200300adj", firstCode11},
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
