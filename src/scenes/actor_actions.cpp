/*
 * Walks and poses one actor through its action codes, working on the positions that its cast names
 * in the world. The walks leave their frame numbers in world.scene.walk, and placeWalkEnd turns
 * these into W, so a walk has to come before the poses at W. Drawing a pose a second time at the
 * same point erases it, and figureShown tells the next code whether there is a pose to erase. The
 * object scenes then pick up the hand positions and the carry range left here.
 */
#include "scenes/actor_actions.h"

#include "world/world.h"

namespace quor::scenes {

int strideOf(World& world, const SceneContext& ctx) {
    // An ownStride of 0 means the cast has none, and the shared walkStride applies.
    return ctx.cast().ownStride ? ctx.cast().ownStride : world.scene.walk.walkStride;
}

ScreenPoint ownOf(World& world, const SceneContext& ctx) { return spot(world, ctx.cast().own); }

ScreenPoint walkEndOf(World& world, const SceneContext& ctx) { return spot(world, ctx.cast().walkEnd); }

ScreenPoint placeWalkEnd(World& world, SceneContext& ctx) {
    const Cast& c = ctx.cast();
    const ScreenPoint w = walkEnd(world.scene.walk, spot(world, c.own), spot(world, c.target), strideOf(world, ctx));
    setSpot(world, c.walkEnd, w);
    return w;
}

const TakeHands& takeHandsOf(const SceneContext& ctx) {
    return ctx.cast().hands ? *ctx.cast().hands : usualTakeHands;
}

void drawCastPose(SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at) {
    // The cast is tested first, so a scene without one gets the stick figure and spritePoses is
    // not read for it.
    if (ctx.desc.cast && ctx.cast().spritePoses) drawSprite(ctx, pose, at);
    else drawFigure(ctx, pose, at);
}


void handOverCarry(World& world, const SceneContext& ctx) {
    // carryWalk takes the 8 as its first frame and walkSpan as the frame where it turns back.
    world.scene.carry = {8, world.scene.walk.walkSpan, strideOf(world, ctx)};
}

void toggleFigureShown(World& world) {
    DrawingFlags& f = world.scene.flags;
    // Any other mode leaves the flag as it was.
    if (f.figureToggleMode == 0) f.figureShown = 1;
    else if (f.figureToggleMode == 1) f.figureShown = 0;
}

void walkToObject(World& world, SceneContext& ctx) {
    takeFigureShown(world);
    walkAsUsed(world, ctx, ctx.cast().walk, strideOf(world, ctx));
}

void walkToLastFrame(World& world, SceneContext& ctx) {
    const int stride = strideOf(world, ctx);
    walkAsUsed(world, ctx, ctx.cast().walk, stride);
    // A walk without a last frame yields nothing here, and W keeps its old place.
    if (const auto last = lastWalkFrame(world.scene.walk, ownOf(world, ctx), stride))
        setSpot(world, ctx.cast().walkEnd, *last);
}

void walkAway(World& world, SceneContext& ctx) { walkAsUsed(world, ctx, ctx.cast().walkAway, strideOf(world, ctx)); }

void clearFigureShown(World& world, SceneContext&) { takeFigureShown(world); }

void arriveAtWalkEnd(World& world, SceneContext& ctx) {
    takeFigureShown(world);
    drawCastPose(ctx, arrivalPose, placeWalkEnd(world, ctx));
}

namespace {

// Where the erasing draw goes, once figureShown has been taken.
ScreenPoint erasePoint(World& world, SceneContext& ctx) {
    // placeWalkEnd also stores W, so a pose shown later in the same code lands at the new place.
    return ctx.cast().replacesWalkEnd ? placeWalkEnd(world, ctx) : walkEndOf(world, ctx);
}

}  // namespace

void stepAtWalkEnd(World& world, SceneContext& ctx, const WalkEndStep& step) {
    if (takeFigureShown(world)) {
        const ScreenPoint w = erasePoint(world, ctx);
        drawCastPose(ctx, *step.erase, w);
        if (!step.handsAlways) publishHands(world, step.hands, w);
    }
    // Read after the erase, which may have moved W. Without an erase this is the W that an earlier
    // code stored.
    const ScreenPoint w = walkEndOf(world, ctx);
    if (step.show) drawCastPose(ctx, *step.show, w);
    if (step.handsAlways) publishHands(world, step.hands, w);
}

void bowAtWalkEnd(World& world, SceneContext& ctx) { stepAtWalkEnd(world, ctx, {&arrivalPose, &bowPose, takeHandsOf(ctx).bow, true}); }
void lowerArmAtWalkEnd(World& world, SceneContext& ctx) {
    stepAtWalkEnd(world, ctx, {&bowPose, &bowArmsDownPose, takeHandsOf(ctx).lower, true});
}
void armBackAtWalkEnd(World& world, SceneContext& ctx) {
    stepAtWalkEnd(world, ctx, {&bowArmsDownPose, &armBackPose, takeHandsOf(ctx).armBack, false});
}
void letGoAtWalkEnd(World& world, SceneContext& ctx) { stepAtWalkEnd(world, ctx, {&armBackPose, nullptr, takeHandsOf(ctx).letGo, false}); }

void flashUprightAtWalkEnd(World& world, SceneContext& ctx) {
    if (!takeFigureShown(world)) return;
    const ScreenPoint w = erasePoint(world, ctx);
    // Two draws at one point cancel out, so the figure only flashes. The point is worked out once
    // to keep both draws on the same spot.
    drawCastPose(ctx, standingPose, w);
    drawCastPose(ctx, standingPose, w);
}

void uprightAtWalkEnd(World& world, SceneContext& ctx) {
    if (takeFigureShown(world)) drawCastPose(ctx, standingPose, erasePoint(world, ctx));
}

void showUprightAtWalkEnd(World& world, SceneContext& ctx) { drawCastPose(ctx, standingPose, walkEndOf(world, ctx)); }

void bowAtOwn(World& world, SceneContext& ctx) {
    const ScreenPoint o = ownOf(world, ctx);
    // Neither draw looks at figureShown: this one erases an arrival pose that stands at O, and
    // would leave one there otherwise.
    drawCastPose(ctx, arrivalPose, o);
    drawCastPose(ctx, bowPose, o);
    publishHands(world, takeHandsOf(ctx).bow, o);
}

void reachAtOwn(World& world, SceneContext& ctx) {
    const ScreenPoint o = ownOf(world, ctx);
    drawCastPose(ctx, bowPose, o);
    publishHands(world, takeHandsOf(ctx).lower, o);
}

void poseSequenceAtOwn(World& world, SceneContext& ctx) {
    const ScreenPoint o = ownOf(world, ctx);
    // The doubled poses cancel out and only flash. What lasts is the single armBackPose, which
    // erases that pose if it was standing at O.
    for (const auto* pose : {&armBackPose, &bowArmsDownPose, &bowArmsDownPose, &standingPose, &standingPose})
        drawCastPose(ctx, *pose, o);
}

void walkOnWhenShown(World& world, SceneContext& ctx) {
    if (world.scene.flags.figureShown != 1) return;
    // Handed over before walkOn runs, so the carry gets the span of the walk before it.
    handOverCarry(world, ctx);
    world.scene.flags.figureShown = 0;
    walkAsUsed(world, ctx, ctx.cast().walkOn, strideOf(world, ctx));
}

void uprightAndHandOnWalkEnd(World& world, SceneContext& ctx) {
    // Only tested here, not taken: uprightAtWalkEnd takes the flag itself and would draw nothing
    // if it were already cleared.
    if (world.scene.flags.figureShown != 1) return;
    uprightAtWalkEnd(world, ctx);
    // Copied after the pose, because a cast that replaces its walk end has only now placed W.
    world.scene.actor2WalkEnd = walkEndOf(world, ctx);
}

void uprightAndHandOverCarry(World& world, SceneContext& ctx) {
    if (!takeFigureShown(world)) return;
    // A stick figure even for a cast with spritePoses, since this does not go through
    // drawCastPose.
    drawFigure(ctx, standingPose, walkEndOf(world, ctx));
    handOverCarry(world, ctx);
}

void carryOn(World& world, SceneContext& ctx) {
    if (!takeFigureShown(world)) return;
    handOverCarry(world, ctx);
    const Cast& c = ctx.cast();
    const int stride = strideOf(world, ctx);
    walkAsUsed(world, ctx, c.walkOn, stride);
    const ScreenPoint u = spot(world, c.second);
    // O becomes the end of the walk from W towards U, so W must still be the start of that walk
    // here.
    setSpot(world, c.own, walkEnd(world.scene.walk, walkEndOf(world, ctx), u, stride));
    // Four strides to the left of U: with U at (400, 700) and a stride of 10 the hands hang from
    // (360, 700).
    publishHands(world, handSet13, {u.x - 4 * stride, u.y});
    // Both hold points take the right hand just published, so this has to follow publishHands.
    world.scene.objectHoldPoints = {world.scene.rightHandPos, world.scene.rightHandPos};
}

bool anyShown(const DrawingFlags& f) { return f.poseDrawnFlag2 == 1 || f.poseDrawnFlag == 1 || f.figureShown == 1; }

void clearShownFlags(World& world, SceneContext&) {
    DrawingFlags& f = world.scene.flags;
    if (anyShown(f)) f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
}

void flyMark(World& world, SceneContext& ctx) {
    walkAsUsed(world, ctx, ctx.cast().markFlight, strideOf(world, ctx));
    DrawingFlags& f = world.scene.flags;
    // Tested after the flight, so the mark flies even when no figure is shown.
    if (!anyShown(f)) return;
    reachBackAt(world, ctx, ownOf(world, ctx));
}

void reachBackAt(World& world, SceneContext& ctx, ScreenPoint at) {
    DrawingFlags& f = world.scene.flags;
    f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    drawFigure(ctx, heldFigurePose, at);
    // An odd number of draws: the first two cancel out as a flash and the third leaves the pose
    // standing.
    for (int i = 0; i < 3; ++i) drawFigure(ctx, halfReachPose, at);
}

}  // namespace quor::scenes
