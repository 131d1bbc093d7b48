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

// The shared functions as the tables register them, with what each does.
inline constexpr SenseEffect doesNothing{noOpHandler, "nothing"};
inline constexpr SenseEffect saysNoCode{noCodeHandler, "prints \"--无代码--\": the sense has no script"};
inline constexpr SenseEffect testLine1{testFunc1, "prints the test line \"call test::func1\""};
inline constexpr SenseEffect testLine2{testFunc2, "prints the test line \"call test::func2\""};
inline constexpr SenseEffect testLine3{testFunc3, "prints the test line \"call test::func3\""};
inline constexpr SenseEffect testLineEights{testEights, "prints the test line \"8888888\""};
inline constexpr SenseEffect testLineNines{testNines, "prints the test line \"9999^^^^^^999\""};
inline constexpr SenseEffect testLineSevenNines{testSevenNines, "prints the test line \"9999999\""};
inline constexpr SenseEffect firstCode33{setFirstCode33, "writes code 33 over the first code of the subject and object scripts"};
inline constexpr SenseEffect firstCode29{setFirstCode29, "writes code 29 over the first code of the subject and object scripts"};
inline constexpr SenseEffect firstCode11{setFirstCode11, "writes code 11 over the first code of the subject and object scripts"};
inline constexpr SenseEffect numeralTwo{setNumeralTwo, "sets the numeral value to 2"};

// The five test entries that several tables hold, and nothing else.
inline constexpr SenseRow testEntries[] = {
    {"fun1", testLine1},
    {"fun2", testLine2},
    {"fun3", testLine3},
    {"一个s00400000mq", testLineEights},
    {"苹果_ss00400000n", testLineNines},
};

}  // namespace quor::lexicon
