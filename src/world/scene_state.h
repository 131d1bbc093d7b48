// The scenes' state that lives for the whole run: the position files' read buffers and
// values, the positions in use and the walk targets, the shared walk state, the walk
// ends, the published hands, carry values and fruit hold, the object row and the right
// held fruit, the drawing flags, the step count and clock, the hold flags, what the object
// scenes share and every scene's spent budget. Only the sentence advance touches it besides
// the scenes (it forgets the walk's frame count once). What a scene leaves for the answers
// of the current sentence lives in `SceneResults`.
// Two points live elsewhere: `objectTarget` with the sense handlers (the 把 handler sets
// it) and `leftHandPos` with the follow-up state (its test keys set it).
#pragma once
#include <array>
#include <cstddef>

#include "platform/files/files.h"
#include "platform/surface/device_context.h"
#include "world/nature_answer_state.h"
#include "world/scene_calls.h"
#include "world/screen_point.h"

namespace quor::scenes {

using ScreenPoint = lexicon::ScreenPoint;

// A position file's text is read into a buffer of this size, of which the last byte
// always stays 0, and parsed into this many values.
inline constexpr std::size_t positionBufferSize = 200;
inline constexpr std::size_t positionValueCount = 200;

struct PositionFileState {
    std::array<char, positionBufferSize> readBuffer{};  // never cleared: a shorter text leaves the tail
    std::array<int, positionValueCount> values{};      // the last successful parse
};

struct WalkState {
    int walkStep = 0;       // unit of the target offsets and of the span's divisor
    int walkStride = 0;     // half the distance a frame moves
    float walkSlope = 0;    // |dy / dx| of the last walk
    int walkSpan = 0;       // fixes the last walk's frame count
    int walkDirX = 0, walkDirY = 0;
    int walkFrames = 0;     // frames of the last walk that reached its return loop
    ScreenPoint walkFallbackTarget;
};

// What an actor scene leaves for an object scene that carries along the same walk.
struct CarryHandOver {
    int carryStart = 0, carrySpan = 0, carryStride = 0;
};

// Set by a scene that leaves a drawing for another scene to take over.
struct DrawingFlags {
    int figureShown = 0;
    int poseDrawnFlag = 0;
    int poseDrawnFlag2 = 0;
    int poseDrawnFlag3 = 0;
    int figureToggleMode = 1;  // 0 once the counting answer of money has played
};

// Where a figure holds the fruit it eats (point 0 at the mouth, point 1 lowered; a third
// point for other holders) and how the fruit is drawn at each of its three stages.
struct FruitHold {
    std::array<ScreenPoint, 3> points{};
    std::array<int, 3> scale{}, bodyAngle{}, stemAngle{};
};

struct StepBookkeeping {
    int actionCount = 0;   // never reset; counts while actionCountOn is set
    int elapsedStart = 0;  // clock ticks
    int elapsedEnd = 0;
};

// Set by the answers to questions, never reset; the scenes obey them.
struct HoldFlags {
    int answerFigureHold = 0;  // a dialogue answer is being shown by its figure: actor scenes skip their step
    int subjectStepHold = 0;   // subject and character scenes skip their step
    int answerShowMode = 0;    // object scenes show their fruit instead of stepping
};

// What the object scenes share besides the row, the held fruit and the fruit hold: where a
// verb-object figure stands, the turn between that figure and the fruit it eats, the
// object walk, and the volumes of the size test.
struct ObjectSceneState {
    ScreenPoint objectStandPos;
    int objectTurnDone = 0;  // 1: the fruit took its turn; 0: the figure drew its pose
    float objectWalkSlope = 0;
    int objectWalkSpan = 0;
    int objectWalkDirX = 0, objectWalkDirY = 0;
    int subjectVolume = 0, objectVolume = 0;
};

struct SceneState {
    PositionFileState subjectFile, objectFile;
    platform::File syncFile;  // open from the first step on, rewritten in place by every step

    // Positions in use, from the subject file; the actors' object targets, from the object file.
    ScreenPoint subjectPos, actor2Pos, actor3Pos;
    ScreenPoint actor2ObjectPos, actor3ObjectPos;

    WalkState walk;
    ScreenPoint subjectWalkEnd, actor2WalkEnd, actor3WalkEnd;

    ScreenPoint rightHandPos;
    ScreenPoint heldObjectPos;       // the fruit an object scene last drew in the left hand
    ScreenPoint rightHeldObjectPos;  // and in the right hand
    ScreenPoint objectRowOrigin;     // where the object scenes draw a row of fruit
    int objectRowSpacing = 0;
    std::array<ScreenPoint, 2> objectHoldPoints{};
    CarryHandOver carry;
    FruitHold fruitHold;

    DrawingFlags flags;
    StepBookkeeping book;
    HoldFlags holds;
    ObjectSceneState objects;

    platform::Pen scenePen{};
    std::array<int, sceneIdCapacity> budgetSpent{};  // performed codes per scene id; never re-armed
    NatureAnswerState nature;

    // The end of the first sentence forgets the last walk's frame count.
    void rewindAfterSentence(bool firstSentence) {
        if (firstSentence) walk.walkFrames = 0;
    }
};

}  // namespace quor::scenes
