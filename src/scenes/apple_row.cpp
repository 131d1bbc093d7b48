#include "scenes/apple_row.h"

#include <algorithm>
#include <cmath>

#include "drawing/strokes.h"

namespace quor::scenes {
namespace {

ScreenPoint& leftHand(World& world) { return world.followUp.leftHandPos; }
ScreenPoint& rightHand(World& world) { return world.scene.rightHandPos; }
ScreenPoint& leftHeld(World& world) { return world.scene.heldObjectPos; }
ScreenPoint& rightHeld(World& world) { return world.scene.objects.rightHeldPos; }

int truncatedOrZero(double v) { return drawing::truncated(v).value_or(0); }

// Where a direction is level it turns 0, except at 0 itself, where it stays.
void direction(int& dir, int from, int to) {
    if (to < from) dir = -1;
    else if (to > from) dir = 1;
    else if (to != 0) dir = 0;
}

}  // namespace

void appleRow(World& world, SceneContext& ctx, ScreenPoint origin, int spacing) {
    for (int i = 0; i < world.senses.numeralValue; ++i) apple(ctx, {origin.x + i * spacing, origin.y});
}

void eraseHeld(World& world, SceneContext& ctx) {
    apple(ctx, leftHeld(world));
    apple(ctx, rightHeld(world));
}

void applesToHands(World& world, SceneContext& ctx) {
    apple(ctx, leftHand(world));
    leftHeld(world) = leftHand(world);
    apple(ctx, rightHand(world));
    rightHeld(world) = rightHand(world);
}

void heldToHands(World& world) {
    leftHeld(world) = leftHand(world);
    rightHeld(world) = rightHand(world);
}

void followHands(World& world, SceneContext& ctx) {
    int& shown = world.scene.flags.figureShown;
    if (shown != 0) return;
    eraseHeld(world, ctx);
    applesToHands(world, ctx);
    shown = 1;
}

void letGoThenFollow(World& world, SceneContext& ctx) {
    eraseHeld(world, ctx);
    int& shown = world.scene.flags.figureShown;
    if (shown != 0) return;
    applesToHands(world, ctx);
    shown = 1;
}

void handOnAside(World& world, SceneContext& ctx) {
    int& shown = world.scene.flags.figureShown;
    if (shown != 0) return;
    eraseHeld(world, ctx);
    heldToHands(world);
    apple(ctx, {160, 680});
    shown = 1;
}

// The terms in the order the limb chain adds them: trunk, upper arm, forearm, hand, then
// the apple's offset from its stem.
ScreenPoint leftCarryPoint(int h, int subjectY, double a) {
    const double x = h + 100 * std::cos(-1.57) + 40 * std::cos(a) + 40 * std::cos(1.57) + 20 * std::cos(1.57 + 0.11) -
                     (8 + 10 * std::cos(-1.57));
    const double y = subjectY + 100 * std::sin(-1.57) + 40 * std::sin(a) + 40 * std::sin(1.57) +
                     20 * std::sin(1.57 + 0.11) + (-10 * std::sin(-1.57) + 18);
    return {truncatedOrZero(x), truncatedOrZero(y)};
}

ScreenPoint rightCarryPoint(int h, int subjectY) {
    const double x = h + 100 * std::cos(-1.57) - 40 * std::cos(-2.43) - 40 * std::cos(-2) - 20 * std::cos(1.57 - 2) -
                     (8 + 10 * std::cos(-1.57));
    const double y = subjectY + 100 * std::sin(-1.57) - 40 * std::sin(-2.43) - 40 * std::sin(-2) -
                     20 * std::sin(1.57 - 2) + (-10 * std::sin(-1.57) + 18) + 6;
    return {truncatedOrZero(x), truncatedOrZero(y)};
}

void carryWalk(World& world, SceneContext& ctx, const CarryPauses& pauses) {
    SceneState& s = world.scene;
    eraseHeld(world, ctx);
    if (s.flags.figureShown == 0) {
        const int first = s.carry.carryStart;
        const int last = std::min(s.carry.carrySpan, first + maxCarryFrames);
        int c = 0;
        const auto frame = [&](int i, bool forward) {
            ++c;
            if (forward) pause(world, applePause);
            const int h = s.subjectPos.x + 2 * s.carry.carryStride * c;
            leftHand(world) = leftCarryPoint(h, s.subjectPos.y, 0.1 * i);
            apple(ctx, leftHand(world));
            pause(world, applePause);
            rightHand(world) = rightCarryPoint(h, s.subjectPos.y);
            apple(ctx, rightHand(world));
            const int after = forward ? pauses.afterForwardRight : pauses.afterReturnRight ? 1 : 0;
            for (int p = 0; p < after; ++p) pause(world, applePause);
            if (s.flags.figureShown == 0) s.flags.figureShown = 1;
        };
        for (int i = first; i < last; ++i) frame(i, true);
        for (int i = last; i >= first; --i) frame(i, false);
        if (pauses.afterLastFrame) pause(world, applePause);
        apple(ctx, leftHand(world));
        apple(ctx, rightHand(world));
        s.flags.figureShown = 1;
    }
    apple(ctx, rightHand(world));
    apple(ctx, leftHand(world));
}

void fillBiteTables(World& world) {
    ObjectSceneState& o = world.scene.objects;
    o.biteScales = {6, 3, 2};
    o.biteBodyAngles = {0, 0, 0};
    o.biteStemAngles = {1, 0, 0};
}

void bite(World& world, SceneContext& ctx, drawing::Fruit fruit, int hand, int size, int angles) {
    const ObjectSceneState& o = world.scene.objects;
    const auto entry = [](const std::array<int, 3>& t, int k) { return static_cast<float>(t[static_cast<std::size_t>(k)]); };
    drawing::drawFruit(fruit, placed(ctx, entry(o.biteScales, size), o.objectFigureHands[static_cast<std::size_t>(hand)]),
                       entry(o.biteBodyAngles, angles), entry(o.biteStemAngles, angles));
}

void eatingCode(World& world, SceneContext& ctx, int code, const EatingStyle& style) {
    ObjectSceneState& o = world.scene.objects;
    int& shown = world.scene.flags.figureShown;
    if (!(o.objectTurnDone == 0 || (style.eitherTurn && shown == 0))) return;
    using drawing::Fruit;
    if (code == 15) {
        apple(ctx, leftHand(world));
        fillBiteTables(world);
        if (style.pauseAfterTables) pause(world, applePause);
        bite(world, ctx, Fruit::apple, 0, 0, 0);
        bite(world, ctx, Fruit::apple, 0, 0, 1);
    } else if (code == 16) {
        bite(world, ctx, Fruit::apple, 0, 1, 2);
        pause(world, applePause);
        bite(world, ctx, Fruit::apple, 0, 1, 2);
        if (style.pauseAfterErase) pause(world, applePause);
        bite(world, ctx, Fruit::apple, 1, 2, 2);
    } else if (code == 17) {
        pause(world, applePause);
    }
    o.objectTurnDone = 1;
    if (style.eitherTurn) shown = 1;
}

void carryPath(World& world, SceneContext& ctx) {
    SceneState& s = world.scene;
    ObjectSceneState& o = s.objects;
    const ScreenPoint f = s.subjectWalkEnd, e = s.nature.objectDrawPos;
    const int ws = s.walk.walkStep, wd = s.walk.walkStride;
    const float dx = static_cast<float>(e.x - f.x + 4 * ws), dy = static_cast<float>(e.y - f.y - ws);
    o.objectWalkSlope = std::fabs(dy / dx);
    const float quotient = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy)) /
                           (static_cast<float>(ws) * std::sqrt(1 + o.objectWalkSlope));
    const auto span = drawing::truncated(quotient);
    direction(o.objectWalkDirY, f.y, e.y);
    direction(o.objectWalkDirX, f.x, e.x);
    if (!span) return;  // no finite span (no walk step yet): no frames
    o.objectWalkSpan = *span;
    const int n = std::min(o.objectWalkSpan, 4 * maxCarryFrames);
    int c = 0;
    const auto frame = [&] {
        ++c;
        const auto y = drawing::truncated(static_cast<float>(f.y) + static_cast<float>(2 * wd * c) * o.objectWalkSlope *
                                                                        static_cast<float>(o.objectWalkDirY));
        if (!y) return;
        leftHand(world) = {f.x + 2 * wd * c * o.objectWalkDirX, *y};
        apple(ctx, leftHand(world));
        apple(ctx, leftHand(world));
    };
    for (int i = n / 4; i < n / 2; ++i) frame();
    for (int i = n / 2; i >= n / 4; --i) frame();
}

}  // namespace quor::scenes
