// The run state of the nature, answer and body-part scenes, with what they share with the
// object scenes: the glyph row, the held fruit and the eating tables, the carry path, the
// plausibility measures, the counting answers, the object pick and two object points.
// Nothing resets it during a run.
#pragma once
#include <array>

#include "world/screen_point.h"

namespace quor::scenes {

using ScreenPoint = lexicon::ScreenPoint;

// Glyph i of a row stands at (x + i * spacing, y).
struct GlyphRow {
    int x = 0, y = 0, spacing = 0;
};

// Where the fruit held in each hand was drawn, the apple points the figure scenes publish
// for the eating and the walk, and the eating sequence's sizes and angles.
struct HeldFruit {
    ScreenPoint leftHeldPos, rightHeldPos;
    std::array<ScreenPoint, 2> verbObjectApplePos{};
    std::array<ScreenPoint, 2> subjectApplePos{};
    int verbObjectShown = 0;
    std::array<int, 3> appleScales{}, appleBodyAngles{}, appleStemAngles{};
};

// The slope and directions of the last carry path (its frame count is the walk's span).
struct ObjectPath {
    float objectPathSlope = 0;
    int objectPathDirX = 0, objectPathDirY = 0;
};

// Volumes and the two density measures; only their order matters.
struct PlausibilityMeasures {
    int subjectVolume = 0, objectVolume = 0;
    std::array<int, 2> subjectDensity{}, objectDensity{};
};

struct CountingAnswers {
    int moneyBarCount = 0;
    int appleCountAnswer = 0;
    int pearCountAnswer = 0;
    // The subject and object words of clause 1 of the last compound sentence split.
    int clause1SubjectCount = 0, clause1ObjectCount = 0;
};

// The object's world position from the last pick.
struct ObjectPick {
    double posXb = 0, posYb = 0, posZb = 0;
};

struct NatureAnswerState {
    GlyphRow row;
    HeldFruit held;
    ObjectPath path;
    PlausibilityMeasures measures;
    CountingAnswers counting;
    ObjectPick pick;
    ScreenPoint objectDrawPos;    // where an object or figure scene drew in its last step
    ScreenPoint secondObjectPos;  // a second object point
};

}  // namespace quor::scenes
