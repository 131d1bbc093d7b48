/*
 * Finds action scripts and their lengths through two tables of member pointers, so that an enum
 * value or a position number is enough to pick one. Positions outside 1 to 5 read as length 0 and
 * ignore writes, while the array enum serves as an index unchecked. Positions are packed end to
 * end, so a change to one length moves the start of the later ones.
 */
#include "world/sense_state.h"

namespace quor::lexicon {
namespace {

// In the order of ActionArray.
constexpr ActionCodes ActionScripts::*arrayMembers[actionArrayCount] = {
    &ActionScripts::subjectActions,      &ActionScripts::objectActions,       &ActionScripts::verbObjectActions,
    &ActionScripts::fruitObjectActions,  &ActionScripts::giveObjectActions,   &ActionScripts::drinkActions,
    &ActionScripts::actor1Actions,       &ActionScripts::actor2Actions,       &ActionScripts::actor3Actions,
    &ActionScripts::actor1ObjectActions, &ActionScripts::actor2ObjectActions, &ActionScripts::actor3ObjectActions,
    &ActionScripts::postureActions1,     &ActionScripts::postureActions2,     &ActionScripts::unplayedPostureActions,
};

// Position p owns entry p - 1.
constexpr int ActionScripts::*lengthMembers[scriptPositionCount] = {
    &ActionScripts::actionLen, &ActionScripts::actionLen2, &ActionScripts::actionLen3,
    &ActionScripts::actionLen4, &ActionScripts::actionLen5,
};

bool isScriptPosition(int position) { return position >= 1 && position <= scriptPositionCount; }

}  // namespace

ActionCodes& ActionScripts::of(ActionArray array) { return this->*arrayMembers[static_cast<std::size_t>(array)]; }

const ActionCodes& ActionScripts::of(ActionArray array) const {
    return this->*arrayMembers[static_cast<std::size_t>(array)];
}

int ActionScripts::lengthOf(int position) const {
    return isScriptPosition(position) ? this->*lengthMembers[position - 1] : 0;
}

void ActionScripts::setLength(int position, int length) {
    if (isScriptPosition(position)) this->*lengthMembers[position - 1] = length;
}

int ActionScripts::startOf(int position) const {
    int start = 0;
    // Lengths 3, 2 and 4 in positions 1 to 3 make position 3 start at 5 and position 4 at 9.
    // Position 6 would give the total of all five.
    for (int p = 1; p < position; ++p) start += lengthOf(p);
    return start;
}

void ActionScripts::store(ActionArray array, int index, int code) {
    // The test must precede the cast below, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(actionScriptLength)) return;
    of(array)[static_cast<std::size_t>(index)] = code;
}

void ScriptCursors::rewindAfterSentence(bool firstSentence) {
    subjectCursor = objectCursor = autumnCursor = giveObjectCursor = 0;
    actor1Cursor = actor2Cursor = actor3Cursor = 0;
    spareCursor1 = 0;
    if (firstSentence) fruitObjectCursor = 0;
}

}  // namespace quor::lexicon
