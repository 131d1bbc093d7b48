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
    if (!std::isfinite(v) || v >= 2147483648.0f || v < -2147483648.0f) return std::nullopt;
    return static_cast<int>(v);
}

struct Frame {
    int x;
    std::optional<int> y;
};

Frame framePosition(const WalkState& w, const WalkPlan& plan, int c) {
    const int x = plan.start.x + plan.sense * (2 * plan.stride * c) * w.walkDirX;
    const float drop = (static_cast<float>(2 * plan.stride * c) * w.walkSlope) * static_cast<float>(w.walkDirY);
    return {x, toInt(static_cast<float>(plan.start.y) + static_cast<float>(plan.sense) * drop)};
}

void drawTwice(World& world, SceneContext& ctx, Mover mover, int x, int y, const StickFigurePose& pose) {
    for (int i = 0; i < 2; ++i) {
        if (mover == Mover::figure) drawFigure(ctx, pose, {x, y});
        else if (mover == Mover::sprite) drawSprite(ctx, pose, {x, y});
        else drawing::drawShortBarDot({ctx.dc, platform::RasterOp::xorPen, 0.2f, x, y});
        if (i == 0) paceFrame(world);
    }
}

}  // namespace

void walkFigure(World& world, SceneContext& ctx, const WalkPlan& plan) {
    WalkState& w = world.scene.walk;
    if (plan.dx == 0) {
        if (!plan.unslopedOneFrame) return;
        w.walkSlope = std::numeric_limits<float>::infinity();
        w.walkSpan = 0;
        w.walkDirY = direction(plan.start.y, plan.reference.y);
        w.walkDirX = direction(plan.start.x, plan.reference.x);
        w.walkFrames = 1;
        return;
    }
    const auto fdx = static_cast<float>(plan.dx), fdy = static_cast<float>(plan.dy);
    w.walkSlope = std::fabs(fdy / fdx);
    const float dist = std::sqrt(std::fabs(fdx * fdx) + std::fabs(fdy * fdy));
    const auto span = toInt(dist / (static_cast<float>(w.walkStep) * std::sqrt(1 + w.walkSlope)));
    w.walkSpan = span ? std::min(*span, maxWalkSpan) : -2147483647 - 1;
    w.walkDirY = direction(plan.start.y, plan.reference.y);
    w.walkDirX = direction(plan.start.x, plan.reference.x);

    const int n0 = w.walkSpan / 4, n1 = w.walkSpan / 2;
    int c = 0;
    for (int n = n0; n < n1; ++n) {
        const Frame f = framePosition(w, plan, ++c);
        if (f.y) drawTwice(world, ctx, plan.mover, f.x, *f.y, walkPose(n, true));
    }
    for (int n = n1; n >= n0; --n) {
        const Frame f = framePosition(w, plan, ++c);
        if (f.y) drawTwice(world, ctx, plan.mover, f.x, *f.y, walkPose(n, false));
        w.walkFrames = c;
    }
    if (plan.rest)
        if (const Frame f = framePosition(w, plan, w.walkFrames); f.y) drawFigure(ctx, walkRestPose, {f.x, *f.y});
}

void walkAsUsed(World& world, SceneContext& ctx, const WalkUse& use, int stride) {
    WalkState& w = world.scene.walk;
    const ScreenPoint s = spot(world, use.start), t = spot(world, use.target);
    const ScreenPoint decider = use.decider == Spot::origin ? t : spot(world, use.decider);
    WalkPlan plan{s, t, t.x - s.x + use.reach * w.walkStep, t.y - s.y - use.rise * w.walkStep, use.sense, stride,
                  use.mover, use.rest == RestPose::always, use.unslopedOneFrame};
    if (use.fallback != Fallback::none && decider == ScreenPoint{}) {
        w.walkFallbackTarget = walkFallbackPoint;
        const ScreenPoint f = walkFallbackPoint;
        plan.reference = f;
        plan.sense = use.fallbackSense;
        plan.rest = use.rest != RestPose::none;
        switch (use.fallback) {
        case Fallback::formA: plan.dx = f.x - s.x + 2 * w.walkStep, plan.dy = f.y - s.y - w.walkStep; break;
        case Fallback::formB: plan.dx = f.x - s.x + 4 * w.walkStep, plan.dy = f.y - s.y - w.walkStep; break;
        default: plan.dx = (1200 - f.x) + s.x - 2 * w.walkStep, plan.dy = (800 - f.y) + s.y + w.walkStep; break;
        }
    }
    walkFigure(world, ctx, plan);
}

ScreenPoint walkEnd(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride) {
    return {start.x + 2 * stride * walk.walkFrames * walk.walkDirX, target.y};
}

std::optional<ScreenPoint> lastWalkFrame(const WalkState& walk, ScreenPoint start, int stride) {
    const Frame f = framePosition(walk, WalkPlan{.start = start, .reference = {}, .stride = stride}, walk.walkFrames);
    if (!f.y) return std::nullopt;
    return ScreenPoint{f.x, *f.y};
}

void fixedWalk(World& world, SceneContext& ctx, ScreenPoint start, Mover mover) {
    int c = 0;
    const auto frame = [&](int n, bool outbound) {
        ++c;
        drawTwice(world, ctx, mover, start.x - 20 * c, start.y, walkPose(n, outbound));
    };
    for (int n = 8; n <= 25; ++n) frame(n, true);
    for (int n = 26; n >= 8; --n) frame(n, false);
}

}  // namespace quor::scenes
