/*
 * Turns a start and a target into a run of frames, each drawn twice so that it erases itself.
 * walkFigure derives slope, span and directions from a WalkPlan, writes them through a WalkRecord
 * into the state the plan's log selects, then steps framePosition along the line. walkAsUsed
 * builds such a plan from a table entry, while walkEnd and lastWalkFrame work out a position
 * afterwards from the state left behind, so they must run before another walk overwrites it.
 * steppedWalk and fixedWalk move level to the left and leave that state alone.
 */
#include "scenes/walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "drawing/glyphs.h"
#include "scenes/poses.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

int direction(int from, int to) { return to < from ? -1 : (to > from ? 1 : 0); }

// A float truncated toward zero, or nullopt when it is not finite or beyond the int range.
std::optional<int> toInt(float v) {
    // The upper bound is 2^31, which a float holds exactly, unlike the largest int; -2^31 itself
    // still fits. Casting a value outside the range would be undefined behaviour.
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return std::nullopt;
    return static_cast<int>(v);
}

struct Frame {
    int x;
    std::optional<int> y;
};

// The slope, span and directions of one walk, wherever its log keeps them.
struct WalkRecord {
    // References, so setting a field writes straight into the state the record was made from.
    float& slope;
    int& span;
    int& dirX;
    int& dirY;
};

WalkRecord recordOf(World& world, WalkLog log) {
    WalkState& w = world.scene.walk;
    ObjectSceneState& o = world.scene.objects;
    switch (log) {
    case WalkLog::objectWalk: return {o.objectWalkSlope, o.objectWalkSpan, o.objectWalkDirX, o.objectWalkDirY};
    case WalkLog::replay: return {o.objectWalkSlope, w.walkSpan, o.objectWalkDirX, o.objectWalkDirY};
    case WalkLog::figureWalk: break;
    }
    return {w.walkSlope, w.walkSpan, w.walkDirX, w.walkDirY};
}

Frame framePosition(const WalkRecord& r, const WalkPlan& plan, int c) {
    const int x = plan.start.x + plan.sense * (2 * plan.stride * c) * r.dirX;
    const float drop = (static_cast<float>(2 * plan.stride * c) * r.slope) * static_cast<float>(r.dirY);
    return {x, toInt(static_cast<float>(plan.start.y) + static_cast<float>(plan.sense) * drop)};
}

// The mark and the held fruit ignore the pose. The fruit also publishes its place as leftHandPos
// at each drawing.
void drawMover(World& world, SceneContext& ctx, const WalkPlan& plan, ScreenPoint at, const StickFigurePose& pose) {
    switch (plan.mover) {
    case Mover::figure: drawFigure(ctx, pose, at); break;
    case Mover::plainFigure: drawPlain(ctx, pose, at); break;
    case Mover::sprite: drawSprite(ctx, pose, at); break;
    case Mover::mark: drawing::drawShortBarDot({ctx.dc, platform::RasterOp::xorPen, 0.2f, at.x, at.y}); break;
    case Mover::heldFruit:
        world.followUp.leftHandPos = at;
        drawing::drawFruit(plan.fruit, {ctx.dc, platform::RasterOp::xorPen, 6, at.x, at.y}, 0, drawing::quarterTurn);
        break;
    }
}

void drawTwice(World& world, SceneContext& ctx, const WalkPlan& plan, ScreenPoint at, const StickFigurePose& pose) {
    drawMover(world, ctx, plan, at, pose);
    paceFrame(world);
    drawMover(world, ctx, plan, at, pose);
}

}  // namespace

WalkPlan walkTowards(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride, Mover mover, WalkLog log) {
    // The reference stays the bare target while dx and dy carry the offsets. From (300, 700) to
    // (700, 700) with walkStep 20, dx is 480 and dy -20, yet dirY becomes 0 and the walk stays
    // level.
    WalkPlan plan{start, target, target.x - start.x + 4 * walk.walkStep, target.y - start.y - walk.walkStep};
    plan.stride = stride, plan.mover = mover, plan.log = log;
    return plan;
}

int walkFigure(World& world, SceneContext& ctx, const WalkPlan& plan) {
    WalkState& w = world.scene.walk;
    const WalkRecord r = recordOf(world, plan.log);
    const auto fdx = static_cast<float>(plan.dx), fdy = static_cast<float>(plan.dy);
    r.slope = std::fabs(fdy / fdx);
    const float dist = std::sqrt(std::fabs(fdx * fdx) + std::fabs(fdy * fdy));
    const auto span = toInt(dist / (static_cast<float>(w.walkStep) * std::sqrt(1 + r.slope)));
    // The smallest int stands for a span that can't be computed, as when dx and dy are both 0 and
    // the slope is not a number. Its quarter is greater than its half, so neither loop below runs.
    r.span = span ? std::min(*span, maxWalkSpan) : -2147483647 - 1;
    r.dirY = direction(plan.start.y, plan.reference.y);
    r.dirX = direction(plan.start.x, plan.reference.x);

    // A span of 24 gives n0 6 and n1 12: 6 outbound and 7 return frames, 13 in all. Only the pose
    // index n turns back; c keeps rising, so the figure moves on in the same direction.
    const int n0 = r.span / 4, n1 = r.span / 2;
    int c = 0;
    for (int n = n0; n < n1; ++n) {
        const Frame f = framePosition(r, plan, ++c);
        if (f.y) drawTwice(world, ctx, plan, {f.x, *f.y}, walkPose(n, true));
    }
    for (int n = n1; n >= n0; --n) {
        const Frame f = framePosition(r, plan, ++c);
        if (f.y) drawTwice(world, ctx, plan, {f.x, *f.y}, walkPose(n, false));
        if (plan.countsFrames) w.walkFrames = c;
    }
    // Drawn once, so it stays. Its place comes from walkFrames, which still holds an earlier count
    // if this walk did not write it.
    if (plan.rest)
        if (const Frame f = framePosition(r, plan, w.walkFrames); f.y) drawFigure(ctx, walkRestPose, {f.x, *f.y});
    return c;
}

void walkAsUsed(World& world, SceneContext& ctx, const WalkUse& use, int stride) {
    WalkState& w = world.scene.walk;
    const ScreenPoint s = spot(world, use.start), t = spot(world, use.target);
    // Spot::origin as decider means that the target itself decides whether the fallback applies.
    const ScreenPoint decider = use.decider == Spot::origin ? t : spot(world, use.decider);
    WalkPlan plan{s, t, t.x - s.x + use.reach * w.walkStep, t.y - s.y - use.rise * w.walkStep, use.sense, stride,
                  use.mover, use.rest == RestPose::always};
    if (use.fallback != Fallback::none && decider == ScreenPoint{}) {
        w.walkFallbackTarget = walkFallbackPoint;
        const ScreenPoint f = walkFallbackPoint;
        plan.reference = f;
        plan.sense = use.fallbackSense;
        plan.rest = use.rest != RestPose::none;
        switch (use.fallback) {
        case Fallback::formA: plan.dx = f.x - s.x + 2 * w.walkStep, plan.dy = f.y - s.y - w.walkStep; break;
        case Fallback::formB: plan.dx = f.x - s.x + 4 * w.walkStep, plan.dy = f.y - s.y - w.walkStep; break;
        // With s at (300, 700) and walkStep 20, dx is 600 + 300 - 40 = 860 and dy 100 + 700 + 20 =
        // 820. Only their sizes count, since the directions come from plan.reference.
        default: plan.dx = (1200 - f.x) + s.x - 2 * w.walkStep, plan.dy = (800 - f.y) + s.y + w.walkStep; break;
        }
    }
    walkFigure(world, ctx, plan);
}

ScreenPoint walkEnd(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride) {
    return {start.x + 2 * stride * walk.walkFrames * walk.walkDirX, target.y};
}

std::optional<ScreenPoint> lastWalkFrame(const WalkState& walk, ScreenPoint start, int stride) {
    // A copy, because WalkRecord needs writable references and the caller's state is const.
    WalkState w = walk;
    const WalkRecord r{w.walkSlope, w.walkSpan, w.walkDirX, w.walkDirY};
    const Frame f = framePosition(r, WalkPlan{.start = start, .reference = {}, .stride = stride}, w.walkFrames);
    if (!f.y) return std::nullopt;
    return ScreenPoint{f.x, *f.y};
}

std::optional<int> steppedWalk(World& world, SceneContext& ctx, const SteppedWalk& walk) {
    // Caps the run: first 8 allows last up to 507, which gives 499 outbound and 500 return frames.
    const int last = std::min(walk.last, walk.first + maxSteppedFrames / 2);
    int c = 0;
    bool returned = false;
    const auto accompany = [&] {
        if (walk.companion) walk.companion(world, ctx);
    };
    const auto frame = [&](int n, bool outbound) {
        ++c;
        const ScreenPoint at{walk.start.x - walk.step * c, walk.start.y};
        const StickFigurePose pose = walk.pose(n, outbound);
        if (!outbound) busyWait(world, walk.returnFramePause);
        walk.draw(world, ctx, pose, at);
        if (outbound) accompany();
        busyWait(world, walk.framePause);
        if (outbound) busyWait(world, walk.outboundPause);
        paceFrame(world);
        walk.draw(world, ctx, pose, at);
        accompany();
        if (outbound) busyWait(world, walk.outboundPause);
    };
    for (int n = walk.first; n < last; ++n) frame(n, true);
    // Starts at last, which the outbound loop leaves out. If last is below first, neither loop
    // runs and the result is empty.
    for (int n = last; n >= walk.first; --n) frame(n, false), returned = true;
    return returned ? std::optional<int>(c) : std::nullopt;
}

void drawStick(World&, SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at) { drawFigure(ctx, pose, at); }
void drawSpriteFrame(World&, SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at) { drawSprite(ctx, pose, at); }

void fixedWalk(World& world, SceneContext& ctx, ScreenPoint start, int top, Action companion, FigureDrawer draw) {
    steppedWalk(world, ctx, {start, 8, std::min(top, 26), 20, walkPose, draw, companion, ctx.desc.framePause,
                             ctx.desc.returnFramePause, ctx.desc.outboundPause});
}

}  // namespace quor::scenes
