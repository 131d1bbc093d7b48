/*
 * Plays an actor's walk in from subjectWalkEnd and then a bend at takePoint, split into steps that
 * depend on their order: each later step first redraws the pose the step before left, then draws
 * its own, and the hand steps publish the hands that go with it.
 */
#include "scenes/walk_in_take.h"

#include "world/world.h"

namespace quor::scenes {

void walkInFromRight(World& world, SceneContext& ctx) {
    // desc.cast is tested first, so ctx.cast() is called only when the scene has one.
    const bool sprite = ctx.desc.cast && ctx.cast().spritePoses;
    fixedWalk(world, ctx, world.scene.subjectWalkEnd, 26, nullptr, sprite ? drawSpriteFrame : drawStick);
}

void takeBend(World&, SceneContext& ctx) { drawCastPose(ctx, arrivalPose, takePoint); }

void takeFirstHand(World& world, SceneContext& ctx) {
    drawCastPose(ctx, arrivalPose, takePoint);
    drawCastPose(ctx, bowPose, takePoint);
    publishHands(world, leftOnly(handSet3), takePoint);
}

void takeSecondHand(World& world, SceneContext& ctx) {
    drawCastPose(ctx, bowPose, takePoint);
    drawCastPose(ctx, bowArmsDownPose, takePoint);
    publishHands(world, rightOnly(handSet4), takePoint);
}

void takeStraighten(World& world, SceneContext& ctx) {
    drawCastPose(ctx, bowArmsDownPose, takePoint);
    publishHands(world, handSet5, takePoint);
    drawCastPose(ctx, armBackPose, takePoint);
}

void takeArmsDown(World&, SceneContext& ctx) {
    drawCastPose(ctx, armBackPose, takePoint);
    drawCastPose(ctx, standingPose, takePoint);
}

}  // namespace quor::scenes
