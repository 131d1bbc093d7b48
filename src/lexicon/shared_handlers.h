// The sense handlers that several tables share, and the console output of the handlers.
#pragma once
#include <string_view>

#include "lexicon/sense_handler.h"

namespace quor::lexicon {

// The text alone, or the text and a line end.
void print(World& world, std::string_view text);
void printLine(World& world, std::string_view text);

// A sense the table must know that does nothing.
void noOpHandler(World& world);
// A sense without a script: "--无代码--".
void noCodeHandler(World& world);

// Test entries with their fixed lines.
void testFunc1(World& world);
void testFunc2(World& world);
void testFunc3(World& world);
void testEights(World& world);
void testNines(World& world);
void testSevenNines(World& world);

// Only the first code of the subject and object scripts, outside the script rule.
void setFirstCode33(World& world);
void setFirstCode29(World& world);
void setFirstCode11(World& world);

// Numeral values.
void setNumeralTwo(World& world);

// The five test entries that several tables hold, and nothing else.
inline constexpr SenseRow testEntries[] = {
    {"fun1", testFunc1},
    {"fun2", testFunc2},
    {"fun3", testFunc3},
    {"一个s00400000mq", testEights},
    {"苹果_ss00400000n", testNines},
};

}  // namespace quor::lexicon
