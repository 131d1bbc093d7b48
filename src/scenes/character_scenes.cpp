// The two scenes of the named character: as the subject of a statement a detailed jointed
// figure that picks things up as a stick figure and moves the joints the pose flags name;
// as the subject of a question a stick figure that walks, takes, carries on to a second
// target and plays the giving steps.
#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "scenes/detailed_sequences.h"
#include "scenes/walk_in_take.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// ---- The statement: the detailed figure ----

// The predicate-object event of 拿苹果.
constexpr int takeAppleEvent = 103;

// Read from the first pair's copy: a later pair of the same sentence (吃橘子 after 拿苹果)
// changes the live event but not what was taken first.
void triangleAfterTakingApple(World& world, SceneContext& ctx) {
    if (world.checks.predObjEventCopy == takeAppleEvent)
        drawing::drawTriangle({ctx.dc, platform::RasterOp::xorPen, 2.0f, 400, 700});
}

template <const DetailedMotion& motion>
void play(World& world, SceneContext& ctx) {
    playDetailedMotion(world, ctx, motion);
}

// Codes 0-36, every one handled.
constexpr CodeRow detailedCharacterCodes[] = {
    {0},
    {1, walkInFromRight, countBefore | clockBefore},
    {2, takeBend, countAfter},
    {3, takeFirstHand, countAlways},
    {4, takeSecondHand, countAfter},
    {5, takeStraighten, countAfter},
    {6, takeArmsDown, countAfter},
    {7, triangleAfterTakingApple, labelsAlways},
    {8, play<forearmWave>},
    {9}, {10}, {11}, {12}, {13}, {14}, {15}, {16}, {17}, {18}, {19}, {20},
    {21, play<forearmSwing>, countBefore},
    {22, play<standStill>, countAfter},
    {23, nullptr, countAlways},
    {24, nullptr, countAfter},
    {25, play<armRaise>, countAfter},
    {26, nullptr, countAfter},
    {27, play<rightArmRaise>, countLabelAlways},
    {28},
    {29, play<legStride>},
    {30, nullptr, countAfter},
    {31, nullptr, countAfter},
    {32, play<somersault>, countAfter},
    {33, nullptr, countAfter},
    {34, play<waistBend>, countAfter},
    {35, play<dance>, countAfter},
    {36, nullptr, countAfter},
};

// The walk in pauses on its way out only: after each drawing and after each erasure.
constexpr long long walkOutPause = 20'000;

constexpr SceneDescription characterSubject04{
    .scene = sceneNamed("sceneCharacterSubject04"), .pen = ScenePen::green3,
    .presets = {{Spot::subjectWalkEnd, {1000, 700}}}, .script = &ActionScripts::subjectActions,
    .cursor = &ScriptCursors::subjectCursor, .codes = detailedCharacterCodes, .outboundPause = walkOutPause};

// ---- The question: the stick figure ----

// The giving steps beside the second target U, where the figure reaches out.
ScreenPoint besideSecond(World& world, SceneContext& ctx) {
    const ScreenPoint u = spot(world, ctx.cast().second);
    return {u.x + 4 * strideOf(world, ctx), u.y};
}

void clearGivingFlags(DrawingFlags& f) { f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0; }

void reachBesideSecond(World& world, SceneContext& ctx) {
    DrawingFlags& f = world.scene.flags;
    if (f.poseDrawnFlag != 1 && f.figureShown != 1) return;
    clearGivingFlags(f);
    drawFigure(ctx, heldFigurePose, besideSecond(world, ctx));
}

void handsAtSecond(World& world, SceneContext& ctx) {
    DrawingFlags& f = world.scene.flags;
    if (!anyShown(f)) return;
    clearGivingFlags(f);
    publishHands(world, handSet13, spot(world, ctx.cast().second));
}

void lowerArmBesideSecond(World& world, SceneContext& ctx) {
    DrawingFlags& f = world.scene.flags;
    if (!anyShown(f)) return;
    clearGivingFlags(f);
    const ScreenPoint at = besideSecond(world, ctx);
    drawFigure(ctx, heldFigurePose, at);
    for (int i = 0; i < 3; ++i) drawFigure(ctx, halfReachPose, at);
}


// Codes 0-14, 19 and 20.
constexpr auto characterQuestionCodes = joinRows(walkAndTakeRows, std::array<CodeRow, 11>{{
    {6, letGoAtWalkEnd, countAfter},
    {7, flashUprightAtWalkEnd, countAlways | clockEndAlways},
    {8, uprightAndHandOnWalkEnd},
    {9, uprightAndHandOverCarry},
    {10, carryOn},
    {11, clearShownFlags},
    {12, reachBesideSecond},
    {13, handsAtSecond},
    {14, lowerArmBesideSecond},
    {19, clearFigureShown},
    {20, clearFigureShown},
}});

constexpr WalkUse noWalk{Spot::origin, Spot::origin};
// Its stride is its walkStep, 20 on every step.
constexpr Cast characterQuestionCast{
    .own = Spot::subjectPos, .target = Spot::objectTarget, .walkEnd = Spot::subjectWalkEnd,
    .second = Spot::actor2ObjectPos, .ownStride = 20,
    .walk = {.start = Spot::subjectPos, .target = Spot::objectTarget},
    .walkOn = {.start = Spot::subjectWalkEnd, .target = Spot::actor2ObjectPos},
    .walkAway = noWalk, .markFlight = noWalk};

constexpr SceneDescription characterSubject05{
    .scene = sceneNamed("sceneCharacterSubject05"), .presets = {{Amount::walkStep, 20}}, .hold = Hold::subjectStepHold,
    .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor,
    .codes = characterQuestionCodes, .cast = &characterQuestionCast, .holdMark = drawHoldTick};

}  // namespace

void sceneCharacterSubject04(World& world) { runSceneStep(world, characterSubject04); }
void sceneCharacterSubject05(World& world) { runSceneStep(world, characterSubject05); }

}  // namespace quor::scenes
