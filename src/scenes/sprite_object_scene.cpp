// The sprite 精灵 as the object of an exclamation: the sprite figure in two poses, a row of
// two apples, apples taken into the hands another figure published, and after a
// how-many numeral an apple beside a query label.
#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr ScreenPoint spritePlace{260, 700};
// The row always holds two apples.
constexpr int rowApples = 2;


void appleRow(World& world, SceneContext& ctx) {
    for (int i = 0; i < world.senses.numeralValue; ++i) appleAt(ctx, rowPoint(world, i));
}

// Apples at the published hands, remembered as the held ones.
void applesInHands(World& world, SceneContext& ctx) {
    SceneState& s = world.scene;
    s.heldObjectPos = world.followUp.leftHandPos;
    appleAt(ctx, s.heldObjectPos);
    s.rightHeldObjectPos = s.rightHandPos;
    appleAt(ctx, s.rightHeldObjectPos);
}
void heldApples(World& world, SceneContext& ctx) {
    appleAt(ctx, world.scene.heldObjectPos);
    appleAt(ctx, world.scene.rightHeldObjectPos);
}

void bentSprite(World&, SceneContext& ctx) { drawSprite(ctx, arrivalPose, spritePlace); }
void standingSprite(World&, SceneContext& ctx) { drawSprite(ctx, standingPose, spritePlace); }
void standingSpriteAndBarDot(World& world, SceneContext& ctx) {
    standingSprite(world, ctx);
    drawing::drawBarDot({ctx.dc, platform::RasterOp::xorPen, 1.5f, 280, 700});
}

void showRow(World& world, SceneContext& ctx) {
    world.senses.numeralValue = rowApples;
    appleRow(world, ctx);
    world.senses.numeralValue = 0;
    showFigure(world);
}
void showOnly(World& world, SceneContext&) { showFigure(world); }

// The row taken away and the apples put into the hands.
void takeRowIntoHands(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    world.senses.numeralValue = rowApples;
    appleRow(world, ctx);
    applesInHands(world, ctx);
    showFigure(world);
}
void moveHeldApples(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    heldApples(world, ctx);
    applesInHands(world, ctx);
    showFigure(world);
}
void redrawHeldApples(World& world, SceneContext& ctx) {
    heldApples(world, ctx);
    if (!turnOpen(world)) return;
    applesInHands(world, ctx);
    showFigure(world);
}

void askHowMany(World& world, SceneContext& ctx) {
    drawHowManyMark(world, ctx);
    showFigure(world);
}

// Codes 0-9, 32 and 33.
constexpr CodeRow spriteObjectCodes[] = {
    {0, bentSprite},
    {1, showRow},
    {2, showOnly},
    {.code = 3, .action = showOnly, .waitsAfter = 1},
    {.code = 4, .action = showOnly, .waitsAfter = 1},
    {5, takeRowIntoHands},
    {6, moveHeldApples},
    {7, redrawHeldApples},
    {8, askHowMany},
    {9, showOnly},
    {32, standingSprite},
    {33, standingSpriteAndBarDot},
};

constexpr SceneDescription spriteObject07{
    .scene = sceneNamed("sceneSpriteObject07"), .positionFile = PositionFile::object,
    .position = Spot::objectTarget, .fallback = {500, 760}, .pen = ScenePen::keep,
    .script = &ActionScripts::objectActions, .cursor = &ScriptCursors::objectCursor, .codes = spriteObjectCodes,
    .rowWait = 20'000};

}  // namespace

void sceneSpriteObject07(World& world) { runSceneStep(world, spriteObject07); }

}  // namespace quor::scenes
