// The pear and orange object scenes of a simple statement: the pear and the first orange
// are drawn at fixed places beside the subject, pass through the held places into the
// figure's hands and are eaten at further fixed places; the second orange is a row of
// `numeralValue` oranges that goes into the hands and along the subject's walk, and once
// a dialogue answer has shown a stored word it only shows its orange.
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// The pear or the orange; the orange scene shows apples in the held places.
struct FixedFruit {
    Prop fruit;
    Prop held;
};
constexpr FixedFruit pear{Prop::pear, Prop::pear};
constexpr FixedFruit orange{Prop::orange, Prop::apple};

template <const FixedFruit& F, int X, int Y>
void at(World&, SceneContext& ctx) {
    drawUpright(ctx, F.fruit, {X, Y});
}
template <const FixedFruit& F>
void atRestAndShown(World& world, SceneContext& ctx) {
    at<F, 100, 700>(world, ctx);
    showFigure(world);
}
template <const FixedFruit& F>
void besideSubject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    at<F, 160, 680>(world, ctx);
    showFigure(world);
}
// Blinks beside the subject; while the turn is open it also passes into the hands.
template <const FixedFruit& F>
void intoHands(World& world, SceneContext& ctx) {
    at<F, 160, 680>(world, ctx);
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, F.held);
    holdHands(world);
    at<F, 160, 680>(world, ctx);
    showFigure(world);
}
template <const FixedFruit& F>
void eatenHigh(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    at<F, 100, 600>(world, ctx);
    at<F, 100, 650>(world, ctx);
    takeBiteTurn(world);
}
// One fruit always, another while the bite is open.
template <const FixedFruit& F, int X, int Y, int BiteX, int BiteY>
void eatenBeside(World& world, SceneContext& ctx) {
    at<F, X, Y>(world, ctx);
    if (!biteOpen(world)) return;
    at<F, BiteX, BiteY>(world, ctx);
    takeBiteTurn(world);
}

template <const FixedFruit& F>
constexpr CodeRow fixedFruitCodes[] = {
    {0, F.fruit == Prop::pear ? atRestAndShown<F> : shown},
    {11, besideSubject<F>},
    {12, shown},
    {13, intoHands<F>},
    {14, shown},
    {15, eatenHigh<F>},
    {16, eatenBeside<F, 20, 700, 100, 750>},
    {17, eatenBeside<F, 20, 500, 100, 700>},
    {18},
    {33, at<F, 100, 700>},
};
constexpr CodeTable orangeCodes = CodeTable(fixedFruitCodes<orange>).first(9);

// The row orange.
constexpr Prop rowOrange = Prop::orange;

// Along the subject's walk with the orange while the turn is open; put down in any case.
void carryAlongWalk(World& world, SceneContext& ctx) {
    if (turnOpen(world)) {
        showFigure(world);
        drawHeld(world, ctx, rowOrange);
        replayWalk(world, ctx, world.scene.subjectWalkEnd, world.scene.actor2ObjectPos, rowOrange, 1, false);
    }
    atOwnPlace<rowOrange>(world, ctx);
    atOwnPlace<rowOrange>(world, ctx);
}
void heldIntoRightHand(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, rowOrange);
    holdHands(world);
    drawUpright(ctx, rowOrange, world.scene.rightHeldObjectPos);
    showFigure(world);
}
void firstBite(World& world, SceneContext& ctx) { biteFromLeftHand(world, ctx, rowOrange, 0, {rowOrange}); }
void flashBite(World& world, SceneContext& ctx) { flashBiteAcrossHands(world, ctx, rowOrange, 100, 0); }
void waitForBite(World& world, SceneContext&) {
    if (!biteOpen(world)) return;
    busyWait(world, 100);
    takeBiteTurn(world);
}
void orangeAtShowPlace(World&, SceneContext& ctx) { drawUpright(ctx, rowOrange, {300, 700}); }

// Codes 0-18 and 30-33.
constexpr CodeRow rowOrangeCodes[] = {
    {0, shown},
    {1, rowShown<rowOrange>},
    {2, shown}, {3, shown}, {4, shown},
    {5, rowIntoHands<rowOrange>},
    {6, heldIntoHands<rowOrange>},
    {7, heldThenHands<rowOrange>},
    {8, shown}, {9, shown}, {10, shown},
    {11, carryAlongWalk},
    {12, shown},
    {13, heldIntoRightHand},
    {14, shown},
    {15, firstBite},
    {16, flashBite},
    {17, waitForBite},
    {18, biteTaken},
    {30, atOwnPlace<rowOrange>},
    {31, atOwnPlace<Prop::apple>},
    {32, atOwnPlace<rowOrange>},
    {33, atOwnPlace<rowOrange>},
};

constexpr SceneDescription fixedFruitScene(SceneId scene, CodeTable codes) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = {160, 700}, .presets = {{Spot::objectRowOrigin, {500, 760}}, {Amount::rowSpacing, 40}}, .script = &ActionScripts::objectActions,
            .cursor = &ScriptCursors::objectCursor, .codes = codes};
}
constexpr SceneDescription pearObject = fixedFruitScene(sceneNamed("scenePearObject"), fixedFruitCodes<pear>);
constexpr SceneDescription orangeObject = fixedFruitScene(sceneNamed("sceneOrangeObject"), orangeCodes);
constexpr SceneDescription orangeObject0402{
    .scene = sceneNamed("sceneOrangeObject0402"), .positionFile = PositionFile::object,
    .position = Spot::actor3ObjectPos, .objectPair = 2, .fallback = {268, 700}, .pen = ScenePen::keep,
    .presets = {{Spot::objectRowOrigin, Spot::objectTarget}, {Amount::rowSpacing, 40}}, .hold = Hold::answerShowMode,
    .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor, .codes = rowOrangeCodes,
    .holdMark = orangeAtShowPlace};

}  // namespace

void scenePearObject(World& world) { runSceneStep(world, pearObject); }
void sceneOrangeObject(World& world) { runSceneStep(world, orangeObject); }
void sceneOrangeObject0402(World& world) { runSceneStep(world, orangeObject0402); }

}  // namespace quor::scenes
