// Person-name noun A as actor 1 of a compound sentence: a stick figure that walks on the
// spot, takes at the fixed point (260, 700) publishing its hands, steps, walks to the
// object and strikes there.
#include <algorithm>

#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "scenes/walk_in_take.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// Frame index bound of the walk on the spot: at most 2 * (507 - 8) + 1 = 999 frames.
constexpr int maxSpotIndex = 507;

// Its pauses: the walk on the spot and the take poses 20,000 passes, the steps and the
// strike 600.
constexpr long long takePause = 20'000, shortPause = 600;

// A frame shown and erased, with a pause between (and, in the strike, one before).
void drawFrame(World& world, SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at, long long pause,
               long long pauseBefore = 0) {
    busyWait(world, pauseBefore);
    drawFigure(ctx, pose, at);
    busyWait(world, pause);
    paceFrame(world);
    drawFigure(ctx, pose, at);
}

// Steps to the right of the walk end, as many as half the walk steps to the object.
void walkOnTheSpot(World& world, SceneContext& ctx) {
    const WalkState& w = world.scene.walk;
    const ScreenPoint s = world.scene.subjectPos, t = world.senses.objectTarget;
    if (w.walkStep == 0) return;
    const int d = std::min((s.x - t.x) / w.walkStep / 2, maxSpotIndex);
    const int x = world.scene.subjectWalkEnd.x;
    int c = 0;
    const long long pause = ctx.desc.framePause;
    for (int i = 8; i < d; ++i) drawFrame(world, ctx, walkPose(i, true), {x + w.walkStride * ++c, 700}, pause);
    for (int i = d; i >= 8; --i) drawFrame(world, ctx, walkPose(i, false), {x + w.walkStride * ++c, 700}, pause);
}

// Seven steps from (260, y).
void stepOn(World& world, SceneContext& ctx) {
    ScreenPoint& w = world.scene.subjectWalkEnd;
    w.x = 260;
    const int stride = world.scene.walk.walkStride;
    int c = 0;
    for (int i = 8; i <= 10; ++i) drawFrame(world, ctx, walkPose(i, true), {w.x + stride * ++c, w.y}, shortPause);
    for (int i = 11; i >= 8; --i) drawFrame(world, ctx, walkPose(i, false), {w.x + stride * ++c, w.y}, shortPause);
}

// At the end of the last walk: the arm rises three times and strikes, four steps on,
// and the figure stays in its stride.
void strike(World& world, SceneContext& ctx) {
    const ScreenPoint w = placeWalkEnd(world, ctx);
    const int stride = world.scene.walk.walkStride;
    int c = 0;
    for (int l = 8; l <= 10; ++l, ++c)
        drawFrame(world, ctx, strikeRaisePose(static_cast<float>(0.1 * l)), w, shortPause, shortPause);
    drawFrame(world, ctx, strikeRaisePose(1.1f), w, shortPause);
    for (int i = 0; i < 4; ++i) drawFrame(world, ctx, strideStandPose, {w.x + stride * ++c, w.y}, shortPause, shortPause);
    busyWait(world, shortPause);
    drawFigure(ctx, strideStandPose, {w.x + 7 * stride - 10, w.y});
}

// Codes 0-10, 16-19, 23-25 and 41-44; the take poses 3, 4 and 6 pause after drawing.
constexpr RowWaits takeWaits[] = {{3, 0, 1}, {4, 0, 1}, {6, 0, 1}};
constexpr auto personAActor1Codes = withWaits(joinRows(
    joinRows(std::array<CodeRow, 2>{{{0}, {1, walkOnTheSpot, countBefore | clockBefore}}}, takeAtFixedPointRows),
    std::array<CodeRow, 13>{{
        {9}, {10},
        {16, nullptr, spendsNothing},
        {17, stepOn, countBefore | clockBefore},
        {18, nullptr, countAfter},
        {19, nullptr, countAlways},
        {23}, {24}, {25}, {41},
        {42, walkToLastFrame, countBefore | clockBefore},
        {43, strike, countAlways},
        {44},
    }}), takeWaits);

constexpr WalkUse noWalk{Spot::origin, Spot::origin};
// Its walk aims eight steps beyond the object, or at the fallback target, where it stays.
constexpr Cast personAActor1Cast{
    .own = Spot::subjectPos, .target = Spot::objectTarget, .walkEnd = Spot::subjectWalkEnd, .second = Spot::origin,
    .walk = {.start = Spot::subjectPos, .target = Spot::objectTarget, .fallback = Fallback::formA,
             .rest = RestPose::fallbackOnly, .reach = 8, .rise = 0},
    .walkOn = noWalk, .walkAway = noWalk, .markFlight = noWalk};

constexpr SceneDescription personAActor1{
    .scene = sceneNamed("scenePersonAActor1"), .syncOffset = 1,
    .presets = {{Amount::walkStep, 20}, {Amount::walkStride, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
    .script = &ActionScripts::actor1Actions, .cursor = &ScriptCursors::actor1Cursor, .codes = personAActor1Codes,
    .cast = &personAActor1Cast, .rowWait = takePause, .framePause = takePause};

}  // namespace

void scenePersonAActor1(World& world) { runSceneStep(world, personAActor1); }

}  // namespace quor::scenes
