// The apple and the orange as the object of the verbs that act on fruit (eat, gnaw, let,
// take): the apple's row goes into the figure's hands and is eaten at the verb-object
// figure's hands; the orange is eaten in its own way and drops small oranges.
#include "scenes/apple_row.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/scene_step.h"

namespace quor::scenes {
namespace {

using drawing::Fruit;
using lexicon::ActionScripts;
using lexicon::ScriptCursors;

int& turnDone(World& world) { return world.scene.objects.objectTurnDone; }

void markTurn(World& world, SceneContext&) { showFigure(world); }
void openTurn(World& world, SceneContext&) { hideFigure(world); }

// Without a numeral the row has two apples.
void rowOfAtLeastTwo(World& world, SceneContext& ctx) {
    // The default is written back into the shared senses state, not kept in a local, and the count
    // is not passed to appleRow. A numeral of 0 becomes 2, while one already set, say 5, is kept.
    if (world.senses.numeralValue == 0) world.senses.numeralValue = 2;
    appleRow(world, ctx, world.scene.objectRowOrigin, world.scene.objectRowSpacing);
}

// Unlike takeUpRow, this has no turn check, so the row is drawn whenever code 1 runs.
void layRow(World& world, SceneContext& ctx) {
    rowOfAtLeastTwo(world, ctx);
    showFigure(world);
}

void takeUpRow(World& world, SceneContext& ctx) {
    // A closed turn leaves before the row is drawn, so the numeral default is not written either.
    if (!turnOpen(world)) return;
    rowOfAtLeastTwo(world, ctx);
    takeHands(world, ctx, Prop::apple);
    showFigure(world);
}

constexpr EatingStyle appleEating{false, false, true, false};
// A table row takes a plain function of World and SceneContext, so the code number is fixed at
// compile time, giving codes 15 to 18 one function apiece.
template <int Code>
void eatApple(World& world, SceneContext& ctx) { eatingCode(world, ctx, Code, appleEating); }

constexpr CodeRow appleCodes[] = {
    {0, forgetNumeral}, {1, layRow}, codeRange(2, 4, markTurn), {5, takeUpRow}, {6, heldIntoHands<Prop::apple>},
    {7, heldThenHands<Prop::apple>}, {8, openTurn}, codeRange(11, 12, markTurn), {13, handOnAside}, {14, markTurn},
    {15, eatApple<15>}, {16, eatApple<16>}, {17, eatApple<17>}, {18, eatApple<18>},
};

// The defaults give the full-size orange; the dropped ones pass scale 2 and stem 0, a third of
// that size.
void orange(SceneContext& ctx, ScreenPoint p, float scale = 6, float stem = drawing::quarterTurn) {
    drawing::drawOrange(placed(ctx, scale, p), 0, stem);
}

void orangeStarts(World& world, SceneContext&) {
    world.senses.numeralValue = 0;
    showFigure(world);
}
// Setting turnDone to 1 here also shuts the bites: while it is 1, the onFruitsTurn rows of codes
// 15 to 18 return at once.
void bothTurns(World& world, SceneContext&) {
    showFigure(world);
    turnDone(world) = 1;
}

// The apple held in the left hand is let go; the hands are only recorded.
void orangeHandsOn(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    appleAt(ctx, world.scene.heldObjectPos);
    holdHands(world);
    showFigure(world);
}
void orangeLetsGo(World& world, SceneContext& ctx) {
    // Drawn before the turn check, so the held apples appear even when the turn is closed;
    // orangeHandsOn checks first and then draws nothing.
    drawHeld(world, ctx, Prop::apple);
    if (!turnOpen(world)) return;
    holdHands(world);
    showFigure(world);
}

// Runs a bite while turnDone is 0 and sets it to 1 afterwards, so a repeated call draws nothing
// until the flag is 0 again. The bites themselves carry no check and should go into the table
// through this wrapper.
template <void (*Bites)(World&, SceneContext&)>
void onFruitsTurn(World& world, SceneContext& ctx) {
    if (turnDone(world) != 0) return;
    Bites(world, ctx);
    turnDone(world) = 1;
}
void orangeFirstBite(World& world, SceneContext& ctx) {
    orange(ctx, world.followUp.leftHandPos);
    // The later bites draw without filling the tables, so code 15 has to come before 16 and 17.
    setBiteTables(world);
    drawBite(world, ctx, Prop::orange, 0, 0, 1);
}
void orangeSecondBite(World& world, SceneContext& ctx) {
    drawBite(world, ctx, Prop::orange, 0, 1, 2);
    busyWait(world, applePause);
    orange(ctx, {170, 638}, 2, 0);
}
void orangeLastBite(World& world, SceneContext& ctx) {
    orange(ctx, world.followUp.leftHandPos);
    drawBite(world, ctx, Prop::orange, 1, 2, 2);
}
// Since y grows downwards, 658 puts this small orange 20 px below the one orangeSecondBite leaves
// at 638.
void orangeDrops(World&, SceneContext& ctx) { orange(ctx, {170, 658}, 2, 0); }

constexpr CodeRow orangeCodes[] = {
    {0, orangeStarts}, codeRange(11, 12, bothTurns), {13, orangeHandsOn}, {14, orangeLetsGo},
    {15, onFruitsTurn<orangeFirstBite>}, {16, onFruitsTurn<orangeSecondBite>},
    {17, onFruitsTurn<orangeLastBite>}, {18, onFruitsTurn<orangeDrops>},
};

void rowAt500(World& world, SceneContext&) { setRow(world, {500, 760}, 40); }

// Both scenes share the place, script, cursor and row preparation; they differ just in their id
// and code table.
constexpr SceneDescription fruitObject(SceneId scene, CodeTable codes) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = Spot::objectTarget,
            .fallback = {160, 700}, .script = &ActionScripts::fruitObjectActions,
            .cursor = &ScriptCursors::fruitObjectCursor, .codes = codes, .prepare = rowAt500};
}

constexpr SceneDescription appleFruitObject07 = fruitObject(sceneNamed("sceneAppleFruitObject07"), appleCodes);
constexpr SceneDescription orangeFruitObject05 = fruitObject(sceneNamed("sceneOrangeFruitObject05"), orangeCodes);

}  // namespace

void sceneAppleFruitObject07(World& world) { runSceneStep(world, appleFruitObject07); }
void sceneOrangeFruitObject05(World& world) { runSceneStep(world, orangeFruitObject05); }

}  // namespace quor::scenes
