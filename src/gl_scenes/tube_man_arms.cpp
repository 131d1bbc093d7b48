// The grasp, carry and hand-over codes of the tube figure: finger and forearm frames at
// the end of the approach, the wrist published for the object scenes, and the walk and
// hand bookkeeping shared with the two-dimensional subject scenes.
#include <cmath>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "gl_scenes/tube_man_codes.h"
#include "scenes/hands.h"
#include "scenes/scene_step.h"
#include "scenes/walk.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::ScreenPoint;

// The frames of codes 3 to 7 over the stand pose: the waist moved along x and ten tilts.
constexpr std::array<Param, 10> armColumns{Param::waistDX,      Param::trunkTilt,     Param::thigh1Tilt,
                                           Param::shin1Tilt,    Param::shin2Tilt,     Param::forearm1Tilt,
                                           Param::upperArm2Tilt, Param::forearm2Tilt, Param::finger1aTilt,
                                           Param::finger2aTilt};
using ArmRow = FrameRow<10>;
// The rows of codes 3 to 7 follow on from each other: code 4 bends finger2a as well, code 5 tilts
// forearm2 to 0.2, and code 6 takes trunk and thigh1 back to 0. Each row gives all ten values
// because playFrames starts every frame from the base again. The tilts of thigh2 and upperArm1
// have no column and stay as standPose has them.
constexpr ArmRow frame3[] = {{shortPause, {0, 1, 1, 1, 0, -0.2f, 0, 0, 1, 0}}};
constexpr ArmRow frame4[] = {{longPause, {0, 1, 1, 1, 0, -0.2f, 0, 0, 1, 1}}};
constexpr ArmRow frame5[] = {{longPause, {0, 1, 1, 1, 0, -0.2f, 0, 0.2f, 1, 1}}};
constexpr ArmRow frames6[] = {
    {longPause, {0, 0, 0, 1, 0, -0.2f, 0, 0.2f, 1, 1}},
    {longPause, {0, 0, 0, 0.5f, 0, -0.2f, 0, 0.2f, 1, 1}},
};
constexpr ArmRow frames7[] = {
    {longPause, {0.2f, 0, 0, 0.5f, 0, -0.2f, 0, 0.2f, 1, 1}},
    {longPause, {0.4f, 0, 0, 0.5f, -0.4f, -0.6f, 0.8f, 0.6f, 1, 1}},
};

void playArmFrames(World& world, std::span<const ArmRow> rows) {
    const Place end = approachEnd(world);
    playFrames<10>(*world.os.gl, posed(standPose, end), end, armColumns, rows);
}

// The side-2 wrist of three working angle pairs, from `base`, at the current figure unit.
void publishWrist(World& world, Place base, Angles trunk, Angles upperArm2, Angles forearm2) {
    // The unit is read from walkStride, so a caller sets that first: codes 4 and 6 make it 1,
    // where the scene's preset is 20.
    const int unit = world.scene.walk.walkStride;
    const Vec3 t = trunkVector(trunk.tilt, trunk.turn, unit), u = upperArm2Vector(upperArm2.tilt, upperArm2.turn, unit),
               f = forearm2Vector(forearm2.tilt, forearm2.turn, unit);
    GlState& g = world.gl;
    g.tubeHandX = static_cast<float>(base.x + t.x + u.x + f.x);
    g.tubeHandY = static_cast<float>(base.y + t.y + u.y + f.y);
    g.tubeHandZ = static_cast<float>(base.z + t.z + u.z + f.z);
}

void printHand(World& world, std::string_view label) {
    auto& console = world.os.console;
    for (const float v : {world.gl.tubeHandX, world.gl.tubeHandY, world.gl.tubeHandZ}) {
        console.write(label);
        console.write(formatDouble(v));
    }
    console.write("=====-----=====");
}

// Copies the last walk's span and stride, so a walk counted later leaves the carry values as they
// are.
void publishCarryValues(World& world) {
    scenes::SceneState& s = world.scene;
    s.carry.carryStart = 8;
    s.carry.carrySpan = s.walk.walkSpan;
    s.carry.carryStride = s.walk.walkStride;
}

// The bookkeeping of a walk from `start` to `target` without drawing it: slope, length,
// directions and frame count. A walk with no defined slope keeps the last length and count.
void countWalk(World& world, ScreenPoint start, ScreenPoint target) {
    scenes::WalkState& w = world.scene.walk;
    // With walkStep 20, start (0, 0) and target (320, 320), dx is 320 + 80 = 400 and dy is 320 -
    // 20 = 300. The slope is then 0.75, the distance 500 and the length 500 / (20 * sqrt(1.75)),
    // about 18.9.
    const auto dx = static_cast<float>(target.x - start.x + 4 * w.walkStep);
    const auto dy = static_cast<float>(target.y - start.y - w.walkStep);
    const float slope = std::fabs(dy / dx);
    const float dist = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy));
    const float length = dist / (static_cast<float>(w.walkStep) * std::sqrt(1 + slope));
    // The directions come from the bare points, not from the shifted dx and dy, and they are set
    // even when the walk is given up two lines further on.
    w.walkDirY = target.y < start.y ? -1 : target.y > start.y ? 1 : 0;
    w.walkDirX = target.x < start.x ? -1 : target.x > start.x ? 1 : 0;
    // A zero dx with a zero dy makes the slope NaN, and a zero walkStep makes the length infinite
    // or NaN; both end here, and the 1e9 bound keeps the cast to int in range. A zero dx alone
    // passes: its slope is infinite, so the length is 0 and the walk has one frame.
    if (std::isnan(slope) || !std::isfinite(length) || length >= 1e9f) return;
    w.walkSlope = slope;
    w.walkSpan = std::min(static_cast<int>(length), scenes::maxWalkSpan);
    // The count is odd: a span of 18 gives 2 * (9 - 4) + 1 = 11. A negative span, from a negative
    // walkStep, leaves the old count.
    if (w.walkSpan >= 0) w.walkFrames = 2 * (w.walkSpan / 2 - w.walkSpan / 4) + 1;
}

// One mark at 1 is enough to clear all three and return true. With giveCounts false,
// poseDrawnFlag2 alone does not count and stays set, but it still goes when one of the others is
// set.
bool clearObjectFlags(World& world, bool giveCounts) {
    scenes::DrawingFlags& f = world.scene.flags;
    const bool set = (giveCounts && f.poseDrawnFlag2 == 1) || f.poseDrawnFlag == 1 || f.figureShown == 1;
    if (set) f.poseDrawnFlag2 = f.poseDrawnFlag = f.figureShown = 0;
    return set;
}

}  // namespace

void holdFinger(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (scenes::takeFigureShown(world)) playArmFrames(world, frame3);
    const GlState& g = world.gl;
    auto& console = world.os.console;
    const auto line = [&](std::string_view label, const std::string& value) {
        console.write(label);
        console.write(value);
    };
    const Approach& a = g.approach;
    line("====k0x 3======", std::to_string(a.dirX));
    line("=====k0y 3=====", std::to_string(a.dirY));
    line("=====k0z 3=====", std::to_string(a.dirZ));
    line("====cx 3======", formatDouble(a.stepX));
    line("=====cy 3=====", formatDouble(a.stepY));
    line("=====cz 3=====", formatDouble(a.stepZ));
    line("====posX0 3======", formatDouble(g.subjectPoint.x));
    line("=====posY0 3=====", formatDouble(g.subjectPoint.y));
    line("=====posZ0 3=====", formatDouble(g.subjectPoint.z));
    line("=====bl 3=====", std::to_string(a.frames));
}

void graspHand(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (scenes::takeFigureShown(world)) playArmFrames(world, frame4);
    // Has to come before publishWrist, which takes its unit from walkStride. The wrist is
    // published even when no frame was played, and with forearm2 at 0.2, the tilt that code 5
    // draws.
    world.scene.walk.walkStride = 1;
    publishWrist(world, approachEnd(world), {1, 0}, {0, 0}, {0.2f, 0});
    printHand(world, "=====pX0 3=====");
}

void liftForearm(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (!scenes::takeFigureShown(world)) return;
    playArmFrames(world, frame5);
}

void straightenAndStep(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (!scenes::takeFigureShown(world)) return;
    playArmFrames(world, frames6);
    world.scene.walk.walkStride = 1;
    Place base = approachEnd(world);
    base.x += 0.2;
    publishWrist(world, base, {0, 0}, {0, 0.2f}, {0, 1});
    printHand(world, "=====pX0 xx=====");
}

void moveOff(World& world, SceneContext&) {
    // The mark is tested before the view here, so without it the view is left alone too, unlike in
    // codes 5 and 6.
    if (!scenes::takeFigureShown(world)) return;
    setUpView(*world.os.gl);
    playArmFrames(world, frames7);
}

void publishCarry(World& world, SceneContext&) {
    if (!scenes::takeFigureShown(world)) return;
    publishCarryValues(world);
}

void walkOnToSecondTarget(World& world, SceneContext&) {
    if (!scenes::takeFigureShown(world)) return;
    // Comes before countWalk, which can overwrite walkSpan; the carry keeps the span of the walk
    // before this one.
    publishCarryValues(world);
    scenes::SceneState& s = world.scene;
    const ScreenPoint second = s.actor2ObjectPos;
    countWalk(world, s.subjectWalkEnd, second);
    const scenes::WalkState& w = s.walk;
    // The subject lands two strides per counted frame from the end of its last walk: from x 500
    // with stride 20, 11 frames and walkDirX 1 it comes to 500 + 440 = 940. Its y is taken
    // straight from the target.
    s.subjectPos = {s.subjectWalkEnd.x + 2 * w.walkStride * w.walkFrames * w.walkDirX, second.y};
    scenes::publishHands(world, scenes::handSet13, {second.x - 4 * w.walkStride, second.y});
    s.objectHoldPoints = {s.rightHandPos, s.rightHandPos};
}

void clearShownFlags(World& world, SceneContext&) { clearObjectFlags(world, true); }
void clearShownFlagsOfObject(World& world, SceneContext&) { clearObjectFlags(world, false); }

void handsAtSecondTarget(World& world, SceneContext&) {
    if (clearObjectFlags(world, true)) scenes::publishHands(world, scenes::handSet13, world.scene.actor2ObjectPos);
}

// The walk is counted and the stride set to 20 on every pass, whether or not a mark was set.
void countWalkToObject(World& world, SceneContext&) {
    countWalk(world, world.scene.subjectPos, world.senses.objectTarget);
    world.scene.walk.walkStride = 20;
    clearObjectFlags(world, true);
}

}  // namespace quor::gl
