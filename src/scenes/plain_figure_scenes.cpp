// The actor-1 scene of 她 and the actor-2 scene of person-name noun B: plain-figure poses
// with apples and the held object's mark, drawn only while no other scene has left a
// drawing to take over (figureShown 0); noun B also walks a fixed course and poses a
// stick figure at its end.
#include "drawing/glyphs.h"
#include "scenes/actor_actions.h"
#include "scenes/actor_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

using lexicon::ActionScripts;
using lexicon::ScriptCursors;

ScreenPoint shifted(ScreenPoint p, int dx) { return {p.x + dx, p.y}; }

// Xor drawing: a second call with the same point, scale and stem angle removes the apple.
void drawAppleAt(SceneContext& ctx, ScreenPoint at, float scale, float stem) {
    drawing::drawApple({ctx.dc, platform::RasterOp::xorPen, scale, at.x, at.y}, 0, stem);
}

void toggleWhenUnshown(World& world, SceneContext&) {
    if (turnOpen(world)) toggleFigureShown(world);
}

// The bar and dot beside the object another figure holds.
void markHeldObject(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    // Taken from the held place at the moment of the call, so the mark is not moved along if
    // heldObjectPos changes afterwards.
    const ScreenPoint at = shifted(world.scene.heldObjectPos, 100);
    drawing::drawBarDot({ctx.dc, platform::RasterOp::xorPen, 2, at.x, at.y});
    toggleFigureShown(world);
}

// 她: every figure at subjectPos.
ScreenPoint she(World& world) { return world.scene.subjectPos; }

// Drawn and at once erased; the pose is taken as drawn (poseDrawnFlag).
void sheFlash(World& world, SceneContext& ctx) {
    // A reference, so setting it in the first part also makes the second part's test fail: one
    // call flashes at most once. The toggle belongs to the second part, reached when the turn is
    // closed and the flag is not yet 1.
    int& drawn = world.scene.flags.poseDrawnFlag;
    if (turnOpen(world)) {
        drawPlain(ctx, plainPose, she(world));
        // The same pose at the same point under the xor pen wipes out the line before.
        drawPlain(ctx, plainPose, she(world));
        drawn = 1;
    }
    if (drawn != 1) {
        drawPlain(ctx, plainPose, she(world));
        drawPlain(ctx, plainPose, she(world));
        toggleFigureShown(world);
        drawn = 1;
    }
}

void sheHandsUp(World& world, SceneContext& ctx) {
    if (turnOpen(world)) {
        drawPlain(ctx, plainHandsUpPose, she(world));
        toggleFigureShown(world);
    }
    // Once the flag is 1, as sheFlash leaves it, this part is skipped and the pose is drawn only
    // by the open-turn part above.
    if (int& drawn = world.scene.flags.poseDrawnFlag; drawn != 1) {
        drawPlain(ctx, plainHandsUpPose, she(world));
        drawn = 1;
    }
}

// An unshown part: apple (if any), then the pose, then the toggle.
struct ApplePose {
    // When false, appleAt is ignored and may be left empty.
    bool apple;
    ScreenPoint appleAt;
    // Null means that no pose is drawn, as in sheAppleLow. Otherwise it points to a shared pose
    // constant that this struct does not own.
    const StickFigurePose* pose;
};
void sheApplePose(World& world, SceneContext& ctx, const ApplePose& a) {
    if (!turnOpen(world)) return;
    if (a.apple) drawAppleAt(ctx, a.appleAt, 2, 0);
    if (a.pose) drawPlain(ctx, *a.pose, she(world));
    toggleFigureShown(world);
}
// The apple goes to the published right hand, not to a fixed point, so rightHandPos has to be
// current before this code runs.
void sheAppleInHand(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    appleAt(ctx, world.scene.rightHandPos);
    drawPlain(ctx, plainHandsUpPose, she(world));
    toggleFigureShown(world);
}
void sheArmRaised(World& w, SceneContext& c) { sheApplePose(w, c, {false, {}, &plainArmRaisedPose}); }
// The apple's place is a fixed screen point while the pose follows subjectPos; moving the figure
// means changing these coordinates too. The same holds for the other apple poses here.
void sheAppleHigh(World& w, SceneContext& c) { sheApplePose(w, c, {true, {220, 338}, &plainArmRaisedWideMouthPose}); }
void sheArmLowered(World& w, SceneContext& c) { sheApplePose(w, c, {false, {}, &plainArmLoweredPose}); }
void sheAppleMiddle(World& w, SceneContext& c) { sheApplePose(w, c, {true, {280, 538}, &plainArmRaisedWideMouthPose}); }
void sheAppleLow(World& w, SceneContext& c) { sheApplePose(w, c, {true, {170, 638}, nullptr}); }

// Codes 0-2, 11-20 and 30.
constexpr CodeRow sheActor1Codes[] = {
    {0}, {1}, {2},
    {11, sheFlash},
    {12, sheHandsUp},
    {13, sheAppleInHand},
    {14, toggleWhenUnshown},
    {15, sheArmRaised},
    {16, sheAppleHigh},
    {17, sheArmLowered},
    {18, sheAppleMiddle},
    {19, toggleWhenUnshown},
    {20, sheAppleLow},
    {30, markHeldObject},
};

// Noun B: X, Y from actor2Pos; the stick figure stands where the fixed walk ends.
constexpr int fixedWalkLength = 740;
// Worked out afresh from actor2Pos on each call: x 1000 gives 260. The poses at the course end
// therefore meet their own earlier drawings only while actor2Pos stays unchanged between codes.
ScreenPoint walkEndB(World& world) { return shifted(world.scene.actor2Pos, -fixedWalkLength); }

// The length is not passed on, so fixedWalkLength has to agree with the distance that fixedWalk
// covers.
void walkFixedCourse(World& world, SceneContext& ctx) { fixedWalk(world, ctx, world.scene.actor2Pos); }

// The unshown part draws the previous code's pose first; the new pose is drawn anyway.
void poseAtCourseEnd(World& world, SceneContext& ctx, const StickFigurePose* before, const StickFigurePose& pose) {
    const ScreenPoint at = walkEndB(world);
    if (turnOpen(world)) {
        showFigure(world);
        // Drawing the previous pose again at the same point erases it. For example, code 2 leaves
        // arrivalPose and code 3 passes it as `before`, so only bowPose remains. The arrival has
        // nothing to erase and passes null.
        if (before) drawFigure(ctx, *before, at);
    }
    // Outside the turn check, so this also runs when the turn is closed; a repeat at the same
    // point would take the pose away again.
    drawFigure(ctx, pose, at);
}
void arriveAtCourseEnd(World& w, SceneContext& c) { poseAtCourseEnd(w, c, nullptr, arrivalPose); }
void bowAtCourseEnd(World& w, SceneContext& c) {
    poseAtCourseEnd(w, c, &arrivalPose, bowPose);
    // Published whether or not the turn is open, and from the same point as the pose, so that the
    // hand positions match the drawn figure.
    publishHands(w, handSet3, walkEndB(w));
}
void lowerArmAtCourseEnd(World& w, SceneContext& c) {
    poseAtCourseEnd(w, c, &bowPose, bowArmsDownPose);
    publishHands(w, handSet4, walkEndB(w));
}
// Unlike the two codes before it, this publishes the hands only while the turn is open.
void armBackBeside(World& w, SceneContext& c) {
    if (turnOpen(w)) {
        drawFigure(c, bowArmsDownPose, walkEndB(w));
        showFigure(w);
        publishHands(w, handSet5, walkEndB(w));
    }
    // A fixed point, which equals walkEndB only for actor2Pos (1000, 700), since 1000 - 740 = 260.
    // uprightAtCourseEnd erases this pose at walkEndB, so the two points have to coincide.
    drawFigure(c, armBackPose, {260, 700});
}
void uprightAtCourseEnd(World& w, SceneContext& c) { poseAtCourseEnd(w, c, &armBackPose, standingPose); }
void showWhenUnshown(World& w, SceneContext&) {
    if (turnOpen(w)) showFigure(w);
}
// Serves codes 9 and 10. Under the xor pen, each run with the turn open flips standingPose at the
// course end, the pose that uprightAtCourseEnd leaves there.
void standAtCourseEnd(World& w, SceneContext& c) {
    if (!turnOpen(w)) return;
    showFigure(w);
    drawFigure(c, standingPose, walkEndB(w));
}
void flashAt800(World& w, SceneContext& c) {
    if (!turnOpen(w)) return;
    // This change lasts: the codes that follow draw at x 800, or at 840 when beside, and walkEndB
    // would now give 60. Poses at the course end must therefore come earlier.
    w.scene.actor2Pos.x = 800;
    drawPlain(c, plainPose, w.scene.actor2Pos);
    drawPlain(c, plainPose, w.scene.actor2Pos);
    showFigure(w);
}
// Serves codes 12 and 13: if both run with the turn open and the position unchanged, the second
// erases what the first drew.
void handsUpAtOwn(World& w, SceneContext& c) {
    if (!turnOpen(w)) return;
    drawPlain(c, plainHandsUpPose, w.scene.actor2Pos);
    showFigure(w);
}
// Draws the poses in list order, each once, 40 to the right of actor2Pos, then toggles once for
// the whole list. A pose listed twice would cancel itself.
void plainBeside(World& w, SceneContext& c, std::initializer_list<const StickFigurePose*> poses) {
    if (!turnOpen(w)) return;
    for (const auto* pose : poses) drawPlain(c, *pose, shifted(w.scene.actor2Pos, 40));
    toggleFigureShown(w);
}
void raiseArmBeside(World& w, SceneContext& c) { plainBeside(w, c, {&plainHandsUpPose, &plainArmRaisedPose}); }
// Used for codes 16 and 18, so a second open-turn run at the same place removes the first drawing.
void wideMouthBeside(World& w, SceneContext& c) { plainBeside(w, c, {&plainArmRaisedWideMouthPose}); }
void lowerArmBeside(World& w, SceneContext& c) { plainBeside(w, c, {&plainArmLoweredPose}); }

// Codes 0-20 and 30.
constexpr CodeRow personBCodes[] = {
    {0},
    {1, walkFixedCourse, countBefore | clockBefore},
    {2, arriveAtCourseEnd, countAfter},
    {3, bowAtCourseEnd, countAlways},
    {4, lowerArmAtCourseEnd, countAfter},
    {5, armBackBeside, countAfter},
    {6, uprightAtCourseEnd, countAfter},
    {7, showWhenUnshown, labelsAlways},
    {8, showWhenUnshown},
    {9, standAtCourseEnd},
    {10, standAtCourseEnd},
    {11, flashAt800},
    {12, handsUpAtOwn},
    {13, handsUpAtOwn},
    {14, toggleWhenUnshown},
    {15, raiseArmBeside},
    {16, wideMouthBeside},
    {17, lowerArmBeside},
    {18, wideMouthBeside},
    {19, toggleWhenUnshown},
    {20, toggleWhenUnshown},
    {30, markHeldObject},
};

constexpr SceneDescription sheActor1{.scene = sceneNamed("sceneSheActor1"), .position = Spot::subjectPos, .syncOffset = 1,
                              .script = &ActionScripts::actor1Actions, .cursor = &ScriptCursors::actor1Cursor,
                              .codes = sheActor1Codes};
// Has its own script and cursor, separate from those of sheActor1, so script and cursor must be
// changed as a pair to stay on actor 2.
constexpr SceneDescription personBActor2{.scene = sceneNamed("scenePersonBActor2"), .position = Spot::actor2Pos,
                                  .syncOffset = 2, .script = &ActionScripts::actor2Actions,
                                  .cursor = &ScriptCursors::actor2Cursor, .codes = personBCodes};

}  // namespace

void sceneSheActor1(World& world) { runSceneStep(world, sheActor1); }
void scenePersonBActor2(World& world) { runSceneStep(world, personBActor2); }

}  // namespace quor::scenes
