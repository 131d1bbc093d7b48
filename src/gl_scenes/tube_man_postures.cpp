// The posture codes of the tube figure: it spreads its arms, opens its mouth, squats and
// lies down, and clears the posture marks of the scenes that share its posture script.
#include <cmath>
#include <optional>

#include "drawing/gl_view.h"
#include "gl_scenes/tube_man_codes.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using P = Param;

constexpr long long frameWait = 10'000'000;
// At most this many slow-motion frames.
constexpr int maxSlowFrames = 1000;

enum class Marks { none, first, both };

// Clears the figure mark, and with it the posture marks named, when the figure is shown;
// then the view.
void postureFrame(World& world, Marks marks) {
    int& shown = world.scene.flags.figureShown;
    // Only figureShown at exactly 1 clears anything, the posture marks included. Nothing is
    // reported back, so the posture codes go on to their frames whether or not the mark was set.
    if (shown == 1) {
        shown = 0;
        if (marks != Marks::none) world.gl.posture1Shown = 0;
        if (marks == Marks::both) world.gl.posture2Shown = 0;
    }
    setUpView(*world.os.gl);
}

FigureFrame postureAt(const Place& p) {
    return with(standingAt(p), {{P::turnAngle, 3}, {P::mouthSize, 1}, {P::shiftX, -2}, {P::shiftY, 1},
                                {P::shiftZ, -10}, {P::scale, 3}, {P::foot2aTurn, 1}});
}

// The integer part of an angle, when it has one an int can hold.
std::optional<int> wholePart(float angle) {
    // Casting NaN or a float beyond the range of int is undefined behaviour, so such angles are
    // refused; the bound is 2 to the power 30, well inside a 32-bit int. The cast drops the
    // fraction: 2.9 gives 2 and -0.5 gives 0.
    if (!std::isfinite(angle) || std::fabs(angle) >= 1073741824.0f) return std::nullopt;
    return static_cast<int>(angle);
}

// pickedPlace and approachEnd read this point, so the origin stays in force after the code ends,
// until the point is set again.
void zeroPlace(World& world) { world.gl.subjectPoint = {}; }

// The squat frame, or one of the frames leading to it, with the mouth the spin gives.
void drawSquat(World& world, double depth, double thigh) {
    // Without a usable spin angle no frame is drawn, but the caller's pause still runs.
    const auto mouth = wholePart(world.gl.spinAngle);
    if (!mouth) return;
    FigureFrame f = postureAt(pickedPlace(world));
    f.mouthSize = *mouth;
    // Replaces the y of the picked place instead of adding to it.
    f.waistY = static_cast<float>(0 - depth);
    f.axisX = f.axisY = f.axisZ = 0;
    f[Part::thigh1].tilt = static_cast<float>(-thigh);
    f[Part::thigh2].tilt = static_cast<float>(thigh);
    drawFigure3d(*world.os.gl, f);
}

}  // namespace

void postureView(World& world, SceneContext&) { postureFrame(world, Marks::none); }
void postureView1(World& world, SceneContext&) { postureFrame(world, Marks::first); }
void postureView12(World& world, SceneContext&) { postureFrame(world, Marks::both); }

void postureResetView(World& world, SceneContext&) {
    postureFrame(world, Marks::none);
    world.os.gl->loadIdentity();
}

void postureResetView1(World& world, SceneContext&) {
    postureFrame(world, Marks::first);
    world.os.gl->loadIdentity();
}

void spreadArms(World& world, SceneContext&) {
    postureFrame(world, Marks::none);
    platform::Gl& gl = *world.os.gl;
    gl.loadIdentity();
    // A value of 0 or less skips the sweep and leaves only the final pose.
    const int frames = std::min(world.senses.slowMotionValue, maxSlowFrames);
    const auto arms = [&](double a) {
        const auto mouth = wholePart(world.gl.spinAngle);
        if (!mouth) return;
        FigureFrame f = postureAt(pickedPlace(world));
        f.mouthSize = *mouth;
        f[Part::upperArm1].tilt = f[Part::forearm1].tilt = static_cast<float>(a);
        f[Part::upperArm2].tilt = f[Part::forearm2].tilt = static_cast<float>(-a);
        drawFigure3d(gl, f);
    };
    for (int i = 0; i < frames; ++i) {
        zeroPlace(world);
        arms(0.01 * i);
        gl.pace(frameWait);
    }
    // The sweep goes in steps of 0.01, so 150 frames end at 1.49 and lead straight into this 1.5;
    // a longer sweep goes past it and comes back.
    arms(1.5);
    gl.pace(20'800'000);
}

void openMouth(World& world, SceneContext&) {
    postureFrame(world, Marks::first);
    platform::Gl& gl = *world.os.gl;
    const Place p = pickedPlace(world);
    for (int i = 0; i < 200; ++i) {
        FigureFrame f = with(postureAt(p), {{P::turnAngle, world.gl.spinAngle}, {P::shiftX, 2.5f}});
        // The cast turns the smooth ramp into three sizes: 0 at frame 50 (0.6), 1 at frame 100
        // (1.1) and 2 at frame 195 (2.05).
        f.mouthSize = static_cast<int>(0.1 + 0.01 * i);
        drawFigure3d(gl, f);
        gl.pace(1'000'000);
    }
    FigureFrame last = with(postureAt(p), {{P::turnAngle, world.gl.spinAngle}, {P::shiftX, 2.5f}});
    last.mouthSize = 2;
    drawFigure3d(gl, last);
    gl.pace(20'000'000);
}

void squat(World& world, SceneContext&) {
    postureFrame(world, Marks::none);
    platform::Gl& gl = *world.os.gl;
    for (int i = 0; i < 100; ++i) {
        zeroPlace(world);
        drawSquat(world, 0.00414 * i, 0.0314 * i);
        gl.pace(frameWait);
    }
    zeroPlace(world);
    // This is step 100 of the same ramp: 100 * 0.00414 is 0.414 and 100 * 0.0314 is 3.14, so the
    // held pose follows frame 99 without a jump.
    drawSquat(world, 0.414, 3.14);
    gl.pace(800'000'000);
}

// Draws the end pose of squat without the way down, and holds it for a thousandth of the time.
void squatHeld(World& world, SceneContext&) {
    postureFrame(world, Marks::none);
    zeroPlace(world);
    drawSquat(world, 0.414, 3.14);
    world.os.gl->pace(800'000);
}

void lieDown(World& world, SceneContext&) {
    postureFrame(world, Marks::both);
    platform::Gl& gl = *world.os.gl;
    for (int i = 0; i < 90; ++i) {
        zeroPlace(world);
        FigureFrame f = postureAt({});
        f.turnAngle = world.gl.spinAngle;
        f.axisX = f.axisY = f.axisZ = 0;
        // Over the 90 frames shiftY sinks from 1 to 0.555 while trunk and hip tilt together to
        // about 1.56, near the values lyingFrames holds.
        f.shiftY = static_cast<float>(1 - 0.005 * i);
        f[Part::trunk].tilt = f[Part::hip].tilt = static_cast<float>(0.0175 * i);
        f[Part::thigh1].tilt = static_cast<float>(0.0004 * i);
        f[Part::thigh2].tilt = static_cast<float>(-0.0004 * i);
        drawFigure3d(gl, f);
        gl.pace(frameWait);
    }
}

void lyingFrames(World& world, SceneContext&) {
    postureFrame(world, Marks::both);
    platform::Gl& gl = *world.os.gl;
    // Built once, since the loop sets nothing in it; the spin angle is therefore read once here,
    // where lieDown reads it for each frame.
    FigureFrame f = postureAt({});
    f.turnAngle = world.gl.spinAngle;
    f.axisX = f.axisY = f.axisZ = 0;
    f.shiftY = 0.52f;
    f[Part::trunk].tilt = f[Part::hip].tilt = 1.4f;
    f[Part::thigh1] = {0.032f, -3.57f};
    f[Part::thigh2].tilt = -0.032f;
    f[Part::forearm2].tilt = 0.03f;
    for (int i = 0; i < 6; ++i) {
        drawFigure3d(gl, f);
        gl.pace(shortPause);
    }
}

}  // namespace quor::gl
