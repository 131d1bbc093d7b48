// The run state of the nature, answer and body-part scenes, and what they share with the
// object scenes (named as the object scenes name it): the row of objects, the fruit held
// in the right hand (the left one is SceneState::heldObjectPos), the verb-object figure's
// hands and the bite tables with the turn between them, the object walk and the volumes.
// Nothing resets it during a run.
#pragma once
#include <array>

#include "world/screen_point.h"

namespace quor::scenes {

using ScreenPoint = lexicon::ScreenPoint;

struct ObjectSceneState {
    ScreenPoint objectRowOrigin;  // object i of a row stands at origin + i * spacing in x
    int objectRowSpacing = 0;
    ScreenPoint rightHeldPos;
    std::array<ScreenPoint, 2> objectFigureHands{};
    int objectTurnDone = 0;  // 1: the fruit took its turn; 0: the figure drew its pose
    std::array<int, 3> biteScales{}, biteBodyAngles{}, biteStemAngles{};
    float objectWalkSlope = 0;
    int objectWalkSpan = 0;
    int objectWalkDirX = 0, objectWalkDirY = 0;
    int subjectVolume = 0, objectVolume = 0;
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
    std::array<int, 2> subjectDensity{}, objectDensity{};  // only their order matters
    CountingAnswers counting;
    ObjectPick pick;
    std::array<ScreenPoint, 2> subjectApplePos{};  // the apple points a walking subject leaves
    ScreenPoint objectDrawPos;  // where an object or figure scene drew in its last step
};

}  // namespace quor::scenes
