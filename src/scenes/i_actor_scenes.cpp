// The actor scenes of 我 (actors 1, 2 and 3), the subject scene of 你 and the actor-2
// scene of person-name noun A: one family of codes over each scene's cast. They walk to
// the object, bow and straighten at the walk end publishing their hands, hand over the
// carry and walk on, fly the mark to the target and clear the other scenes' flags.
#include <array>

#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

DrawingFlags& flagsOf(World& world) { return world.scene.flags; }

void reachAtOwnWhenShown(World& world, SceneContext& ctx) {
    DrawingFlags& f = flagsOf(world);
    if (!((f.poseDrawnFlag3 == 1 && f.poseDrawnFlag2 == 1) || f.poseDrawnFlag == 1 || f.figureShown == 1)) return;
    f.poseDrawnFlag3 = f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    drawFigure(ctx, heldFigurePose, ownOf(world, ctx));
}

void handsAtSecondWhenShown(World& world, SceneContext& ctx) {
    DrawingFlags& f = flagsOf(world);
    if (!(anyShown(f) || f.poseDrawnFlag3 == 1)) return;
    f.poseDrawnFlag3 = f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    publishHands(world, handSet13, spot(world, ctx.cast().second));
}

void endWithFigure(World& world, SceneContext&) {
    DrawingFlags& f = flagsOf(world);
    if (f.figureShown == 1) f.poseDrawnFlag = f.poseDrawnFlag2 = f.figureShown = 0;
}
void endWithObject(World& world, SceneContext&) {
    DrawingFlags& f = flagsOf(world);
    if (f.figureShown == 1) f.figureShown = f.poseDrawnFlag = 0;
}
void endAndWalkAway(World& world, SceneContext& ctx) {
    endWithObject(world, ctx);
    walkAway(world, ctx);
}

// Codes 0-7: the walk to the object and the poses at its end, which noun A shares.
constexpr auto walkAndBowRows = joinRows(walkAndTakeRows, std::array<CodeRow, 2>{{
    {6, letGoAtWalkEnd, countAfter},
    {7, flashUprightAtWalkEnd, countAlways},
}});

template <std::size_t N>
constexpr auto afterWalkAndBow(const std::array<CodeRow, N>& rest) {
    return joinRows(walkAndBowRows, rest);
}

// Codes 0-20 and 61-64; code 8 and 17 differ between the members.
constexpr auto iCodes(Action upright, Action end17) {
    return afterWalkAndBow(std::array<CodeRow, 17>{{
        {8, upright},
        {9, uprightAndHandOverCarry},
        {10, carryOn},
        {11, clearShownFlags},
        {12, reachAtOwnWhenShown},
        {13, handsAtSecondWhenShown},
        {14, flyMark},
        {15, endWithFigure},
        {16, endWithObject},
        {17, end17},
        {18, clearFigureShown},
        {19, clearFigureShown},
        {20, clearFigureShown},
        {61, clearShownFlags},
        {62, reachAtOwnWhenShown},
        {63, handsAtSecondWhenShown},
        {64, flyMark},
    }});
}
// Actor 1 and the subject of 你 pass their walk end on to actor 2 and do not walk away.
constexpr auto handingOnCodes = iCodes(uprightAndHandOnWalkEnd, endWithObject);
constexpr auto walkingAwayCodes = iCodes(uprightAtWalkEnd, endAndWalkAway);

// Person-name noun A: codes 0-10, 16-19 and 23-25.
void showWhenToggled(World& world, SceneContext&) {
    DrawingFlags& f = flagsOf(world);
    if (f.figureShown == 0 && f.figureToggleMode == 0) f.figureShown = 1;
}
constexpr auto personACodes = afterWalkAndBow(std::array<CodeRow, 10>{{
    {8, uprightAtWalkEnd},
    {9}, {10},
    {16, nullptr, countAfter},
    {17, walkAway, countBefore | clockBefore},
    {18, showWhenToggled, countAfter},
    {19, nullptr, countAfter},
    {23}, {24}, {25},
}});

constexpr WalkUse noWalk{Spot::origin, Spot::origin};

// An actor that walks to its target (towards the fallback when it is unplaced, where it
// stays), carries on to its second target, flies the mark and may walk away.
constexpr Cast walkingActor(Spot own, Spot target, Spot walkEnd, Spot second, bool walksAway) {
    return {.own = own, .target = target, .walkEnd = walkEnd, .second = second,
            .walk = {own, target, 1, Fallback::formB, 1, Mover::figure, RestPose::fallbackOnly},
            .walkOn = {walkEnd, second},
            .walkAway = walksAway ? WalkUse{own, target, -1, Fallback::formC, -1, Mover::figure, RestPose::always}
                                  : noWalk,
            .markFlight = {own, target, 1, Fallback::none, 1, Mover::mark}};
}
constexpr Cast iActor1Cast =
    walkingActor(Spot::subjectPos, Spot::objectTarget, Spot::subjectWalkEnd, Spot::actor2ObjectPos, false);
constexpr Cast iActor2Cast =
    walkingActor(Spot::actor2Pos, Spot::actor2ObjectPos, Spot::actor2WalkEnd, Spot::actor2ObjectPos, true);
constexpr Cast iActor3Cast =
    walkingActor(Spot::actor3Pos, Spot::actor3ObjectPos, Spot::actor3WalkEnd, Spot::actor3ObjectPos, true);
// The subject of 你 walks even towards an unplaced object.
constexpr Cast youSubjectCast = [] {
    Cast c = walkingActor(Spot::subjectPos, Spot::objectTarget, Spot::subjectWalkEnd, Spot::actor2ObjectPos, false);
    c.walk = {Spot::subjectPos, Spot::objectTarget};
    return c;
}();
constexpr Cast personACast{
    .own = Spot::actor2Pos, .target = Spot::actor2ObjectPos, .walkEnd = Spot::actor2WalkEnd,
    .second = Spot::actor2ObjectPos,
    .walk = {Spot::actor2Pos, Spot::actor2ObjectPos},
    .walkOn = noWalk,
    .walkAway = {Spot::actor2Pos, Spot::actor2ObjectPos, -1, Fallback::formC, -1, Mover::figure, RestPose::always},
    .markFlight = noWalk};

// The figures that hold while a dialogue answer is shown.
constexpr SceneDescription answeringScene(SceneId scene, Spot position, int syncOffset,
                                  lexicon::ActionCodes ActionScripts::*script, int ScriptCursors::*cursor,
                                  CodeTable codes, const Cast* cast) {
    return {.scene = scene, .position = position, .syncOffset = syncOffset,
            .presets = {{Amount::walkStep, 20}, {Amount::walkStride, 20}}, .hold = Hold::answerFigureHold, .holdFigure = true,
            .script = script, .cursor = cursor, .codes = codes, .cast = cast};
}

constexpr SceneDescription iActor1 = answeringScene(sceneNamed("sceneIActor1"), Spot::subjectPos, 1,
                                            &ActionScripts::actor1Actions, &ScriptCursors::actor1Cursor,
                                            handingOnCodes, &iActor1Cast);
constexpr SceneDescription iActor2 = answeringScene(sceneNamed("sceneIActor2"), Spot::actor2Pos, 2,
                                            &ActionScripts::actor2Actions, &ScriptCursors::actor2Cursor,
                                            walkingAwayCodes, &iActor2Cast);
constexpr SceneDescription iActor3 = answeringScene(sceneNamed("sceneIActor3"), Spot::actor3Pos, 3,
                                            &ActionScripts::actor3Actions, &ScriptCursors::actor3Cursor,
                                            walkingAwayCodes, &iActor3Cast);
constexpr SceneDescription youSubject04 = answeringScene(sceneNamed("sceneYouSubject04"), Spot::subjectPos, 0,
                                                 &ActionScripts::subjectActions, &ScriptCursors::subjectCursor,
                                                 handingOnCodes, &youSubjectCast);
constexpr SceneDescription personAActor2{.scene = sceneNamed("scenePersonAActor2"), .position = Spot::actor2Pos,
                                  .fallback = {500, 700}, .syncOffset = 2, .presets = {{Amount::walkStride, 20}},
                                  .script = &ActionScripts::actor2Actions, .cursor = &ScriptCursors::actor2Cursor,
                                  .codes = personACodes, .cast = &personACast};

}  // namespace

void sceneIActor1(World& world) { runSceneStep(world, iActor1); }
void sceneIActor2(World& world) { runSceneStep(world, iActor2); }
void sceneIActor3(World& world) { runSceneStep(world, iActor3); }
void sceneYouSubject04(World& world) { runSceneStep(world, youSubject04); }
void scenePersonAActor2(World& world) { runSceneStep(world, personAActor2); }

}  // namespace quor::scenes
