/*
 * Draws the object scenes' props and moves them between row, held places, hands and bite points.
 * Everything goes through drawProp with an xor pen, so repeating a drawing with the same prop,
 * scale, angles and point erases it. Hand positions published in the world are copied into the
 * held places, which drawHeld later uses to draw or erase there. The bite helpers read the fruit
 * hold's points and tables, so these must be set first, and objectTurnDone keeps a bite from
 * running twice.
 */
#include "scenes/object_actions.h"

#include <algorithm>
#include <cmath>

#include "drawing/glyphs.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

// Any prop without a case of its own becomes an apple; drawProp branches off the question mark
// before it gets here.
drawing::Fruit fruitOf(Prop prop) {
    switch (prop) {
    case Prop::orange: return drawing::Fruit::orange;
    case Prop::pear: return drawing::Fruit::pear;
    default: return drawing::Fruit::apple;
    }
}

ScreenPoint& leftHand(World& world) { return world.followUp.leftHandPos; }

}  // namespace

void drawProp(SceneContext& ctx, Prop prop, float scale, ScreenPoint at, float body, float stem) {
    if (prop == Prop::questionMark)
        drawing::drawQuestionMark({ctx.dc, platform::RasterOp::xorPen, scale, at.x, at.y}, body, stem);
    else drawing::drawFruit(fruitOf(prop), {ctx.dc, platform::RasterOp::xorPen, scale, at.x, at.y}, body, stem);
}

void drawUpright(SceneContext& ctx, Prop prop, ScreenPoint at) {
    if (prop == Prop::questionMark) drawProp(ctx, prop, 0.5f, at, drawing::quarterTurn, 0.78f);
    else drawProp(ctx, prop, 6, at, 0, drawing::quarterTurn);
}

// The three indexes are independent and unchecked: hand must be 0 or 1, the points placeHeldItems
// fills, and both slots 0 to 2, the entries setBiteTables fills.
void drawBite(World& world, SceneContext& ctx, Prop prop, int hand, int scaleSlot, int angleSlot) {
    const FruitHold& f = world.scene.fruitHold;
    const auto slot = [](int i) { return static_cast<std::size_t>(i); };
    drawProp(ctx, prop, static_cast<float>(f.scale[slot(scaleSlot)]), f.points[slot(hand)],
             static_cast<float>(f.bodyAngle[slot(angleSlot)]), static_cast<float>(f.stemAngle[slot(angleSlot)]));
}

void drawRow(World& world, SceneContext& ctx, Prop prop) {
    // A numeral of zero or less draws nothing. Erasing a row takes a second call with the same
    // numeral, so change numeralValue only after that.
    const int count = std::min(world.senses.numeralValue, maxObjectFrames);
    for (int i = 0; i < count; ++i) drawUpright(ctx, prop, rowPoint(world, i));
}

void drawHeld(World& world, SceneContext& ctx, Prop prop) {
    drawUpright(ctx, prop, world.scene.heldObjectPos);
    drawUpright(ctx, prop, world.scene.rightHeldObjectPos);
}

void takeHands(World& world, SceneContext& ctx, Prop prop) {
    drawUpright(ctx, prop, leftHand(world));
    // Recording the very point just drawn at lets a later drawHeld erase this drawing.
    world.scene.heldObjectPos = leftHand(world);
    drawUpright(ctx, prop, world.scene.rightHandPos);
    world.scene.rightHeldObjectPos = world.scene.rightHandPos;
}

void holdHands(World& world) {
    world.scene.heldObjectPos = leftHand(world);
    world.scene.rightHeldObjectPos = world.scene.rightHandPos;
}

void setBiteTables(World& world) {
    FruitHold& f = world.scene.fruitHold;
    f.scale = {6, 3, 2};
    f.bodyAngle = {0, 0, 0};
    f.stemAngle = {1, 0, 0};
}

// Adds up four limb segments of lengths 100, 40, 40 and 20, then truncates: base (260, 700) with
// forearm 3.2 gives (244, 597), with 2.1 gives (264, 634).
ScreenPoint heldItemPoint(ScreenPoint base, double forearm) {
    const double x = static_cast<double>(base.x) + 100 * std::cos(-1.57) + 40 * std::cos(0.41) +
                     40 * std::cos(forearm) + 20 * std::cos(4.07);
    const double y = static_cast<double>(base.y) + 100 * std::sin(-1.57) + 40 * std::sin(0.41) +
                     40 * std::sin(forearm) + 20 * std::sin(4.07);
    // Bases are published positions, within the file values' bounds: both fit an int.
    return {static_cast<int>(x), static_cast<int>(y)};
}

void placeHeldItems(World& world, ScreenPoint base) {
    world.scene.fruitHold.points[0] = heldItemPoint(base, 3.2);
    world.scene.fruitHold.points[1] = heldItemPoint(base, 2.1);
    setBiteTables(world);
}

bool biteOpen(const World& world) { return world.scene.objects.objectTurnDone == 0; }
void takeBiteTurn(World& world) { world.scene.objects.objectTurnDone = 1; }
void setNumeral(World& world, int value) { world.senses.numeralValue = value; }

void biteFromLeftHand(World& world, SceneContext& ctx, Prop held, long long wait, std::initializer_list<Prop> biters) {
    if (!biteOpen(world)) return;
    drawUpright(ctx, held, leftHand(world));
    setBiteTables(world);
    busyWait(world, wait);
    for (const Prop p : biters) {
        // Same point and scale, but stem angle 1 and then 0, so the second drawing does not cancel
        // the first.
        drawBite(world, ctx, p, 0, 0, 0);
        drawBite(world, ctx, p, 0, 0, 1);
    }
    takeBiteTurn(world);
}

void flashBiteAcrossHands(World& world, SceneContext& ctx, Prop prop, long long waitBetween, long long waitAfter) {
    if (!biteOpen(world)) return;
    drawBite(world, ctx, prop, 0, 1, 2);
    busyWait(world, waitBetween);
    // Repeats the first drawing exactly and so erases it; the one at hand 1, at scale 2 from slot
    // 2, stays.
    drawBite(world, ctx, prop, 0, 1, 2);
    busyWait(world, waitAfter);
    drawBite(world, ctx, prop, 1, 2, 2);
    takeBiteTurn(world);
}

int replayWalk(World& world, SceneContext& ctx, ScreenPoint start, ScreenPoint target, Prop fruit, int sense,
               bool countsFrames) {
    WalkPlan plan = walkTowards(world.scene.walk, start, target, world.scene.walk.walkStride, Mover::heldFruit,
                                WalkLog::replay);
    plan.sense = sense, plan.countsFrames = countsFrames, plan.fruit = fruitOf(fruit);
    return walkFigure(world, ctx, plan);
}

// The peak index is drawn once: first 8 and last 11 give 8, 9, 10, then 11, 10, 9, 8, seven
// frames. With last equal to first there is one frame, with last below first none.
int swingHands(World& world, SceneContext& ctx, int first, int last, ScreenPoint hip, int stride,
               void (*frame)(World&, SceneContext&)) {
    int c = 0;
    const auto step = [&](int i) {
        if (c >= maxObjectFrames) return;
        // Counted before use, so the first frame already stands 2 * stride to the right of hip.
        ++c;
        const HandSet swing{side1(0.1 * i, 1.57, 0.11), side2(2.43, 2.0, 2.0, 2.0)};
        publishHands(world, swing, {hip.x + 2 * stride * c, hip.y});
        frame(world, ctx);
    };
    // Ranges from other scenes' state: only as many indexes as frames can be drawn.
    last = std::clamp(last, first - 1, first + maxObjectFrames);
    for (int i = first; i < last; ++i) step(i);
    for (int i = last; i >= first; --i) step(i);
    return c;
}

}  // namespace quor::scenes
