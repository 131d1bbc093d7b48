// The give-object scenes of 她, the receiver of 给: a plain figure at the published
// position takes what the giver's left hand held and raises its hands. Both scenes play
// the give-object script at one cursor; they take their turns through opposite flags:
// the 0401 sense draws while figureShown is 1 and clears it, the 05 sense draws while
// poseDrawnFlag2 is 0 and sets it.
#include "drawing/glyphs.h"
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// The flag a receiver draws on, the value it draws while, and the other it leaves.
struct GiveTurn {
    int DrawingFlags::*flag;
    int drawsWhile;
};
constexpr GiveTurn turnOf0401{&DrawingFlags::figureShown, 1};
constexpr GiveTurn turnOf05{&DrawingFlags::poseDrawnFlag2, 0};

template <const GiveTurn& T>
bool takeTurn(World& world) {
    int& flag = world.scene.flags.*T.flag;
    if (flag != T.drawsWhile) return false;
    flag = 1 - T.drawsWhile;
    return true;
}

template <int DrawingFlags::*F>
void setFlag(World& world, SceneContext&) {
    world.scene.flags.*F = 1;
}

ScreenPoint receiver(World& world, const SceneContext& ctx) { return spot(world, ctx.desc.position); }

template <const GiveTurn& T>
void receive(World& world, SceneContext& ctx) {
    if (!takeTurn<T>(world)) return;
    drawPlain(ctx, plainPose, receiver(world, ctx));
    world.scene.objects.objectStandPos = world.followUp.leftHandPos;
}

template <const GiveTurn& T>
void raiseHands(World& world, SceneContext& ctx) {
    if (!takeTurn<T>(world)) return;
    drawPlain(ctx, plainPose, receiver(world, ctx));
    drawPlain(ctx, plainHandsUpPose, receiver(world, ctx));
}

// The stick figure appears while nothing else is shown.
void standUp(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    showFigure(world);
    drawFigure(ctx, standingPose, receiver(world, ctx));
}

// The rest pose, then `again` more while a figure is shown (an odd count leaves it).
template <int Again>
void restAndAgain(World& world, SceneContext& ctx) {
    drawPlain(ctx, plainPose, receiver(world, ctx));
    if (!takeTurn<turnOf0401>(world)) return;
    for (int i = 0; i < Again; ++i) drawPlain(ctx, plainPose, receiver(world, ctx));
}

// A bar-dot and a question-mark glyph beside the giver's right hand.
void markBesideRightHand(World& world, SceneContext& ctx) {
    if (!takeTurn<turnOf05>(world)) return;
    const ScreenPoint r = world.scene.rightHandPos;
    drawing::drawBarDot({ctx.dc, platform::RasterOp::xorPen, 0.5f, r.x + 100, r.y});
    drawing::drawQuestionMark({ctx.dc, platform::RasterOp::xorPen, 0.5f, r.x + 120, r.y}, 0, drawing::quarterTurn);
}

constexpr auto shown = setFlag<&DrawingFlags::figureShown>;
constexpr auto given = setFlag<&DrawingFlags::poseDrawnFlag2>;

// Codes 0-14.
constexpr CodeRow give0401Codes[] = {
    {0, shown}, {1}, {2}, {3, shown}, {4}, {5}, {6}, {7}, {8},
    {9, standUp},
    {10, standUp},
    {11, receive<turnOf0401>},
    {12, raiseHands<turnOf0401>},
    {13, restAndAgain<2>},
    {14, restAndAgain<1>},
};

// Codes 0-14 and 30.
constexpr CodeRow give05Codes[] = {
    {0, given}, {1}, {2}, {3, given}, {4}, {5}, {6}, {7}, {8}, {9},
    {10, given},
    {11, receive<turnOf05>},
    {12, raiseHands<turnOf05>},
    {13, given},
    {14, given},
    {30, markBesideRightHand},
};

constexpr SceneDescription sheGiveObject0401{
    .scene = sceneNamed("sceneSheGiveObject0401"), .positionFile = PositionFile::object,
    .position = Spot::actor2ObjectPos, .objectPair = 1, .fallback = {300, 400},
    .script = &ActionScripts::giveObjectActions, .cursor = &ScriptCursors::giveObjectCursor, .codes = give0401Codes};
constexpr SceneDescription sheGiveObject05{
    .scene = sceneNamed("sceneSheGiveObject05"), .positionFile = PositionFile::object,
    .position = Spot::objectTarget, .fallback = {300, 400},
    .script = &ActionScripts::giveObjectActions, .cursor = &ScriptCursors::giveObjectCursor, .codes = give05Codes};

}  // namespace

void sceneSheGiveObject0401(World& world) { runSceneStep(world, sheGiveObject0401); }
void sceneSheGiveObject05(World& world) { runSceneStep(world, sheGiveObject05); }

}  // namespace quor::scenes
