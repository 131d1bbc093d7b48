// The run state of the nature, answer and body-part scenes beyond what they share with the
// object scenes (ObjectSceneState): the density measures, the counting answers, the apple
// points a walking subject leaves, and where an object was last drawn.
// Nothing resets it during a run.
#pragma once
#include <array>

#include "world/screen_point.h"

namespace quor::scenes {

using ScreenPoint = lexicon::ScreenPoint;

struct CountingAnswers {
    int moneyBarCount = 0;
    int appleCountAnswer = 0;
    int pearCountAnswer = 0;
    // The subject and object words of clause 1 of the last compound sentence split.
    int clause1SubjectCount = 0, clause1ObjectCount = 0;
};

struct NatureAnswerState {
    std::array<int, 2> subjectDensity{}, objectDensity{};  // only their order matters
    CountingAnswers counting;
    std::array<ScreenPoint, 2> subjectApplePos{};  // the apple points a walking subject leaves
    ScreenPoint objectDrawPos;  // where an object or figure scene drew in its last step
};

}  // namespace quor::scenes
