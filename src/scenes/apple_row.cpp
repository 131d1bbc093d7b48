/*
 * Draws the apple for scenes that count it, carry it, hand it on or eat it. The carrying frames
 * and the bites run only in an open turn. Hand positions are shared state: swingHandsAt and
 * carryPath write them, and the apples are then drawn at those points. An apple drawn twice at one
 * point vanishes again, so the number of draws decides what stays. carryPath also leaves its span
 * in walkSpan, where handOverCarry finds it.
 */
#include "scenes/apple_row.h"

#include <algorithm>
#include <cmath>

#include "drawing/strokes.h"
#include "scenes/hands.h"

namespace quor::scenes {
namespace {

// The two hands live in different parts of the world. Both helpers return references, so carryPath
// can write through them.
ScreenPoint& leftHand(World& world) { return world.followUp.leftHandPos; }
ScreenPoint& rightHand(World& world) { return world.scene.rightHandPos; }

// Where a direction is level it turns 0, except at 0 itself, where it stays.
void direction(int& dir, int from, int to) {
    // From 5 to 5 gives 0, but from 0 to 0 keeps the last direction.
    if (to < from) dir = -1;
    else if (to > from) dir = 1;
    else if (to != 0) dir = 0;
}

}  // namespace

void appleRow(World& world, SceneContext& ctx, ScreenPoint origin, int spacing) {
    // The cap bounds the row for a large numeral; zero or less draws no apple.
    const int count = std::min(world.senses.numeralValue, maxObjectFrames);
    for (int i = 0; i < count; ++i) appleAt(ctx, {origin.x + i * spacing, origin.y});
}

void handOnAside(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    drawHeld(world, ctx, Prop::apple);
    holdHands(world);
    appleAt(ctx, {160, 680});
    showFigure(world);
}

void swingHandsAt(World& world, int i, ScreenPoint hip) {
    // Only side 1 swings with the frame, 0.8 at frame 8; side 2 keeps fixed angles.
    publishHands(world, {side1(0.1 * i, 1.57, 0.11), side2(2.43, 2.0, 2.0, 2.0)}, hip);
}

void carryWalk(World& world, SceneContext& ctx, const CarryPauses& pauses) {
    SceneState& s = world.scene;
    drawHeld(world, ctx, Prop::apple);
    if (turnOpen(world)) {
        const int first = s.carry.carryStart;
        // The lower bound makes a short span run no frames: with first 8, last becomes 7 and both
        // loops are skipped. A span of 12, if under the cap, gives 4 frames forward and 5 back.
        const int last = std::clamp(s.carry.carrySpan, first - 1, first + maxObjectFrames / 2);
        int c = 0;
        const auto frame = [&](int i, bool forward) {
            ++c;
            if (forward) busyWait(world, applePause);
            // c counts on through both loops, so the figure keeps moving right while the arm
            // swings back. At a stride of 10, frame 9 stands 180 to the right of the subject.
            swingHandsAt(world, i, {s.subjectPos.x + 2 * s.carry.carryStride * c, s.subjectPos.y});
            appleAt(ctx, leftHand(world));
            busyWait(world, applePause);
            appleAt(ctx, rightHand(world));
            const int after = forward ? pauses.afterForwardRight : pauses.afterReturnRight ? 1 : 0;
            for (int p = 0; p < after; ++p) busyWait(world, applePause);
            showFigure(world);
        };
        for (int i = first; i < last; ++i) frame(i, true);
        for (int i = last; i >= first; --i) frame(i, false);
        if (pauses.afterLastFrame) busyWait(world, applePause);
        appleAt(ctx, leftHand(world));
        appleAt(ctx, rightHand(world));
        showFigure(world);
    }
    // Drawn whatever the turn. After a run of frames this is the third draw at the last hands, so
    // the apples stay.
    appleAt(ctx, rightHand(world));
    appleAt(ctx, leftHand(world));
}

void eatingCode(World& world, SceneContext& ctx, int code, const EatingStyle& style) {
    // A member that also eats on the figure's turn opens the fruit's turn for it; either
    // way the turn ends taken.
    const bool onFiguresTurn = style.eitherTurn && turnOpen(world);
    // Must come before biteOpen, which would otherwise find the fruit's turn already done.
    if (onFiguresTurn) world.scene.objects.objectTurnDone = 0;
    if (!biteOpen(world)) return;
    if (code == 15) biteFromLeftHand(world, ctx, Prop::apple, style.pauseAfterTables ? applePause : 0, {Prop::apple});
    if (code == 16) flashBiteAcrossHands(world, ctx, Prop::apple, applePause, style.pauseAfterErase ? applePause : 0);
    if (code == 17 && style.pauseIn17) busyWait(world, applePause);
    // A code other than 15, 16 or 17 draws nothing but still uses up the turn.
    takeBiteTurn(world);
    if (style.eitherTurn) showFigure(world);
}

// The object walk of the walk engine, but a level direction at 0 keeps its last value and
// the span is the one every walk shares.
void carryPath(World& world, SceneContext& ctx) {
    SceneState& s = world.scene;
    ObjectSceneState& o = s.objects;
    const ScreenPoint f = s.subjectWalkEnd, e = s.nature.objectDrawPos;
    const int ws = s.walk.walkStep, wd = s.walk.walkStride;
    // The path is measured with an offset of 4 steps across and 1 step up, while the frames start
    // at the walk end itself.
    const float dx = static_cast<float>(e.x - f.x + 4 * ws), dy = static_cast<float>(e.y - f.y - ws);
    o.objectWalkSlope = std::fabs(dy / dx);
    const float quotient = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy)) /
                           (static_cast<float>(ws) * std::sqrt(1 + o.objectWalkSlope));
    // With a step of 10, dx 400 and dy 0, the slope is 0 and the span 400 / 10 = 40.
    const auto span = drawing::truncated(quotient);
    direction(o.objectWalkDirY, f.y, e.y);
    direction(o.objectWalkDirX, f.x, e.x);
    if (!span) return;  // no finite span (no walk step yet): no frames
    // The figures' hand-over carry reads this span as the carry's end frame.
    s.walk.walkSpan = *span;
    // Only the local count is capped; walkSpan keeps the full span.
    const int n = std::min(s.walk.walkSpan, 2 * maxObjectFrames);
    int c = 0;
    const auto frame = [&] {
        ++c;
        const auto y = drawing::truncated(static_cast<float>(f.y) + static_cast<float>(2 * wd * c) * o.objectWalkSlope *
                                                                        static_cast<float>(o.objectWalkDirY));
        // A dx of 0 with a dy gives an infinite slope and no finite y, so the frame draws nothing.
        if (!y) return;
        leftHand(world) = {f.x + 2 * wd * c * o.objectWalkDirX, *y};
        appleAt(ctx, leftHand(world));
        appleAt(ctx, leftHand(world));
    };
    // For n = 40 this runs frames 10 to 19 and the next loop 20 down to 10, 21 in all. Because c
    // never turns back, the apple moves on along the path in both.
    for (int i = n / 4; i < n / 2; ++i) frame();
    for (int i = n / 2; i >= n / 4; --i) frame();
}

}  // namespace quor::scenes
