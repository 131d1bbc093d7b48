// The turning and standing codes of the tube figure: it spins while a forearm or the
// shins swing, turns sideways, is turned slightly, or holds a raised arm while the
// fingers of the raised hand move.
#include "gl_scenes/tube_man_codes.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using P = Param;

constexpr long long standPause = 90'000;
constexpr long long spinPause = 90'000'000;
constexpr long long lookPause = 8'000'000;

// The base pose of the whole file: every other frame starts from it and overrides fields, so a
// change here reaches each code that doesn't set that field itself.
FigureFrame standingFrame(const Place& p) {
    return with(standingAt(p), {{P::mouthSize, 1}, {P::shiftY, 3}, {P::scale, 3}, {P::shin1Tilt, 1},
                                {P::foot2aTurn, 1}, {P::forearm2Tilt, 1}});
}

// Hand A and hand B share the arm and leg pose and differ only in the two fingers, so alternating
// them moves nothing but the fingers.
FigureFrame raisedArm(const Place& p, bool handA) {
    const FigureFrame f = with(standingFrame(p), {{P::shiftY, 1}, {P::scale, 2}, {P::trunkTilt, 0.5233f},
                                                  {P::thigh1Tilt, 1}, {P::thigh2Tilt, 0.5f}, {P::foot2aTurn, 0},
                                                  {P::upperArm1Tilt, -0.2f}, {P::forearm1Tilt, -0.2f},
                                                  {P::upperArm2Tilt, 4}, {P::forearm2Tilt, 4}});
    if (handA)
        return with(f, {{P::finger2aTilt, 0.57f}, {P::finger2aTurn, 0.5f}, {P::finger2bTilt, 0.1f},
                        {P::finger2bTurn, 0.2f}});
    return with(f, {{P::finger2aTilt, 1}, {P::finger2aTurn, 0}, {P::finger2bTilt, 1}, {P::finger2bTurn, 0}});
}

// Ten times hand A, then hand B, a pause after each.
void moveFingers(World& world, float turn, float shiftY) {
    platform::Gl& gl = *world.os.gl;
    // Read once before the loop, so all twenty frames stand at the same place.
    const Place p = pickedPlace(world);
    for (int i = 0; i < 10; ++i) {
        for (const bool handA : {true, false}) {
            // Overrides the shiftY of 1 that raisedArm sets, which is how raisedArmPublished gets
            // its 3.
            drawFigure3d(gl, with(raisedArm(p, handA), {{P::turnAngle, turn}, {P::shiftY, shiftY}}));
            gl.pace(shortPause);
        }
    }
}

// Code 50's frame: the picked place lands one place later in the parameters.
FigureFrame lookFrame(const World& world, float turn) {
    const Place p = pickedPlace(world);
    FigureFrame f = with(standingFrame({}), {{P::turnAngle, turn}, {P::shiftX, 2.5f}, {P::shiftY, 1}});
    // A picked place of (1, 2, 3) gives waistY 1, waistZ 2 and axisX 3. These assignments must
    // follow the with call, as they replace what standingFrame derived from the default place.
    f.waistX = 0, f.waistY = static_cast<float>(p.x), f.waistZ = static_cast<float>(p.y);
    f.axisX = static_cast<float>(p.z);
    return f;
}

void lookFor(World& world, float turn) {
    platform::Gl& gl = takeTurnAndView(world);
    drawFigure3d(gl, lookFrame(world, turn));
    gl.pace(lookPause);
}

void raisedArmFor(World& world, float turn, float shiftY) {
    // Comes before the frames, as moveFingers only draws and doesn't take the turn and view
    // itself.
    takeTurnAndView(world);
    moveFingers(world, turn, shiftY);
}

}  // namespace

void stillFrame(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    drawFigure3d(gl, standingFrame(pickedPlace(world)));
    gl.pace(standPause);
}

void spinWithForearm(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    const Place p = pickedPlace(world);
    // A reference, so the angle outlives the call: the next spinning code goes on from where this
    // one stopped. The 60 steps of 31.8 add 1908, and nothing here wraps it.
    float& spin = world.gl.spinAngle;
    for (int i = 0; i < 60; ++i) {
        const FigureFrame a = with(standingFrame(p), {{P::turnAngle, spin}});
        drawFigure3d(gl, a);
        gl.pace(spinPause);
        // Built from the first frame, so the forearm swings from 1 to 1.5 at an unchanged angle;
        // the figure turns only after both are drawn.
        drawFigure3d(gl, with(a, {{P::forearm2Tilt, 1.5f}}));
        gl.pace(standPause);
        spin += 31.8f;
    }
}

void swingShins(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    const Place p = pickedPlace(world);
    float& spin = world.gl.spinAngle;
    for (int i = 0; i < 100; ++i) {
        const FigureFrame f = with(standingFrame(p), {{P::turnAngle, spin}, {P::shiftX, 0}, {P::shiftY, 2},
                                                      {P::shiftZ, -13}, {P::shin1Tilt, 0}});
        drawFigure3d(gl, f);
        gl.pace(spinPause);
        drawFigure3d(gl, with(f, {{P::shin1Tilt, -0.5f}, {P::forearm2Tilt, 1.5f}}));
        gl.pace(spinPause);
        gl.pace(spinPause);
        // Starts again from f, not from the frame before, so shin 1 is back at 0 while shin 2
        // swings.
        drawFigure3d(gl, with(f, {{P::shin2Tilt, 0.5f}, {P::forearm2Tilt, 1.5f}}));
        gl.pace(spinPause);
        spin += 16.8f;
    }
}

void lookTurned(World& world, SceneContext&) { lookFor(world, 1); }
void lookUnturned(World& world, SceneContext&) { lookFor(world, 0); }

void turnSideways(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    // The angle is fixed at 30, and the shared spin angle is neither read nor advanced.
    drawFigure3d(gl, with(standingFrame(pickedPlace(world)),
                          {{P::turnAngle, 30}, {P::shiftX, 0}, {P::shiftY, 2}, {P::shiftZ, -10}, {P::shin1Tilt, 0}}));
    gl.pace(spinPause);
}

// The spin angle is passed by value: the figure keeps the angle the last spin left, and all twenty
// frames leave it unchanged.
void raisedArmTurned(World& world, SceneContext&) { raisedArmFor(world, world.gl.spinAngle, 1); }
void raisedArmUnturned(World& world, SceneContext&) { raisedArmFor(world, 0, 1); }

void raisedArmPublished(World& world, SceneContext&) {
    raisedArmFor(world, 0, 3);
    GlState& g = world.gl;
    // The hand position is copied from the subject point, not worked out from the arm drawn, and
    // is set only after the last finger frame and its pause.
    g.tubeHandX = static_cast<float>(g.subjectPoint.x);
    g.tubeHandY = static_cast<float>(g.subjectPoint.y);
    g.tubeHandZ = static_cast<float>(g.subjectPoint.z);
}

void raisedArmSpinning(World& world, SceneContext&) {
    platform::Gl& gl = takeTurnAndView(world);
    // Resets the current matrix, so it must follow takeTurnAndView: the figure is drawn without
    // what that call left there.
    gl.loadIdentity();
    float& spin = world.gl.spinAngle;
    for (int i = 0; i < 10; ++i) {
        // Hand A throughout, at the default place rather than the picked one: the fingers stay
        // still while ten steps of 16 turn the figure by 160.
        drawFigure3d(gl, with(raisedArm({}, true), {{P::turnAngle, spin}}));
        gl.pace(shortPause);
        gl.pace(shortPause);
        spin += 16;
    }
}

}  // namespace quor::gl
