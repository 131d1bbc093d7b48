// The verb-object figure scenes of 我 and 她: the object of a verb that makes it act,
// drawn as a plain figure. Codes 11-14 are its one reaction while poseDrawnFlag is 0;
// codes 15-18 take the fruit from the fruit scene, in turns through objectTurnDone:
// the figure walks to the fruit, holds it up (publishing its hands for the fruit),
// opens its mouth, lowers the arm and flashes the open mouth.
#include <array>
#include <cmath>

#include "drawing/glyphs.h"
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

ScreenPoint standing(World& world, const SceneContext& ctx) { return spot(world, ctx.desc.position); }

// The one reaction: 我 reacts while either flag is clear and sets both; 她 only on poseDrawnFlag.
enum class Gate : std::uint8_t { pose, poseOrFigure };

template <Gate G>
bool react(World& world) {
    DrawingFlags& f = world.scene.flags;
    if (G == Gate::poseOrFigure) {
        if (f.poseDrawnFlag != 0 && f.figureShown != 0) return false;
        f.poseDrawnFlag = f.figureShown = 1;
        return true;
    }
    if (f.poseDrawnFlag != 0) return false;
    f.poseDrawnFlag = 1;
    return true;
}

template <Gate G>
void flashRest(World& world, SceneContext& ctx) {
    if (!react<G>(world)) return;
    drawPlain(ctx, plainPose, standing(world, ctx));
    drawPlain(ctx, plainPose, standing(world, ctx));
}
template <Gate G>
void handsUp(World& world, SceneContext& ctx) {
    if (react<G>(world)) drawPlain(ctx, plainHandsUpPose, standing(world, ctx));
}
void restThenHandsUp(World& world, SceneContext& ctx) {
    if (!react<Gate::pose>(world)) return;
    drawPlain(ctx, plainPose, standing(world, ctx));
    drawPlain(ctx, plainHandsUpPose, standing(world, ctx));
}
template <Gate G>
void reactOnly(World& world, SceneContext&) {
    react<G>(world);
}

// The fruit scene drew the fruit: the figure takes its turn (objectTurnDone := 0).
bool fruitShown(World& world) {
    if (biteOpen(world)) return false;
    world.scene.objects.objectTurnDone = 0;
    return true;
}

void drawPoses(SceneContext& ctx, std::initializer_list<const StickFigurePose*> poses, ScreenPoint at) {
    for (const StickFigurePose* pose : poses) drawPlain(ctx, *pose, at);
}

// The object walk: a plain figure from `from` towards `to`, kept in the object walk's log.
int objectWalk(World& world, SceneContext& ctx, ScreenPoint from, ScreenPoint to, bool countsFrames) {
    world.scene.walk.walkStride = 20;
    WalkPlan plan = walkTowards(world.scene.walk, from, to, 20, Mover::plainFigure, WalkLog::objectWalk);
    plan.countsFrames = countsFrames;
    return walkFigure(world, ctx, plan);
}

ScreenPoint& target(World& world) { return world.senses.objectTarget; }
ScreenPoint& secondTarget(World& world) { return world.scene.actor2ObjectPos; }
ScreenPoint& standPos(World& world) { return world.scene.objects.objectStandPos; }

// To the second target, if there is one; the figure then stands there, or stays.
void walkToSecondTarget(World& world, SceneContext& ctx, bool countsFrames) {
    if (secondTarget(world) != ScreenPoint{}) objectWalk(world, ctx, target(world), secondTarget(world), countsFrames);
    standPos(world) = secondTarget(world) != ScreenPoint{} ? secondTarget(world) : target(world);
}

void iTakeFruit(World& world, SceneContext& ctx) {
    walkToSecondTarget(world, ctx, false);
    if (!fruitShown(world)) return;
    const ScreenPoint at = standPos(world);
    drawPoses(ctx, {&plainHandsUpPose, &plainReachPose}, at);
    placeHeldItems(world, at);
    drawPlain(ctx, plainArmRaisedPose, at);
}

void sheTakeFruitHere(World& world, SceneContext& ctx) {
    if (!fruitShown(world)) return;
    placeHeldItems(world, standing(world, ctx));
    drawPlain(ctx, plainArmRaisedPose, standing(world, ctx));
}

// To the fruit's place, which the published second target then becomes.
void sheWalkToFruit(World& world, SceneContext& ctx) {
    const ScreenPoint fruit = world.scene.actor3ObjectPos;
    if (fruit != ScreenPoint{}) {
        objectWalk(world, ctx, secondTarget(world), fruit, false);
        secondTarget(world) = fruit;
    }
    if (fruitShown(world)) placeHeldItems(world, secondTarget(world));
}

void sheWalkAndTake(World& world, SceneContext& ctx) {
    walkToSecondTarget(world, ctx, true);
    if (!fruitShown(world)) return;
    placeHeldItems(world, standPos(world));
    drawPlain(ctx, plainArmRaisedPose, standPos(world));
}

// The target itself moves to where the walk's last frame stood.
void sheWalkAndTakeMovingTarget(World& world, SceneContext& ctx) {
    int frames = 0;
    if (secondTarget(world) != ScreenPoint{}) frames = objectWalk(world, ctx, target(world), secondTarget(world), true);
    const ObjectSceneState& o = world.scene.objects;
    const int stride = world.scene.walk.walkStride;
    ScreenPoint& t = target(world);
    t.x += 2 * stride * world.scene.walk.walkFrames * o.objectWalkDirX;
    const float y = static_cast<float>(t.y) +
                    static_cast<float>(2 * stride * frames) * o.objectWalkSlope * static_cast<float>(o.objectWalkDirY);
    if (std::isfinite(y) && std::fabs(y) < 1e9f) t.y = static_cast<int>(y);
    if (!fruitShown(world)) return;
    placeHeldItems(world, t);
    drawPlain(ctx, plainArmRaisedPose, t);
}

// The fruit codes 16-18 at the place `At` names (the stand place or the published one).
template <Spot At>
ScreenPoint eatingAt(World& world, const SceneContext& ctx) {
    return At == Spot::origin ? standing(world, ctx) : spot(world, At);
}
constexpr Spot published = Spot::origin;

template <Spot At>
void openMouth(World& world, SceneContext& ctx) {
    if (fruitShown(world)) drawPoses(ctx, {&plainArmRaisedPose, &plainArmRaisedWideMouthPose}, eatingAt<At>(world, ctx));
}
void openMouthBesideApple(World& world, SceneContext& ctx) {
    if (!fruitShown(world)) return;
    drawPoses(ctx, {&plainArmRaisedPose, &plainArmRaisedWideMouthPose}, standing(world, ctx));
    drawBite(world, ctx, Prop::apple, 0, 1, 2);
}
template <Spot At>
void lowerArm(World& world, SceneContext& ctx) {
    if (fruitShown(world)) drawPoses(ctx, {&plainArmRaisedWideMouthPose, &plainArmLoweredPose}, eatingAt<At>(world, ctx));
}
// Only while no subject figure is shown.
template <Spot At>
void lowerArmUnseen(World& world, SceneContext& ctx) {
    if (turnOpen(world)) lowerArm<At>(world, ctx);
}
template <Spot At>
void flashMouth(World& world, SceneContext& ctx) {
    if (!fruitShown(world)) return;
    drawPoses(ctx, {&plainArmLoweredPose, &plainArmRaisedWideMouthPose, &plainArmRaisedWideMouthPose,
                    &plainArmLoweredPose},
              eatingAt<At>(world, ctx));
}
// The flash, then the lowered arm twice more, whatever the fruit did.
void flashMouthAndArm(World& world, SceneContext& ctx) {
    flashMouth<published>(world, ctx);
    drawPoses(ctx, {&plainArmLoweredPose, &plainArmLoweredPose}, standing(world, ctx));
}

// The bar-dot beside the held object.
void markHeldItem(World& world, SceneContext& ctx) {
    if (!fruitShown(world)) return;
    const ScreenPoint at = world.scene.heldObjectPos;
    drawing::drawBarDot({ctx.dc, platform::RasterOp::xorPen, 2, at.x + 100, at.y});
}

constexpr Spot stand = Spot::objectStandPos;

// Codes 1 and 11-18.
constexpr CodeRow iVerbObjectCodes[] = {
    {1},
    {11, flashRest<Gate::poseOrFigure>},
    {12, handsUp<Gate::poseOrFigure>},
    {13, handsUp<Gate::poseOrFigure>},
    {14, reactOnly<Gate::poseOrFigure>},
    {15, iTakeFruit},
    {16, openMouth<stand>},
    {17, lowerArm<stand>},
    {18, lowerArm<stand>},
};

// Codes 1, 2 and 11-18 (and 30), the first pair of 她 and the second.
constexpr CodeRow sheReactions[] = {
    {1}, {2},
    {11, flashRest<Gate::pose>},
    {12, handsUp<Gate::pose>},
    {13, handsUp<Gate::pose>},
    {14, reactOnly<Gate::pose>},
};
constexpr std::array<CodeRow, 10> sheCodes(Action code12, Action code15, Action code16, Action code17,
                                           Action code18) {
    std::array<CodeRow, 10> rows{};
    for (std::size_t i = 0; i < std::size(sheReactions); ++i) rows[i] = sheReactions[i];
    rows[3].action = code12;
    rows[6] = {15, code15};
    rows[7] = {16, code16};
    rows[8] = {17, code17};
    rows[9] = {18, code18};
    return rows;
}
template <std::size_t N>
constexpr std::array<CodeRow, N + 1> withCode30(const std::array<CodeRow, N>& rows, Action code30) {
    std::array<CodeRow, N + 1> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = rows[i];
    all[N] = {30, code30};
    return all;
}

constexpr auto sheVerbObject04Codes = sheCodes(handsUp<Gate::pose>, sheTakeFruitHere, openMouthBesideApple,
                                               lowerArmUnseen<published>, flashMouth<published>);
constexpr auto sheVerbObject0401Codes = sheCodes(handsUp<Gate::pose>, sheWalkToFruit, openMouth<published>,
                                                 lowerArmUnseen<published>, flashMouth<published>);
constexpr auto sheVerbObject06Codes = withCode30(
    sheCodes(handsUp<Gate::pose>, sheWalkAndTake, openMouth<stand>, lowerArmUnseen<stand>, flashMouth<stand>),
    markHeldItem);
constexpr auto sheVerbObject05Codes = sheCodes(restThenHandsUp, sheWalkAndTakeMovingTarget, openMouth<published>,
                                               lowerArmUnseen<published>, flashMouthAndArm);

constexpr SceneDescription objectScene(SceneId scene, Spot position, int pair, ScreenPoint fallback, bool stride20,
                                CodeTable codes) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = position,
            .objectPair = pair, .fallback = fallback,
            .presets = {stride20 ? Preset{Amount::walkStride, 20} : Preset{}},
            .script = &ActionScripts::verbObjectActions, .cursor = &ScriptCursors::objectCursor, .codes = codes};
}

constexpr SceneDescription iVerbObject04 =
    objectScene(sceneNamed("sceneIVerbObject04"), Spot::objectTarget, 0, {160, 700}, true, iVerbObjectCodes);
constexpr SceneDescription sheVerbObject04 =
    objectScene(sceneNamed("sceneSheVerbObject04"), Spot::objectTarget, 0, {360, 600}, true, sheVerbObject04Codes);
constexpr SceneDescription sheVerbObject0401 =
    objectScene(sceneNamed("sceneSheVerbObject0401"), Spot::actor2ObjectPos, 1, {360, 600}, true, sheVerbObject0401Codes);
constexpr SceneDescription sheVerbObject06 =
    objectScene(sceneNamed("sceneSheVerbObject06"), Spot::objectTarget, 0, {160, 700}, false, sheVerbObject06Codes);
constexpr SceneDescription sheVerbObject05 =
    objectScene(sceneNamed("sceneSheVerbObject05"), Spot::objectTarget, 0, {1000, 700}, true, sheVerbObject05Codes);

}  // namespace

void sceneIVerbObject04(World& world) { runSceneStep(world, iVerbObject04); }
void sceneSheVerbObject04(World& world) { runSceneStep(world, sheVerbObject04); }
void sceneSheVerbObject0401(World& world) { runSceneStep(world, sheVerbObject0401); }
void sceneSheVerbObject06(World& world) { runSceneStep(world, sheVerbObject06); }
void sceneSheVerbObject05(World& world) { runSceneStep(world, sheVerbObject05); }

}  // namespace quor::scenes
