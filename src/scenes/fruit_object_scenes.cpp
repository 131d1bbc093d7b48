// The fruit-object scenes: a fruit that is eaten, let or taken, drawn in the subject's
// hands and carried along its walk, then bitten at shrinking scales in the hands of the
// verb-object figure and left as a small remnant beside its own place. Also the single
// apple of a how-many answer, which has no script of its own.
#include "scenes/object_actions.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// Instances are constexpr objects at namespace scope, so a reference to one can be a template
// argument and the actions below become plain functions that fit a CodeRow.
struct FruitObject {
    Prop fruit;
    Spot own;              // the place its position pair publishes
    Spot drop;             // where the carried fruit is put down (apple and orange of pair 2)
    ScreenPoint remnant;   // the remnant's offset from the own place
    // Handed to busyWait between the drawings of a bite.
    long long wait;
};
// The one fruit here whose drop differs from its own place: it is put down at actor2ObjectPos, but
// its remnant is still measured from actor3ObjectPos.
constexpr FruitObject appleOfPair2{Prop::apple, Spot::actor3ObjectPos, Spot::actor2ObjectPos, {-10, -62}, 600};
constexpr FruitObject orangeOfPair2{Prop::orange, Spot::actor3ObjectPos, Spot::actor3ObjectPos, {-10, -62}, 600};
constexpr FruitObject orangeOfPair1{Prop::orange, Spot::actor2ObjectPos, Spot::actor2ObjectPos, {30, -38}, 100};
constexpr FruitObject pearOfPair1{Prop::pear, Spot::actor2ObjectPos, Spot::actor2ObjectPos, {0, -62}, 100};

template <const FruitObject& F>
void remnant(World& world, SceneContext& ctx) {
    // Measured from the own place, not from the drop. With the own place at (170, 658) and the
    // offset (-10, -62), the remnant lies at (160, 596).
    const ScreenPoint own = spot(world, F.own);
    drawProp(ctx, F.fruit, 2, {own.x + F.remnant.x, own.y + F.remnant.y}, 0, 0);
}
template <const FruitObject& F>
void inLeftHand(World& world, SceneContext& ctx) {
    drawUpright(ctx, F.fruit, world.followUp.leftHandPos);
}


// Carried from the hands along the subject's walk to the second target and put down.
template <const FruitObject& F>
void carryAlongWalk(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    showFigure(world);
    drawHeld(world, ctx, F.fruit);
    // The walk heads for actor2ObjectPos whichever fruit is carried. The apple is then put down at
    // that same spot, the orange at its own place, actor3ObjectPos.
    replayWalk(world, ctx, world.scene.subjectWalkEnd, world.scene.actor2ObjectPos, F.fruit, 1, false);
    drawUpright(ctx, F.fruit, spot(world, F.drop));
    drawUpright(ctx, F.fruit, spot(world, F.drop));
}
// Takes the fruit from the hands to its drop without replaying the walk. The hands are held after
// the held fruit is drawn, and a closed turn skips the whole step.
template <const FruitObject& F>
void intoHandsAndDown(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, F.fruit);
    holdHands(world);
    drawUpright(ctx, F.fruit, spot(world, F.drop));
    showFigure(world);
}

// The bites of the pair-2 fruits.
template <const FruitObject& F>
void firstBite(World& world, SceneContext& ctx) {
    // The bites share this shape: leave if the bite turn is not open, draw, then call takeBiteTurn
    // last. A new bite should keep that order, so that a skipped call changes nothing.
    if (!biteOpen(world)) return;
    inLeftHand<F>(world, ctx);
    // No other pair-2 bite fills the tables, so code 15 must have run before codes 16 and 17 draw
    // theirs.
    setBiteTables(world);
    drawBite(world, ctx, F.fruit, 0, 0, 1);
    takeBiteTurn(world);
}
template <const FruitObject& F>
void secondBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    drawBite(world, ctx, F.fruit, 0, 1, 2);
    // Keeps the bite in view for a moment before the remnant is drawn beside the own place.
    busyWait(world, F.wait);
    remnant<F>(world, ctx);
    takeBiteTurn(world);
}
template <const FruitObject& F>
void thirdBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    inLeftHand<F>(world, ctx);
    busyWait(world, F.wait);
    drawBite(world, ctx, F.fruit, 1, 2, 2);
    takeBiteTurn(world);
}
// Draws the remnant alone, at the spot secondBite used, with no bite and no wait. The orange of
// pair 1 uses it for code 18 too.
template <const FruitObject& F>
void lastBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    remnant<F>(world, ctx);
    takeBiteTurn(world);
}

// A variable template, so the apple and the orange get separate tables with the same rows. A
// change to a row here changes both scenes.
template <const FruitObject& F>
constexpr CodeRow pair2Codes[] = {
    {0, forgetNumeral},
    {11, carryAlongWalk<F>},
    {12, shown},
    {13, intoHandsAndDown<F>},
    {14, shown},
    {15, firstBite<F>},
    {16, secondBite<F>},
    {17, thirdBite<F>},
    {18, lastBite<F>},
};

// The orange of pair 1: its turns, apples in the held places, and its own bites.
void turnTaken(World& world, SceneContext&) {
    // One open turn is enough, and both are then taken. With the figure's turn closed and the
    // bite's open, the step still runs; it leaves when both are closed.
    if (!turnOpen(world) && !biteOpen(world)) return;
    showFigure(world);
    takeBiteTurn(world);
}
void appleLeftIntoHands(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawUpright(ctx, Prop::apple, world.scene.heldObjectPos);
    holdHands(world);
    showFigure(world);
}
void applesHeldThenHands(World& world, SceneContext& ctx) {
    // Drawn ahead of the turn check, so the held apples appear on a closed turn as well, whereas
    // appleLeftIntoHands draws nothing then.
    drawHeld(world, ctx, Prop::apple);
    if (!turnOpen(world)) return;
    holdHands(world);
    showFigure(world);
}
// A short name for the same object: inLeftHand<orange1> is the same function as
// inLeftHand<orangeOfPair1>.
constexpr const FruitObject& orange1 = orangeOfPair1;
// Differs from firstBite in the wait between the whole orange and its bite. The other two bites of
// this orange also differ from the pair-2 ones just in where they wait, which is why they are
// written out.
void orangeFirstBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    inLeftHand<orange1>(world, ctx);
    setBiteTables(world);
    busyWait(world, orange1.wait);
    drawBite(world, ctx, orange1.fruit, 0, 0, 1);
    takeBiteTurn(world);
}
void orangeSecondBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    drawBite(world, ctx, orange1.fruit, 0, 1, 2);
    busyWait(world, orange1.wait);
    remnant<orange1>(world, ctx);
    // A second wait, which secondBite lacks, holds the remnant before the bite turn is taken.
    busyWait(world, orange1.wait);
    takeBiteTurn(world);
}
void orangeThirdBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    inLeftHand<orange1>(world, ctx);
    drawBite(world, ctx, orange1.fruit, 1, 2, 2);
    // The wait follows the bite here; in thirdBite it comes before it.
    busyWait(world, orange1.wait);
    takeBiteTurn(world);
}

constexpr CodeRow orangePair1Codes[] = {
    {0, forgetNumeralShown},
    {11, turnTaken},
    {12, turnTaken},
    {13, appleLeftIntoHands},
    {14, applesHeldThenHands},
    {15, orangeFirstBite},
    {16, orangeSecondBite},
    {17, orangeThirdBite},
    {18, lastBite<orange1>},
};

// The pear: the hands taken without a drawing, its bites beside its place.
void handsHeld(World& world, SceneContext&) {
    // Codes 13 and 14 both come here, so whichever finds the turn open holds the hands.
    if (!turnOpen(world)) return;
    holdHands(world);
    showFigure(world);
}
constexpr const FruitObject& pear = pearOfPair1;
void pearFirstBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    // No bite is drawn in this step, but the tables must be filled now because pearSecondBite and
    // pearThirdBite draw from code 16 on without filling them.
    setBiteTables(world);
    remnant<pear>(world, ctx);
    takeBiteTurn(world);
}
// The pear is drawn in the left hand both before and after the bite, with the wait ahead of the
// bite.
void pearSecondBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    inLeftHand<pear>(world, ctx);
    busyWait(world, pear.wait);
    drawBite(world, ctx, pear.fruit, 1, 2, 2);
    inLeftHand<pear>(world, ctx);
    takeBiteTurn(world);
}
void pearThirdBite(World& world, SceneContext& ctx) {
    if (!biteOpen(world)) return;
    // The same bite arguments as in pearSecondBite, so the pear shows one stage twice where the
    // other fruits go through three.
    drawBite(world, ctx, pear.fruit, 1, 2, 2);
    remnant<pear>(world, ctx);
    takeBiteTurn(world);
}

// Codes 19 and 20 have rows here, unlike in the other fruit tables, and like 18 they run biteTaken
// without a drawing of the pear named here.
constexpr CodeRow pearCodes[] = {
    {0, forgetNumeralShown},
    {11, shown},
    {12, shown},
    {13, handsHeld},
    {14, handsHeld},
    {15, pearFirstBite},
    {16, pearSecondBite},
    {17, pearThirdBite},
    {18, biteTaken},
    {19, biteTaken},
    {20, biteTaken},
};

// The spot in own must match the own field of the FruitObject behind the codes: the scene's
// position goes to this spot, and remnant reads the fruit's field. The apple of pair 2, for
// example, names actor3ObjectPos in both.
constexpr SceneDescription fruitScene(SceneId scene, Spot own, int pair, ScreenPoint fallback, CodeTable codes) {
    return {.scene = scene, .positionFile = PositionFile::object, .position = own, .objectPair = pair,
            .fallback = fallback, .presets = {{Spot::objectRowOrigin, Spot::objectTarget}, {Amount::rowSpacing, 40}}, .script = &ActionScripts::fruitObjectActions,
            .cursor = &ScriptCursors::fruitObjectCursor, .codes = codes};
}
constexpr SceneDescription appleFruitObject0402 =
    fruitScene(sceneNamed("sceneAppleFruitObject0402"), Spot::actor3ObjectPos, 2, {170, 658}, pair2Codes<appleOfPair2>);
constexpr SceneDescription orangeFruitObject0402 =
    fruitScene(sceneNamed("sceneOrangeFruitObject0402"), Spot::actor3ObjectPos, 2, {170, 658}, pair2Codes<orangeOfPair2>);
// At the fallback (400, 460), this orange's offset (30, -38) puts the remnant at (430, 422).
constexpr SceneDescription orangeFruitObject0401 =
    fruitScene(sceneNamed("sceneOrangeFruitObject0401"), Spot::actor2ObjectPos, 1, {400, 460}, orangePair1Codes);
constexpr SceneDescription pearFruitObject =
    fruitScene(sceneNamed("scenePearFruitObject"), Spot::actor2ObjectPos, 1, {400, 660}, pearCodes);

// The how-many answer's apple: a window and one apple, every call.
void oneApple(World&, SceneContext& ctx) { drawUpright(ctx, Prop::apple, {600, 700}); }
// With no script, cursor or code table, the scene has just its fixed drawing to run.
constexpr SceneDescription testApple{.scene = sceneNamed("sceneTestApple"), .positionFile = PositionFile::none,
                              .fixed = oneApple};

}  // namespace

void sceneAppleFruitObject0402(World& world) { runSceneStep(world, appleFruitObject0402); }
void sceneOrangeFruitObject0402(World& world) { runSceneStep(world, orangeFruitObject0402); }
void sceneOrangeFruitObject0401(World& world) { runSceneStep(world, orangeFruitObject0401); }
void scenePearFruitObject(World& world) { runSceneStep(world, pearFruitObject); }

void sceneTestApple(World& world) {
    world.os.console.writeLine("-------------func1()------func1()----");
    runSceneStep(world, testApple);
}

}  // namespace quor::scenes
