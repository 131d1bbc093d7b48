// The verb-object scene of 他 (one scene under two keys, each with its own budget): a
// stick figure at the object target leans, reaches and stands, and walks to the left
// along y = 700 while an apple is drawn at the subject's right hand; its codes count
// the steps and draw the step labels.
#include "scenes/actor_actions.h"
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

ScreenPoint target(World& world) { return world.senses.objectTarget; }

void lean(World& world, SceneContext& ctx) { drawFigure(ctx, arrivalPose, target(world)); }

void markPoseDrawn(World& world, SceneContext&) { world.scene.flags.poseDrawnFlag = 1; }

void appleAtRightHand(World& world, SceneContext& ctx) { appleAt(ctx, world.scene.rightHandPos); }

// The walk of the fixed course from the target's x on y = 700; the short form turns at 23.
template <int Top>
void appleWalk(World& world, SceneContext& ctx) {
    fixedWalk(world, ctx, {target(world).x, 700}, Top, appleAtRightHand);
}
void reactAndWalk(World& world, SceneContext& ctx) {
    markPoseDrawn(world, ctx);
    appleWalk<23>(world, ctx);
}

// The reach shows once until a subject scene clears poseDrawnFlag; the stand every time.
void reachAndStand(World& world, SceneContext& ctx) {
    DrawingFlags& f = world.scene.flags;
    if (f.poseDrawnFlag == 0) {
        f.poseDrawnFlag = 1;
        drawFigure(ctx, armBackPose, target(world));
        f.figureShown = 0;
    }
    drawFigure(ctx, standingPose, target(world));
}

// Codes 0 and 9-26; 1-8 and 27 on stall.
constexpr CodeRow heVerbObjectCodes[] = {
    {0},
    {9},
    {10, lean, countAfter},
    {11, reactAndWalk},
    {12, markPoseDrawn, countAfter},
    {13, markPoseDrawn, countAfter},
    {14, reachAndStand, countAfter},
    {15, clearFigureShown, labelsAlways},
    {16},
    {17, appleWalk<26>, countBefore | clockBefore},
    {18, nullptr, countAfter},
    {19, nullptr, countAlways},
    {20, nullptr, countAfter},
    {21, nullptr, countAfter},
    {22, nullptr, countAfter},
    {23, clearFigureShown, labelsAlways},
    {24}, {25}, {26},
};

constexpr SceneDescription heVerbObject(SceneId scene) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = {260, 700}, .script = &ActionScripts::verbObjectActions,
            .cursor = &ScriptCursors::objectCursor, .codes = heVerbObjectCodes};
}
constexpr SceneDescription heVerbObject07 = heVerbObject(sceneNamed("sceneHeVerbObject07"));
constexpr SceneDescription heVerbObject04 = heVerbObject(sceneNamed("sceneHeVerbObject04"));

}  // namespace

void sceneHeVerbObject07(World& world) { runSceneStep(world, heVerbObject07); }
void sceneHeVerbObject04(World& world) { runSceneStep(world, heVerbObject04); }

}  // namespace quor::scenes
