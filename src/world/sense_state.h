// The state that the sense handlers write and the scenes read: the fifteen action scripts
// with their cursors and the five script lengths, the punctuation mode, the numeral value
// and every flag a sense handler sets. It lasts for the whole run: the sentence advance
// only rewinds some of the cursors.
#pragma once
#include "world/screen_point.h"
#include <array>
#include <cstddef>
#include <cstdint>

namespace quor::lexicon {

inline constexpr std::size_t actionScriptLength = 200;
using ActionCodes = std::array<int, actionScriptLength>;

enum class ActionArray : std::uint8_t {
    subject, object, verbObject, fruitObject, giveObject, drink,
    actor1, actor2, actor3, actor1Object, actor2Object, actor3Object,
    posture1, posture2, unplayedPosture,
};
inline constexpr std::size_t actionArrayCount = 15;

// Scripts are laid out by position 1 to 5, each position owning one length.
inline constexpr int scriptPositionCount = 5;

// The code a punctuation mark leaves in a script.
inline constexpr int punctuationMarkCode = 30;

struct ActionScripts {
    ActionCodes subjectActions{}, objectActions{}, verbObjectActions{}, fruitObjectActions{},
        giveObjectActions{}, drinkActions{}, actor1Actions{}, actor2Actions{}, actor3Actions{},
        actor1ObjectActions{}, actor2ObjectActions{}, actor3ObjectActions{}, postureActions1{},
        postureActions2{}, unplayedPostureActions{};
    int actionLen = 0, actionLen2 = 0, actionLen3 = 0, actionLen4 = 0, actionLen5 = 0;

    ActionCodes& of(ActionArray array);
    const ActionCodes& of(ActionArray array) const;
    // The length that position 1..5 owns; other positions own none.
    int lengthOf(int position) const;
    void setLength(int position, int length);
    // Where position 1..5 starts: behind the lengths of the positions before it.
    int startOf(int position) const;
    // An index outside the array is not written.
    void store(ActionArray array, int index, int code);
};

struct ScriptCursors {
    int subjectCursor = 0, objectCursor = 0, autumnCursor = 0, giveObjectCursor = 0, fruitObjectCursor = 0;
    int actor1Cursor = 0, actor2Cursor = 0, actor3Cursor = 0;
    int actor1ObjectCursor = 0, actor2ObjectCursor = 0, actor3ObjectCursor = 0;
    int postureCursor1 = 0, postureCursor2 = 0;
    int spareCursor1 = 0, spareCursor2 = 0;

    // The end of a sentence rewinds the scripts that every sentence plays afresh; the
    // fruit object's only after the first sentence. The actors' objects, the postures and
    // spareCursor2 keep their place.
    void rewindAfterSentence(bool firstSentence);
};

inline constexpr std::size_t fullPoseSetSize = 16;

// Which parameters of the detailed figure a character scene animates.
struct PoseFlags {
    int poseActive = 1;
    int poseMode = 0;
    int poseArg1 = 0, poseArg2 = 0, poseArg3 = 0, poseArg4 = 0;
    std::array<int, fullPoseSetSize> fullPoseSet{};
};

// A mark of two GBK bytes and its terminating zero.
inline constexpr std::size_t clauseLinkMarkBytes = 3;

// The label an actor scene draws for its clause: level, "层级", value and mark.
struct ClauseLinkSlot {
    std::array<char, clauseLinkMarkBytes> mark{};
    int level = 0;
    int value = 0;
};

enum class ClauseLinkSlotId : std::uint8_t { a, b, c };

struct SenseState {
    ActionScripts scripts;
    ScriptCursors cursors;
    int punctuationMode = 0;

    // Numerals and measures.
    int numeralValue = 0;
    int howManyNumeralFlag = 0;
    int oneYuanFlag = 0;
    int sixYuanValue = 0;
    int oneItemFlag = 0;
    int howManyFlag = 0;

    // Verbs of mind and the bow.
    int thinkFlag = 0;
    int wishFlag = 0;
    PoseFlags pose;

    // Particles, adverbs, prepositions and conjunctions.
    int actionCountOn = 0;
    int elapsedTimeOn = 0;
    int slowMotionValue = 0;
    std::array<ClauseLinkSlot, 3> clauseLinks{};
    ScreenPoint objectTarget;
    int followActor1Flag = 0;

    ClauseLinkSlot& clauseLink(ClauseLinkSlotId slot) { return clauseLinks[static_cast<std::size_t>(slot)]; }
};

}  // namespace quor::lexicon
