// The stick-figure subject scenes of 他 (sentence types 4, 5 and 7), 你 (6), 我 (4) and
// person-name noun A: one family of codes over the subject's cast. The figure walks to
// the object, bends and grasps at the walk end publishing its hands, stands, walks on to
// the second target, reaches out there and draws the arm back, taking turns with the
// object scenes through the shown flags; three members also point and close.
#include <array>
#include <span>

#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr ScreenPoint spriteAt{260, 700};

// Codes 3, 5 and 6 with the left arm at 2.0 / 1.5 or raised to 2.03 / 1.53.
void bowRaised(World& w, SceneContext& c) { stepAtWalkEnd(w, c, {&arrivalPose, &bowPose, handSet3Raised, true}); }
void armBackRaised(World& w, SceneContext& c) {
    stepAtWalkEnd(w, c, {&bowArmsDownPose, &armBackPose, handSet5Raised, false});
}
void letGoLevel(World& w, SceneContext& c) { stepAtWalkEnd(w, c, {&armBackPose, nullptr, handSet6Level, false}); }
void letGoRaisedLevel(World& w, SceneContext& c) {
    stepAtWalkEnd(w, c, {&armBackPose, nullptr, handSet6RaisedLevel, false});
}

// Where codes 12 and 14 stand the figure: 4 strides right of the second target, or at
// the own position.
ScreenPoint beyondSecond(World& w, SceneContext& c) {
    const ScreenPoint u = spot(w, c.cast().second);
    return {u.x + 4 * strideOf(w, c), u.y};
}

bool verbOrFigureShown(const DrawingFlags& f) { return f.poseDrawnFlag == 1 || f.figureShown == 1; }

void reachOutAt(World& w, SceneContext& c, ScreenPoint at) {
    DrawingFlags& f = w.scene.flags;
    if (!verbOrFigureShown(f)) return;
    f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    drawFigure(c, heldFigurePose, at);
}
void reachOutBeyondSecond(World& w, SceneContext& c) { reachOutAt(w, c, beyondSecond(w, c)); }
void reachOutAtOwn(World& w, SceneContext& c) { reachOutAt(w, c, ownOf(w, c)); }

void handsAtSecond(World& w, SceneContext& c) {
    DrawingFlags& f = w.scene.flags;
    if (!anyShown(f)) return;
    f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    publishHands(w, handSet13, spot(w, c.cast().second));
}

void reachBackBeyondSecond(World& w, SceneContext& c) {
    if (anyShown(w.scene.flags)) reachBackAt(w, c, beyondSecond(w, c));
}

// The pointing figure: shown at the subject, taken away when figureShown is 1.
ScreenPoint pointingAt(World& w) { return w.scene.subjectPos; }
ScreenPoint pointingAtLevel700(World& w) { return {w.scene.subjectPos.x, 700}; }
void pointAtSubject(World& w, SceneContext& c) { drawFigure(c, heldFigurePose, pointingAt(w)); }
void pointAt260(World&, SceneContext& c) { drawFigure(c, heldFigurePose, {260, 700}); }
// Shown, an empty counting loop of 100 rounds, and erased.
constexpr long long blinkRounds = 100;
void blinkPointing(World& w, SceneContext& c) {
    pointAtSubject(w, c);
    busyWait(w, blinkRounds);
    pointAtSubject(w, c);
}
void takePointingAway(World& w, SceneContext& c) {
    if (takeFigureShown(w)) pointAtSubject(w, c);
}
void takePointingAwayAt700(World& w, SceneContext& c) {
    if (takeFigureShown(w)) drawFigure(c, heldFigurePose, pointingAtLevel700(w));
}

// 他 (07): the sprite beside the figure, and the bar-dot mark that replaces it.
void showSprite(World&, SceneContext& c) { drawSprite(c, standingPose, spriteAt); }
void spriteToMark(World& w, SceneContext& c) {
    showSprite(w, c);
    drawing::drawBarDot({c.dc, platform::RasterOp::xorPen, 1.5f, 280, 700});
}

// What the members do differently, by code.
struct StickMember {
    Action code0, code3, code5, code6, code12, code14, code19, code31, code33;
    std::uint8_t book7;
};

// Codes 0-14, 19, 20 and 30-33; members that do not close take the first 17 rows.
constexpr std::size_t openingRows = 17;
constexpr std::array<CodeRow, 21> stickCodes(const StickMember& m) {
    return {{
        {0, m.code0},
        {1, walkToObject, countBefore | clockBefore},
        {2, arriveAtWalkEnd, countAfter},
        {3, m.code3, countAlways},
        {4, lowerArmAtWalkEnd, countAfter},
        {5, m.code5, countAfter},
        {6, m.code6, countAfter},
        {7, flashUprightAtWalkEnd, m.book7},
        {8, uprightAndHandOnWalkEnd},
        {9, uprightAndHandOverCarry},
        {10, carryOn},
        {11, clearShownFlags},
        {12, m.code12},
        {13, handsAtSecond},
        {14, m.code14},
        {19, m.code19},
        {20, clearFigureShown},
        {30, hideFigure},
        {31, m.code31},
        {32, m.code31},
        {33, m.code33},
    }};
}

constexpr StickMember plainArms{nullptr, bowAtWalkEnd, armBackAtWalkEnd, letGoLevel, reachOutBeyondSecond,
                                reachBackBeyondSecond, clearFigureShown, takePointingAway, pointAtSubject,
                                countAlways};
constexpr StickMember raisedArms = [] {
    StickMember m = plainArms;
    m.code3 = bowRaised, m.code5 = armBackRaised, m.code6 = letGoRaisedLevel;
    return m;
}();

constexpr auto heSubject05Codes = stickCodes(plainArms);
constexpr auto heSubject07Codes = [] {
    StickMember m = plainArms;
    m.code0 = showSprite, m.code33 = spriteToMark;
    return stickCodes(m);
}();
constexpr auto youSubject06Codes = [] {
    StickMember m = plainArms;
    m.code12 = reachOutAtOwn, m.code14 = flyMark;
    return stickCodes(m);
}();
constexpr auto iSubject04Codes = [] {
    StickMember m = raisedArms;
    m.code19 = blinkPointing;
    return stickCodes(m);
}();
constexpr auto heSubject04Codes = stickCodes(raisedArms);
constexpr auto personASubjectCodes = [] {
    StickMember m = plainArms;
    m.code31 = takePointingAwayAt700, m.code33 = pointAt260;
    m.book7 = countAlways | clockEndAlways;
    return stickCodes(m);
}();

template <std::size_t N>
constexpr CodeTable opening(const std::array<CodeRow, N>& rows) {
    return std::span(rows).first(openingRows);
}

// The subject walks to the object and on to the second target; the mark of 你 flies to
// the object. 他 (05) keeps its stride of its own.
constexpr Cast subjectCast(int ownStride) {
    return {.own = Spot::subjectPos, .target = Spot::objectTarget, .walkEnd = Spot::subjectWalkEnd,
            .second = Spot::actor2ObjectPos, .ownStride = ownStride,
            .walk = {Spot::subjectPos, Spot::objectTarget},
            .walkOn = {Spot::subjectWalkEnd, Spot::actor2ObjectPos},
            .walkAway = {Spot::origin, Spot::origin},
            .markFlight = {Spot::subjectPos, Spot::objectTarget, 1, Fallback::none, 1, Mover::mark}};
}
constexpr Cast sharedStrideCast = subjectCast(0);
constexpr Cast ownStrideCast = subjectCast(20);

// Held by the answer's figure hold with the pointing figure, or by the step hold with
// the tick.
constexpr SceneDescription pointingHeld(SceneId scene, CodeTable codes) {
    return {.scene = scene, .presets = {{Amount::walkStep, 20}, {Amount::walkStride, 20}}, .hold = Hold::answerFigureHold,
            .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor, .codes = codes,
            .cast = &sharedStrideCast, .holdMark = pointAtSubject};
}
constexpr SceneDescription tickHeld(SceneId scene, CodeTable codes) {
    return {.scene = scene, .presets = {{Amount::walkStep, 20}, {Amount::walkStride, 20}}, .hold = Hold::subjectStepHold,
            .script = &ActionScripts::subjectActions, .cursor = &ScriptCursors::subjectCursor, .codes = codes,
            .cast = &sharedStrideCast, .holdMark = drawHoldTick};
}

constexpr SceneDescription heSubject04 = pointingHeld(sceneNamed("sceneHeSubject04"), heSubject04Codes);
constexpr SceneDescription heSubject07 = pointingHeld(sceneNamed("sceneHeSubject07"), heSubject07Codes);
constexpr SceneDescription iSubject04 = pointingHeld(sceneNamed("sceneISubject04"), iSubject04Codes);
constexpr SceneDescription heSubject05 = [] {
    SceneDescription s = tickHeld(sceneNamed("sceneHeSubject05"), opening(heSubject05Codes));
    s.fallback = {500, 700};
    s.presets[1] = {};  // the step alone
    s.cast = &ownStrideCast;
    return s;
}();
constexpr SceneDescription youSubject06 = [] {
    SceneDescription s = tickHeld(sceneNamed("sceneYouSubject06"), opening(youSubject06Codes));
    s.presets[2] = {Spot::subjectWalkEnd, Spot::subjectPos};
    return s;
}();
constexpr SceneDescription personASubject = tickHeld(sceneNamed("scenePersonASubject"), personASubjectCodes);

}  // namespace

void sceneHeSubject04(World& world) { runSceneStep(world, heSubject04); }
void sceneHeSubject05(World& world) { runSceneStep(world, heSubject05); }
void sceneHeSubject07(World& world) { runSceneStep(world, heSubject07); }
void sceneYouSubject06(World& world) { runSceneStep(world, youSubject06); }
void sceneISubject04(World& world) { runSceneStep(world, iSubject04); }
void scenePersonASubject(World& world) { runSceneStep(world, personASubject); }

}  // namespace quor::scenes
