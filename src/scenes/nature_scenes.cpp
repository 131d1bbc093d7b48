// The nature words: the reason (a sprite figure and marks), autumn (trees, one of which
// sways), the tree that runs, and the apple of sense 9 (one apple and a mark). They store
// their fixed placements at every step and test nothing.
#include "scenes/nature_answer_scenes.h"
#include "scenes/poses.h"
#include "scenes/scene_step.h"
#include "scenes/walk_by.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr float treeScale = 2.1f;

void barDotAt280(SceneContext& ctx) { drawing::drawBarDot(placed(ctx, 1.5f, {280, 700})); }
void fruitRowSettings(World& world, SceneContext&) { setRow(world, {160, 760}, 40); }

void reasonFigure(World&, SceneContext& ctx) { drawing::drawSpriteFigure(placed(ctx, 0.5f, {260, 700}), standingPose); }
void reasonFigureAndBar(World& world, SceneContext& ctx) {
    reasonFigure(world, ctx);
    barDotAt280(ctx);
}

constexpr CodeRow reasonCodes[] = {
    {0, forgetNumeral}, {1}, {18, markAt270}, {30}, codeRange(31, 32, reasonFigure), {33, reasonFigureAndBar},
};

// The subject stands at (1000, 600) and walks with steps of 20 towards `target`.
void placeWalk(World& world, ScreenPoint target) {
    SceneState& s = world.scene;
    s.subjectPos = {1000, 600};
    objectTargetOf(world) = target;
    s.walk.walkStep = 20;
    // Must come after the store into subjectPos, whose new value it copies; the walks below start
    // from this x.
    s.subjectWalkEnd = s.subjectPos;
}
// Target and start coincide here, so the tree that sway draws last, below the target, stands at
// the same (1000, 600) as the one it draws first.
void autumnSettings(World& world, SceneContext&) { placeWalk(world, {1000, 600}); }
void treeSettings(World& world, SceneContext&) { placeWalk(world, {300, 600}); }

void treeAt(SceneContext& ctx, ScreenPoint p) { drawing::drawTreeWithFruit(placed(ctx, treeScale, p), 0, drawing::quarterTurn); }
// The point is a template argument because a code row holds a plain handler taking only the world
// and the context; each placement thus becomes a function of its own.
template <ScreenPoint P>
void treeAtFixed(World&, SceneContext& ctx) { treeAt(ctx, P); }
void treeAtSubject(World& world, SceneContext& ctx) { treeAt(ctx, world.scene.subjectPos); }
void treeBelowTarget(World& world, SceneContext& ctx) { treeAt(ctx, {objectTargetOf(world).x, 600}); }

// Four frames out and five back, ending one frame beyond the start.
void sway(World& world, SceneContext& ctx) {
    SceneState& s = world.scene;
    treeAt(ctx, s.subjectPos);
    // With the walkStep of 20 stored by placeWalk, the step passed here is -40. The frame count is
    // the constant 12, whereas run derives its count from the distance.
    walkBy(world, 12, {s.subjectWalkEnd.x, 600}, -2 * s.walk.walkStep, -1, 0, [&](ScreenPoint p) { treeAt(ctx, p); });
    treeBelowTarget(world, ctx);
}

// Codes 1 to 5 draw at constant points and ignore the stored placement; codes 21 to 23 depend on
// what autumnSettings has stored.
constexpr CodeRow autumnCodes[] = {
    {0},
    {1, treeAtFixed<ScreenPoint{720, 700}>},
    {2, treeAtFixed<ScreenPoint{740, 740}>},
    {3, treeAtFixed<ScreenPoint{760, 700}>},
    {4, treeAtFixed<ScreenPoint{780, 760}>},
    {5, treeAtFixed<ScreenPoint{730, 700}>},
    codeRange(6, 15),
    {21, treeAtSubject},
    {22, sway},
    {23, treeBelowTarget},
    codeRange(29, 30, markAt270),
    codeRange(31, 33),
};

void branchAt(SceneContext& ctx, ScreenPoint p) { drawing::drawBranch(placed(ctx, treeScale, p)); }
void branchAtSubject(World& world, SceneContext& ctx) { branchAt(ctx, world.scene.subjectPos); }

// The tree runs to the target and stays there too.
void run(World& world, SceneContext& ctx) {
    SceneState& s = world.scene;
    // The reach is worked out from x 1000 to x 300 with a walkStep of 20, so moving the target in
    // treeSettings or changing the step changes the length of the run without an edit here.
    const int n = walkByReach(s.subjectPos.x, objectTargetOf(world).x, s.walk.walkStep);
    branchAt(ctx, s.subjectPos);
    walkBy(world, n, {s.subjectWalkEnd.x, 600}, -2 * s.walk.walkStep, 1, 0, [&](ScreenPoint p) { branchAt(ctx, p); });
    // Drawn from the target's own x, 300, and not from wherever the last frame of the walk fell,
    // so the resting place does not depend on the step dividing the distance.
    branchAt(ctx, {objectTargetOf(world).x, 600});
}

// Code 23 draws nothing, unlike in the autumn table, because run has already drawn the tree at the
// target.
constexpr CodeRow treeCodes[] = {
    {0, forgetNumeral}, {1}, {21, branchAtSubject}, {22, run}, {23}, codeRange(29, 30, markAt270), codeRange(31, 33),
};

void barDot(World&, SceneContext& ctx) { barDotAt280(ctx); }
void bigApple(World&, SceneContext& ctx) { appleAt(ctx, {260, 700}); }

constexpr CodeRow apple901Codes[] = {{0, forgetNumeral}, {1}, {30, barDot}, codeRange(31, 33, bigApple)};

constexpr SceneDescription reason{.scene = sceneNamed("sceneReasonObject"), .positionFile = PositionFile::none,
                           .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor,
                           .codes = reasonCodes, .settings = fruitRowSettings};
// Plays the same script as the verb-object scenes of 他 but at autumnCursor, so neither moves the
// other's place in it.
constexpr SceneDescription autumn{.scene = sceneNamed("sceneAutumnAdverbial"), .positionFile = PositionFile::none,
                           .script = &ActionScripts::verbObjectActions, .cursor = &ScriptCursors::autumnCursor,
                           .codes = autumnCodes, .settings = autumnSettings};
constexpr SceneDescription tree{.scene = sceneNamed("sceneTreeSubject"), .positionFile = PositionFile::subject,
                         .position = Spot::subjectPos, .script = &ActionScripts::subjectActions,
                         .cursor = &ScriptCursors::subjectCursor, .codes = treeCodes, .settings = treeSettings};
// Shares the subject script and subjectCursor with the tree scene, so a step taken by either one
// moves the same position. The tables differ, though: codes 21 to 23 and 29 have rows only in the
// tree's.
constexpr SceneDescription apple901{.scene = sceneNamed("sceneApple901"), .positionFile = PositionFile::none,
                             .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor,
                             .codes = apple901Codes, .settings = fruitRowSettings};

}  // namespace

void sceneReasonObject(World& world) { runSceneStep(world, reason); }
void sceneAutumnAdverbial(World& world) { runSceneStep(world, autumn); }
void sceneTreeSubject(World& world) { runSceneStep(world, tree); }
void sceneApple901(World& world) { runSceneStep(world, apple901); }

}  // namespace quor::scenes
