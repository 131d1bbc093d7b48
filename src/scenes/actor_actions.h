// The actions that several actor scenes share, each over the actor's cast (its own
// position O, target T, walk end W, second target U and stride), and the small helpers
// the actions of every figure scene use.
#pragma once
#include "scenes/hands.h"
#include "scenes/poses.h"
#include "scenes/scene_description.h"
#include "scenes/scene_step.h"
#include "scenes/walk.h"

namespace quor::scenes {

// The cast's stride: its own, or the shared walkStride.
int strideOf(World& world, const SceneContext& ctx);
ScreenPoint ownOf(World& world, const SceneContext& ctx);
ScreenPoint walkEndOf(World& world, const SceneContext& ctx);
// W := the walk end from O towards T, by the last walk of any scene.
ScreenPoint placeWalkEnd(World& world, SceneContext& ctx);
// The hands the cast publishes at codes 3 to 6.
const TakeHands& takeHandsOf(const SceneContext& ctx);
// A pose of the cast: a stick figure (also for a scene without a cast), or a sprite
// where the cast poses as one.
void drawCastPose(SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at);
// The frame range and stride of the last walk, for the object scenes' carrying.
void handOverCarry(World& world, const SceneContext& ctx);
// figureShown := 1 while figureToggleMode is 0, := 0 while it is 1.
void toggleFigureShown(World& world);

// The walks of the cast: the walk code, the second walk, the walk away, the mark's flight.
void walkToObject(World& world, SceneContext& ctx);      // figureShown cleared first
void walkAway(World& world, SceneContext& ctx);
// The cast's walk, figureShown left as it is; W becomes the place of its last frame.
void walkToLastFrame(World& world, SceneContext& ctx);
void clearFigureShown(World& world, SceneContext& ctx);

// The poses at the walk end. Where figureShown says the previous code's pose is still
// shown, they erase it by drawing it again (at W placed anew, where the cast does so).
void arriveAtWalkEnd(World& world, SceneContext& ctx);      // W placed; arrival pose
// Erase the shown pose (W placed anew, where the cast does so), show the new one (if
// any), publish the hands at W: always, or only after an erase.
struct WalkEndStep {
    const StickFigurePose* erase;
    const StickFigurePose* show;
    HandSet hands;
    bool handsAlways;
};
void stepAtWalkEnd(World& world, SceneContext& ctx, const WalkEndStep& step);
void bowAtWalkEnd(World& world, SceneContext& ctx);         // bow; both hands
void lowerArmAtWalkEnd(World& world, SceneContext& ctx);    // arm 2 down; right hand
void armBackAtWalkEnd(World& world, SceneContext& ctx);     // upright, arms back; hands only after an erase
void letGoAtWalkEnd(World& world, SceneContext& ctx);       // erases only; hands
void flashUprightAtWalkEnd(World& world, SceneContext& ctx);
void uprightAtWalkEnd(World& world, SceneContext& ctx);
void showUprightAtWalkEnd(World& world, SceneContext& ctx);  // W as it stands, whatever the flags

// The poses at the own position, and the second walk from W.
void bowAtOwn(World& world, SceneContext& ctx);
void reachAtOwn(World& world, SceneContext& ctx);
void poseSequenceAtOwn(World& world, SceneContext& ctx);
void walkOnWhenShown(World& world, SceneContext& ctx);

// Standing at W when figureShown is 1, which the actor-2 scenes take as their start.
void uprightAndHandOnWalkEnd(World& world, SceneContext& ctx);
// Drawn again at W (which erases it) and the carry handed over, when figureShown is 1.
void uprightAndHandOverCarry(World& world, SceneContext& ctx);
// The second walk, from W to U, when figureShown is 1: the own position follows it, and
// the hands are published short of U for the hand-over scenes.
void carryOn(World& world, SceneContext& ctx);
// The give-object, verb-object or figure flag at 1; clearShownFlags clears all three then.
bool anyShown(const DrawingFlags& f);
void clearShownFlags(World& world, SceneContext& ctx);
// The mark flies to the target; a figure left reaching is then lowered halfway.
void flyMark(World& world, SceneContext& ctx);
// The three flags cleared; the reaching figure at `at` erased and its arm left half raised.
void reachBackAt(World& world, SceneContext& ctx, ScreenPoint at);

// Codes 0-5 of the take script: the walk to the object and the first poses at its end.
inline constexpr std::array<CodeRow, 6> walkAndTakeRows{{
    {0},
    {1, walkToObject, countBefore | clockBefore},
    {2, arriveAtWalkEnd, countAfter},
    {3, bowAtWalkEnd, countAlways},
    {4, lowerArmAtWalkEnd, countAfter},
    {5, armBackAtWalkEnd, countAfter},
}};

}  // namespace quor::scenes
