// The scenes' state that lives for the whole run: the position files' read buffers and
// values, the positions in use and the walk targets, the shared walk state, the walk
// ends, the published hands and carry values, the drawing flags, the step count and
// clock, the hold flags and every scene's spent budget. Only the sentence advance
// touches it besides the scenes (it forgets the walk's frame count once).
// Two points live elsewhere: `objectTarget` with the sense handlers (the 把 handler sets
// it) and `leftHandPos` with the follow-up state (its test keys set it).
#pragma once
#include <array>
#include <cstddef>

#include "platform/device_context.h"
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

struct StepBookkeeping {
    int actionCount = 0;   // never reset; counts while actionCountOn is set
    int elapsedStart = 0;  // clock ticks
    int elapsedEnd = 0;
};

struct HoldFlags {
    int answerFigureHold = 0;  // a dialogue answer is being shown by its figure
    int subjectStepHold = 0;
    int answerShowMode = 0;
};

struct SceneState {
    PositionFileState subjectFile, objectFile;

    // Positions in use, from the subject file; the actors' object targets, from the object file.
    ScreenPoint subjectPos, actor2Pos, actor3Pos;
    ScreenPoint actor2ObjectPos, actor3ObjectPos;

    WalkState walk;
    ScreenPoint subjectWalkEnd, actor2WalkEnd, actor3WalkEnd;

    ScreenPoint rightHandPos;
    ScreenPoint heldObjectPos;
    std::array<ScreenPoint, 2> objectHoldPoints{};
    CarryHandOver carry;

    DrawingFlags flags;
    StepBookkeeping book;
    HoldFlags holds;

    platform::Pen scenePen{};
    std::array<int, sceneIdCapacity> budgetSpent{};  // performed codes per scene id; never re-armed

    // Where the object scenes draw a row of fruit, and where one last drew the fruit in
    // the right hand (the left: heldObjectPos).
    ScreenPoint objectRowOrigin;
    int objectRowSpacing = 0;
    ScreenPoint rightHeldObjectPos;

    // The end of a sentence: the first one also forgets the last walk's frame count.
    void rewindAfterSentence(bool firstSentence) {
        if (firstSentence) walk.walkFrames = 0;
    }
};

}  // namespace quor::scenes
