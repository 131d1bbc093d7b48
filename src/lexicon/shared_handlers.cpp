/*
 * Gives the sense tables small reusable handlers that print a fixed line or set a few values in
 * the sense state, with console output going through print and printLine.
 */
#include "lexicon/shared_handlers.h"

#include "lexicon/fun_key_lines.h"
#include "world/sense_state.h"
#include "world/world.h"

namespace quor::lexicon {
namespace {

// Index 0 is written directly, without startOf or setLength, so the later codes and the stored
// lengths stay as they were and just the first code changes in both arrays.
void writeFirstCode(World& world, int code) {
    world.senses.scripts.store(ActionArray::subject, 0, code);
    world.senses.scripts.store(ActionArray::object, 0, code);
}

}  // namespace

void print(World& world, std::string_view text) { world.os.console.write(text); }

void printLine(World& world, std::string_view text) { world.os.console.writeLine(text); }

void noOpHandler(World&) {}
void noCodeHandler(World& world) { printLine(world, "--无代码--"); }

void testFunc1(World& world) { printLine(world, testFunc1Line); }
void testFunc2(World& world) { printLine(world, testFunc2Line); }
void testFunc3(World& world) { printLine(world, testFunc3Line); }
void testEights(World& world) { printLine(world, "8888888"); }
void testNines(World& world) { printLine(world, "9999^^^^^^999"); }
void testSevenNines(World& world) { printLine(world, "9999999"); }

void setFirstCode33(World& world) { writeFirstCode(world, 33); }
void setFirstCode29(World& world) { writeFirstCode(world, 29); }
void setFirstCode11(World& world) { writeFirstCode(world, 11); }

void setNumeralTwo(World& world) { world.senses.numeralValue = 2; }

}  // namespace quor::lexicon
