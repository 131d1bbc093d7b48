// The drink scene of 它 (a plain figure at (300, 700) drinks the apple at the published
// right hand; the hands of a stick figure at (260, 700) are published for the object
// scenes) and the subject scene of 所见 (its caption, and the subject placed at (1000, 700)).
#include "drawing/text_labels.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr ScreenPoint drinker{300, 700};
constexpr ScreenPoint helper{260, 700};

// The count is read from the book at each call, so callers vary only the height: 100, 150, 200,
// 250 or 300, at x 500 throughout.
void countLabel(World& world, SceneContext& ctx, int y) {
    drawing::drawCountLabel({world.labels, world.os.clock, world.os.delay}, ctx.dc,
                            world.scene.book.actionCount, 500, y);
}
void drinkerFigure(SceneContext& ctx) { drawPlain(ctx, plainPose, drinker); }

void showCount(World& world, SceneContext& ctx) { countLabel(world, ctx, 100); }

// 18 frames with the apple at the hand, then 19 without; each pair of drawings cancels.
void drink(World& world, SceneContext& ctx) {
    // Copied once, so both drawings of the apple in a frame use the same point; a differing point
    // would leave one of them on screen.
    const ScreenPoint apple = world.scene.rightHandPos;
    const auto drawApple = [&] { appleAt(ctx, apple); };
    for (int frame = 8; frame <= 25; ++frame) {
        drawApple();
        countLabel(world, ctx, 150);
        drinkerFigure(ctx);
        paceFrame(world);
        drawApple();
        drinkerFigure(ctx);
    }
    for (int frame = 26; frame >= 8; --frame) {
        countLabel(world, ctx, 200);
        drinkerFigure(ctx);
        paceFrame(world);
        countLabel(world, ctx, 250);
        drinkerFigure(ctx);
    }
}

// The result of takeFigureShown is dropped: label and figure are drawn on every call, whatever the
// flag held.
void standDrinker(World& world, SceneContext& ctx) {
    takeFigureShown(world);
    countLabel(world, ctx, 300);
    drinkerFigure(ctx);
}

// Three drawings of the figure when takeFigureShown returns true, two when not. As pairs cancel,
// the odd count toggles the figure and the even count leaves the screen as it was. The left hand
// is published in both cases.
void raiseLeftHand(World& world, SceneContext& ctx) {
    if (takeFigureShown(world)) drinkerFigure(ctx);
    drinkerFigure(ctx);
    countLabel(world, ctx, 100);
    drinkerFigure(ctx);
    publishHands(world, leftOnly(handSet3), helper);
}

// Clearing figureShown lets the label and the toggling of the figure happen once, however often
// the step repeats at the same cursor. The hands are published on every call.
void raiseRightHand(World& world, SceneContext& ctx) {
    if (world.scene.flags.figureShown == 1) {
        countLabel(world, ctx, 100);
        drinkerFigure(ctx);
        world.scene.flags.figureShown = 0;
    }
    publishHands(world, handSet4, helper);
}

void lowerHands(World& world, SceneContext&) {
    if (takeFigureShown(world)) publishHands(world, handSet5, helper);
}

// The standing pose is drawn on every call, armBackPose before it only if takeFigureShown returned
// true.
void helperStraightens(World& world, SceneContext& ctx) {
    if (takeFigureShown(world)) drawFigure(ctx, armBackPose, helper);
    drawFigure(ctx, standingPose, helper);
}

// Clears the flag without drawing, so whatever is on screen stays there.
void forgetFigure(World& world, SceneContext&) { world.scene.flags.figureShown = 0; }

// Codes 0-13; code 4 stays at the cursor.
constexpr CodeRow drinkCodes[] = {
    {0, showCount},
    {1, drink, countBefore | clockBefore},
    {2, standDrinker, countAfter},
    {3, raiseLeftHand, countAlways},
    {4, raiseRightHand, countAfter | keepsCursor},
    {5, lowerHands, countAfter},
    {6, helperStraightens, countAfter},
    {7, forgetFigure, labelsAlways},
    {8}, {9}, {10}, {11}, {12}, {13},
};

void showSeenCaption(World& world, SceneContext& ctx) {
    drawing::drawBigText({world.labels, world.os.clock, world.os.delay}, ctx.dc, "所见---", 300, 700);
}

constexpr CodeRow seenCodes[] = {{0, showSeenCaption}, {1}};

constexpr SceneDescription itDrink{.scene = sceneNamed("sceneItDrink"), .positionFile = PositionFile::none,
                            .presets = {{Spot::subjectWalkEnd, {1000, 700}}}, .script = &ActionScripts::drinkActions,
                            .cursor = &ScriptCursors::subjectCursor, .codes = drinkCodes};
// The last preset names a spot, not a point: subjectWalkEnd takes the value of subjectPos, which
// the first preset sets to (1000, 700). The script cursor is the one itDrink uses too.
constexpr SceneDescription seenSubject{
    .scene = sceneNamed("sceneSeenSubject"), .position = Spot::subjectPos,
    .presets = {{Spot::subjectPos, {1000, 700}}, {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
    .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor, .codes = seenCodes};

}  // namespace

void sceneItDrink(World& world) { runSceneStep(world, itDrink); }
void sceneSeenSubject(World& world) { runSceneStep(world, seenSubject); }

}  // namespace quor::scenes
