// The sprite 精灵 as the subject of a statement, a question and a command: it walks from
// its position towards the object as a stick figure and takes there, as the sprite
// figure in the statement and the question and as the stick figure in the command, which
// also leaves its figure and position at the end of the take script.
#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/character_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

// Pose 5 erased (with a pause) where the object scene took its turn, then pose 6.
void straightenAtWalkEnd(World& world, SceneContext& ctx) {
    const ScreenPoint w = walkEndOf(world, ctx);
    if (takeFigureShown(world)) {
        drawCastPose(ctx, armBackPose, w);
        busyWait(world, ctx.desc.rowWait);
    }
    drawCastPose(ctx, standingPose, w);
}

// A question mark at the left hand, where the object scene took its turn.
void markLeftHand(World& world, SceneContext& ctx) {
    if (!takeFigureShown(world)) return;
    const ScreenPoint h = world.followUp.leftHandPos;
    drawing::drawQuestionMark({ctx.dc, platform::RasterOp::xorPen, 0.5f, h.x, h.y}, 1.57f, 0.78f);
}

// The statement and the question: codes 0-13 and 30; the sprite's poses 2 to 4 pause.
constexpr RowWaits spriteTakeWaits[] = {{2, 0, 1}, {3, 0, 1}, {4, 0, 1}};
constexpr std::array<CodeRow, 14> spriteTakeRows = [] {
    auto rows = joinRows(walkAndTakeRows, std::array<CodeRow, 8>{{
        {6, straightenAtWalkEnd, countAfter},
        {7, clearFigureShown, labelsAlways},
        {8}, {9}, {10}, {11}, {12}, {13},
    }});
    rows[1].action = walkToLastFrame;
    return withWaits(rows, spriteTakeWaits);
}();
constexpr auto spriteStatementCodes = joinRows(spriteTakeRows, std::array<CodeRow, 1>{{{30, markLeftHand}}});
constexpr auto spriteQuestionCodes = joinRows(spriteTakeRows, std::array<CodeRow, 1>{{{30}}});

// The command: codes 0-13 and 30, all on the stick figure.
constexpr auto spriteCommandCodes = joinRows(walkAndTakeRows, std::array<CodeRow, 9>{{
    {6, letGoAtWalkEnd, countAfter},
    {7, flashUprightAtWalkEnd, countAlways | clockEndAlways},
    {8, uprightAndHandOnWalkEnd},
    {9}, {10}, {11}, {12}, {13}, {30},
}});
// Its left hand follows upper arm 2.03, then 1.53, not the 0.1 * 20 and 0.1 * 15 of others.
constexpr TakeHands spriteCommandHands{
    {side1(2.03, 1.57, 0.11), handSet3.right},
    handSet4,
    {side1(1.53, 1.57, 0.11), handSet5.right},
    {side1(1.53, 1.4, 0.11), handSet6.right},
};

constexpr WalkUse noWalk{Spot::origin, Spot::origin};
constexpr Cast spriteWalker(bool spritePoses, bool replacesWalkEnd, const TakeHands* hands) {
    return {.own = Spot::subjectPos, .target = Spot::objectTarget, .walkEnd = Spot::subjectWalkEnd,
            .second = Spot::origin, .replacesWalkEnd = replacesWalkEnd,
            .walk = {.start = Spot::subjectPos, .target = Spot::objectTarget},
            .walkOn = noWalk, .walkAway = noWalk, .markFlight = noWalk, .spritePoses = spritePoses, .hands = hands};
}
constexpr Cast spriteCast = spriteWalker(true, false, nullptr);
constexpr Cast commandCast = spriteWalker(false, true, &spriteCommandHands);

constexpr SceneDescription spriteWalkerScene(SceneId scene, Preset preset, CodeTable codes, const Cast* cast,
                                             long long rowWait) {
    return {.scene = scene, .fallback = {260, 700}, .presets = {preset}, .script = &ActionScripts::subjectActions,
            .cursor = &ScriptCursors::subjectCursor, .codes = codes, .cast = cast, .rowWait = rowWait};
}
// The statement and the question pause 1,000 passes after their sprite poses; the command never.
constexpr long long spritePosePause = 1'000;

constexpr SceneDescription spriteSubject04 = spriteWalkerScene(sceneNamed("sceneSpriteSubject04"),
                                                       {Spot::subjectWalkEnd, {1000, 700}}, spriteStatementCodes,
                                                       &spriteCast, spritePosePause);
constexpr SceneDescription spriteSubject05 =
    spriteWalkerScene(sceneNamed("sceneSpriteSubject05"), {Amount::walkStride, 20}, spriteQuestionCodes, &spriteCast,
                      spritePosePause);
constexpr SceneDescription spriteSubject06 = spriteWalkerScene(sceneNamed("sceneSpriteSubject06"),
                                                       {Spot::subjectWalkEnd, {1000, 700}}, spriteCommandCodes,
                                                       &commandCast, 0);

}  // namespace

void sceneSpriteSubject04(World& world) { runSceneStep(world, spriteSubject04); }
void sceneSpriteSubject05(World& world) { runSceneStep(world, spriteSubject05); }
void sceneSpriteSubject06(World& world) { runSceneStep(world, spriteSubject06); }

}  // namespace quor::scenes
