// The subject scenes that always start at (1000, 700): 我 (sentence type 6), the kinship
// nouns 爷爷 and 父亲, and the question word 谁. One family of codes: the figure stands
// where the last walk ended (40 px to the left per frame), bends, grasps and straightens
// publishing its hands, walks on to the left carrying, hands over at fixed places and
// clears the other scenes' flags whatever they hold. 我 walks to the object first; the
// kinship nouns and 谁 follow an actor's cursor when they are a later subject word.
#include <array>

#include "drawing/glyphs.h"
#include "drawing/text_labels.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

constexpr int handOverBaseX = 160;                 // the hand-over places lie 4 and 8 steps right of it
constexpr ScreenPoint carryTarget{160, 700};
constexpr std::string_view whoAnswer = "爷爷，父亲都是";

void stickWithWish(World& w, SceneContext& c, const StickFigurePose& pose, ScreenPoint at) {
    drawFigure(c, withWish(pose, w.senses.wishFlag), at);
}
void sprite(World&, SceneContext& c, const StickFigurePose& pose, ScreenPoint at) { drawSprite(c, pose, at); }

void draw(World& w, SceneContext& c, const StickFigurePose& pose, ScreenPoint at) { c.desc.figure(w, c, pose, at); }

int walkStep(World& w) { return w.scene.walk.walkStep; }
DrawingFlags& flags(World& w) { return w.scene.flags; }
void clearAllShown(World& w) { flags(w).poseDrawnFlag2 = flags(w).poseDrawnFlag = flags(w).figureShown = 0; }

// Where the last walk of any scene left the figure: 2 steps per frame left of the start,
// stored as the subject's position.
ScreenPoint standAtWalkEnd(World& w) {
    const ScreenPoint start = w.scene.subjectWalkEnd;
    w.scene.subjectPos = {start.x - 2 * walkStep(w) * w.scene.walk.walkFrames, start.y};
    return w.scene.subjectPos;
}

// The hand-over places, 4 and 8 steps right of x 160, at the subject's height.
ScreenPoint handOverPlace(World& w, int steps) { return {handOverBaseX + steps * walkStep(w), w.scene.subjectPos.y}; }

// The last limb index of a walk towards x: half the steps to it.
int lastLimbIndex(World& w, int fromX, int toX) { return (fromX - toX) / walkStep(w) / 2; }

// A walk from `start`, 2 steps to the left per frame; walkFrames is the frame count when
// its return half ran. The frames drawn.
int walkLeft(World& w, SceneContext& c, ScreenPoint start, int last, FramePose pose) {
    const auto frames = steppedWalk(w, c, {start, 8, last, 2 * walkStep(w), pose, c.desc.figure});
    if (frames) w.scene.walk.walkFrames = *frames;
    return frames.value_or(0);
}

StickFigurePose walkFrame(int n, bool outbound) { return walkPose(n, outbound); }
StickFigurePose carryFrame(int n, bool outbound) { return walkCarryPose(n, outbound); }

void thinkText(World& w, SceneContext& c) {
    if (w.senses.thinkFlag == 1)
        drawing::drawBigText({w.labels, w.os.clock, w.os.delay}, c.dc, "想", 300, 700);
}

// Code 1: 我 walks towards the object's x; the kinship nouns only think; 谁 answers.
void walkTowardsObject(World& w, SceneContext& c) {
    flags(w).figureShown = 0;
    thinkText(w, c);
    const ScreenPoint start = w.scene.subjectWalkEnd;
    walkLeft(w, c, start, lastLimbIndex(w, start.x, w.senses.objectTarget.x), walkFrame);
}
void think(World& w, SceneContext& c) { thinkText(w, c); }
void answerWho(World& w, SceneContext&) {
    w.sentence.sceneResults.sceneVerdict = 1;
    w.sentence.sceneResults.sceneAnswerText = whoAnswer;
}

// Codes 2-8 at the walk end.
void bend(World& w, SceneContext& c) {
    flags(w).figureShown = 0;
    draw(w, c, arrivalPose, standAtWalkEnd(w));
}
// `pause`: the busy wait between the drawings of a pose change, where the scene has one.
void grasp(World& w, SceneContext& c, const HandSet& hands, long long pause = 0) {
    flags(w).figureShown = 0;
    const ScreenPoint e = standAtWalkEnd(w);
    draw(w, c, arrivalPose, e);
    busyWait(w, pause);
    draw(w, c, bowPose, e);
    busyWait(w, pause);
    publishHands(w, hands, e);
}
void graspPublishingBoth(World& w, SceneContext& c) { grasp(w, c, handSet3); }
void graspPublishingLeft(World& w, SceneContext& c) { grasp(w, c, leftOnly(handSet3)); }
void graspPausing(World& w, SceneContext& c) { grasp(w, c, leftOnly(handSet3), c.desc.rowWait); }

// The previous pose erased, the hands published, the next pose shown (if any).
void changePose(World& w, SceneContext& c, const StickFigurePose& from, const HandSet& hands,
                const StickFigurePose* to, long long pause = 0) {
    const ScreenPoint e = standAtWalkEnd(w);
    draw(w, c, from, e);
    flags(w).figureShown = 0;
    busyWait(w, pause);
    publishHands(w, hands, e);
    busyWait(w, pause);
    if (to) draw(w, c, *to, e);
}
void lowerArm(World& w, SceneContext& c) { changePose(w, c, bowPose, handSet4, &bowArmsDownPose); }
void straighten(World& w, SceneContext& c) { changePose(w, c, bowArmsDownPose, handSet5, &armBackPose); }
void straightenPausing(World& w, SceneContext& c) {
    changePose(w, c, bowArmsDownPose, handSet5, &armBackPose, c.desc.rowWait);
}
void leave(World& w, SceneContext& c) { changePose(w, c, armBackPose, handSet6Level, nullptr); }

void stand(World& w, SceneContext& c, int times) {
    const ScreenPoint e = standAtWalkEnd(w);
    flags(w).figureShown = 0;
    for (int i = 0; i < times; ++i) draw(w, c, standingPose, e);
}
void flashStanding(World& w, SceneContext& c) { stand(w, c, 2); }
void showStanding(World& w, SceneContext& c) { stand(w, c, 1); }

// Codes 9 and 10: the carrying walk towards x 160, published and then walked.
int prepareCarry(World& w) {
    const ScreenPoint e = standAtWalkEnd(w);
    w.senses.objectTarget = carryTarget;
    flags(w).figureShown = 0;
    return lastLimbIndex(w, e.x, carryTarget.x);
}
void publishCarry(World& w, SceneContext&) { w.scene.carry = {8, prepareCarry(w), -walkStep(w)}; }
void carryLeft(World& w, SceneContext& c) {
    const int last = prepareCarry(w);
    const ScreenPoint e = w.scene.subjectPos;
    const int frames = walkLeft(w, c, e, last, carryFrame);
    draw(w, c, standArmRightPose, {e.x - 2 * walkStep(w) * frames, e.y});
}

// Codes 11-14 at the hand-over places.
void handOverHands(World& w, SceneContext&) {
    clearAllShown(w);
    publishHands(w, handSet13, handOverPlace(w, 4));
    const ScreenPoint right = w.scene.rightHandPos;
    const int secondX = handPoint(handOverPlace(w, 8), *handSet13.right, true).x;
    w.scene.objectHoldPoints = {right, ScreenPoint{secondX, right.y}};
}
void reachOut(World& w, SceneContext& c) {
    clearAllShown(w);
    draw(w, c, heldFigurePose, handOverPlace(w, 4));
}
void forgetVerbAndFigure(World& w, SceneContext&) { flags(w).poseDrawnFlag = flags(w).figureShown = 0; }
void handOver(World& w, SceneContext& c) {
    clearAllShown(w);
    const ScreenPoint first = handOverPlace(w, 4);
    draw(w, c, heldFigurePose, first);
    draw(w, c, halfReachPose, first);
    draw(w, c, halfReachPose, first);
    draw(w, c, halfReachPose, handOverPlace(w, 8));
}

// Code 18: the kinship nouns show the walker at rest; 谁 a second figure and an arrow
// pointing back at the subject.
void restAt(World& w, SceneContext& c, int dx) {
    flags(w).figureShown = 0;
    const ScreenPoint s = w.scene.subjectPos;
    draw(w, c, walkCarryPose(0, true), {s.x + dx, s.y});
}
void restAtSubject(World& w, SceneContext& c) { restAt(w, c, 0); }
void restBesideSubject(World& w, SceneContext& c) { restAt(w, c, 120); }
void pointBackAtSubject(World& w, SceneContext& c) {
    const ScreenPoint s = w.scene.subjectPos;
    draw(w, c, halfReachPose, {s.x + 220, s.y});
    drawing::drawLeftArrow({c.dc, platform::RasterOp::xorPen, 1.5f, s.x + 260, s.y});
}

// Codes 0-14 and 19-20; code 18 where the member has it (the table's last row).
constexpr std::array<CodeRow, 18> fixedStartCodes(Action code1, std::uint8_t book1, Action code3, Action code5,
                                                  Action code18) {
    return {{
        {0},
        {1, code1, book1},
        {2, bend, countAfter},
        {3, code3, countAlways},
        {4, lowerArm, countAfter},
        {5, code5, countAfter},
        {6, leave, countAfter},
        {7, flashStanding, labelsAlways},
        {8, showStanding},
        {9, publishCarry},
        {10, carryLeft},
        {11, handOverHands},
        {12, reachOut},
        {13, forgetVerbAndFigure},
        {14, handOver},
        {19, hideFigure},
        {20, hideFigure},
        {18, code18},
    }};
}
// 我 never pauses; the kinship nouns pause once after bending; 谁 pauses between its poses
// (in codes 3 and 5 also between the drawings of one step).
constexpr RowWaits kinshipWaits[] = {{2, 0, 1}};
constexpr RowWaits whoWaits[] = {{2, 0, 1}, {4, 1, 0}, {5, 1, 1}, {7, 1, 0}};
constexpr long long kinshipWait = 1'000'000, whoWait = 600'000;

constexpr auto iSubject06Codes = fixedStartCodes(walkTowardsObject, countBefore | clockBefore,
                                                 graspPublishingBoth, straighten, nullptr);
constexpr auto grandpaCodes =
    withWaits(fixedStartCodes(think, 0, graspPublishingLeft, straighten, restAtSubject), kinshipWaits);
constexpr auto fatherCodes =
    withWaits(fixedStartCodes(think, 0, graspPublishingLeft, straighten, restBesideSubject), kinshipWaits);
constexpr auto whoCodes =
    withWaits(fixedStartCodes(answerWho, 0, graspPausing, straightenPausing, pointBackAtSubject), whoWaits);

constexpr SceneDescription fixedStart(SceneId scene, std::string_view key, CodeTable codes, FigureDrawer figure,
                                      long long rowWait) {
    return {.scene = scene,
            .presets = {{Spot::subjectPos, {1000, 700}}, {Amount::walkStep, 20}, {Spot::subjectWalkEnd, Spot::subjectPos}},
            .followsSubjectSlot = true,
            .hold = Hold::subjectStepHold, .script = &ActionScripts::subjectActions,
            .cursor = &ScriptCursors::subjectCursor, .codes = codes, .key = key, .holdMark = drawHoldTick,
            .followsActors = true, .figure = figure, .rowWait = rowWait};
}

constexpr SceneDescription iSubject06 = [] {
    SceneDescription s = fixedStart(sceneNamed("sceneISubject06"), {}, std::span(iSubject06Codes).first(17), stickWithWish, 0);
    s.followsSubjectSlot = false;
    s.followsActors = false;
    return s;
}();
constexpr SceneDescription grandpaSubject05 =
    fixedStart(sceneNamed("sceneGrandpaSubject05"), "爷爷_ss00100500rr", grandpaCodes, stickWithWish, kinshipWait);
constexpr SceneDescription fatherSubject05 =
    fixedStart(sceneNamed("sceneFatherSubject05"), "父亲_ss00100500rr", fatherCodes, stickWithWish, kinshipWait);
constexpr SceneDescription who = [] {
    SceneDescription s = fixedStart(sceneNamed("sceneWho"), "谁_ss00100500ry", whoCodes, sprite, whoWait);
    s.hold = Hold::none;
    return s;
}();

}  // namespace

void sceneISubject06(World& world) { runSceneStep(world, iSubject06); }
void sceneGrandpaSubject05(World& world) { runSceneStep(world, grandpaSubject05); }
void sceneFatherSubject05(World& world) { runSceneStep(world, fatherSubject05); }
void sceneWho(World& world) { runSceneStep(world, who); }

}  // namespace quor::scenes
