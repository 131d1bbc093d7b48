// A verb sense's action script as data: its keys, script position, the codes it writes
// into which arrays, whether it sets its position's length, and its punctuation mark.
// One writer, writeScript below, applies every row the same way.
#pragma once
#include <cstdint>
#include <string_view>

#include "lexicon/sense_effect.h"
#include "lexicon/small_list.h"
#include "world/sense_state.h"

namespace quor {
struct World;
}

namespace quor::lexicon {

using KeyList = SmallList<std::string_view, 6>;
using Codes = SmallList<int, 11>;
using ArraySet = SmallList<ActionArray, 5>;

// The same codes into each of the arrays.
struct ScriptWrite {
    ArraySet arrays;
    Codes codes;
};
using ScriptWrites = SmallList<ScriptWrite, 2>;

// The codes into each of the arrays; or, where two arrays receive different codes, each
// its own.
constexpr ScriptWrites into(ArraySet arrays, Codes codes) { return {ScriptWrite{arrays, codes}}; }
constexpr ScriptWrites into(ArraySet arrays, Codes codes, ArraySet otherArrays, Codes otherCodes) {
    return {ScriptWrite{arrays, codes}, ScriptWrite{otherArrays, otherCodes}};
}

// The arrays by the letters the tables use.
namespace script_arrays {
inline constexpr ActionArray S = ActionArray::subject, O = ActionArray::object, V = ActionArray::verbObject,
                             F = ActionArray::fruitObject, G = ActionArray::giveObject, D = ActionArray::drink,
                             A1 = ActionArray::actor1, A2 = ActionArray::actor2, A3 = ActionArray::actor3,
                             A1o = ActionArray::actor1Object, A2o = ActionArray::actor2Object,
                             A3o = ActionArray::actor3Object, P1 = ActionArray::posture1,
                             P2 = ActionArray::posture2, U = ActionArray::unplayedPosture;
}  // namespace script_arrays

// Where a script starts: at its position's start, or one further (leaving that slot).
struct ScriptStart {
    int position = 1;
    bool oneFurther = false;
};

consteval ScriptStart at(int position) {
    if (position < 1 || position > scriptPositionCount) throw "a script position is 1 to 5";
    return {position, false};
}

consteval ScriptStart oneFurther(int position) {
    ScriptStart start = at(position);
    start.oneFurther = true;
    return start;
}

enum class LengthRule : std::uint8_t { owns, none };
inline constexpr LengthRule ownsLength = LengthRule::owns;
inline constexpr LengthRule noLength = LengthRule::none;

// The mark goes behind the codes, or in place of the first code.
enum class MarkPlacement : std::uint8_t { after, first };

inline constexpr int noPunctuationValue = -1;

// Written when the punctuation mode equals the value; into the written arrays unless
// the row names others.
struct ScriptMark {
    int value = noPunctuationValue;
    MarkPlacement placement = MarkPlacement::after;
    int code = punctuationMarkCode;
    ArraySet arrays{};
};

inline constexpr ScriptMark noMark{};
constexpr ScriptMark markAfter(int value, int code = punctuationMarkCode) {
    return {value, MarkPlacement::after, code, {}};
}
constexpr ScriptMark markFirst(int value, ArraySet arrays = {}) {
    return {value, MarkPlacement::first, punctuationMarkCode, arrays};
}

// Texts a handler prints before it writes, with or without a line end behind them.
struct ScriptTrace {
    SmallList<std::string_view, 4> texts{};
    bool lineEnd = false;
};

constexpr ScriptTrace prints(SmallList<std::string_view, 4> texts) { return {texts, false}; }
constexpr ScriptTrace printsLine(std::string_view text) { return {{text}, true}; }

struct ScriptRow {
    KeyList keys;
    ScriptStart start;
    ScriptWrites writes;
    LengthRule length = ownsLength;
    ScriptMark mark{};
    ScriptTrace trace{};
    SenseEffect also{};  // a further effect of the sense, after its script
};

// The number of codes a row writes into each array: the length its position gets.
constexpr int scriptLength(const ScriptRow& row) {
    return row.writes.empty() ? 0 : static_cast<int>(row.writes.items()[0].codes.size());
}

// Writes the row's script by the shared rule: codes from the position's start (or one
// further), then the length, then the mark when the punctuation mode matches.
void writeScript(World& world, const ScriptRow& row);

}  // namespace quor::lexicon
