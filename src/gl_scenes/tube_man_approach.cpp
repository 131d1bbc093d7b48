// The approach (codes 1 and 57) and the reach (codes 2 and 58) of the tube figure.
#include <cmath>
#include <string>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "gl_scenes/tube_figure.h"
#include "gl_scenes/tube_man_codes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

// Full step per frame. approachObject divides the distance by the same 0.03, so the two have to
// change together.
constexpr float approachUnit = 0.03f;

constexpr FigureFrame strideA = with({}, {{Param::shin1Tilt, 1.0f}});
constexpr FigureFrame strideB = with({}, {{Param::thigh1Tilt, -0.5f}, {Param::shin1Tilt, 0.5f}, {Param::thigh2Tilt, 0.2f},
                                      {Param::upperArm1Tilt, 0.5f}, {Param::forearm1Tilt, 0.5f},
                                      {Param::upperArm2Tilt, -0.6f}});
constexpr FigureFrame strideC = with({}, {{Param::thigh1Tilt, 1.0f}, {Param::shin1Tilt, 1.0f}, {Param::thigh2Tilt, 0.5f},
                                      {Param::upperArm1Tilt, -0.2f}, {Param::forearm1Tilt, -0.2f}});

void print(World& world, std::string_view label, const std::string& value) {
    world.os.console.write(label);
    world.os.console.write(value);
}
void print(World& world, std::string_view label, double value) { print(world, label, formatDouble(value)); }
void print(World& world, std::string_view label, int value) { print(world, label, std::to_string(value)); }

// Direction from figure to object on one axis: figure 2 and object 1 give -1. Equal values or a
// NaN give 0, which setSteps reads as no walk along that axis.
int sign(double figure, double object) { return figure > object ? -1 : figure < object ? 1 : 0; }

// The distance walked per frame on each axis, by which axes the walk moves along; with
// no direction at all the last steps stay.
void setSteps(Approach& a) {
    const float u = approachUnit;
    // The level part left when 0.01 of the 0.03 goes to z, about 0.0283. With x and y both in play
    // each gets half of it, about 0.0141.
    const float slant = std::sqrt(u * u - 0.01f * 0.01f);
    const bool x = a.dirX != 0, y = a.dirY != 0, z = a.dirZ != 0;
    if (!x && !y && !z) return;
    if (!z) {
        a.stepZ = 0;
        a.stepX = x ? (y ? u / 2 : u) : 0;
        a.stepY = y ? (x ? u / 2 : u) : 0;
        return;
    }
    if (!x && !y) {
        a.stepX = a.stepY = 0, a.stepZ = u;
        return;
    }
    a.stepZ = 0.01f;
    a.stepX = x ? (y ? slant / 2 : slant) : 0;
    a.stepY = y ? (x ? slant / 2 : slant) : 0;
}

// Walks the figure from its picked place towards the object; `guarded`: not at all when
// there is no horizontal distance.
void approachObject(World& world, bool guarded) {
    platform::Gl& gl = *world.os.gl;
    GlState& g = world.gl;
    setUpView(gl);
    scenes::takeFigureShown(world);
    // A reference, so the loop below moves subjectPoint itself and the walked position outlasts
    // the call.
    WorldPoint& p = g.subjectPoint;
    const WorldPoint& b = g.objectPoint;
    const auto dx = static_cast<float>(p.x - b.x), dy = static_cast<float>(p.y - b.y),
               dz = static_cast<float>(p.z - b.z);
    const float sl = std::sqrt(dx * dx + dy * dy + dz * dz);
    print(world, "====SL=====", sl);
    // Rounding can leave the object straight above or below with no horizontal distance.
    const float ssl = std::sqrt(std::fmax(sl * sl - dy * dy, 0.0f));
    print(world, "====ssl=====", ssl);
    if (!guarded || ssl > 0) {
        // An ssl of 0.31 gives 10 frames, unless maxApproachFrames is lower; straight along x they
        // cover 0.30 and stop 0.01 short. The finite test and the cap come before the cast,
        // because casting a value outside the range of int is undefined.
        const double frames = ssl / 0.03;
        const int fm = std::isfinite(frames) ? static_cast<int>(std::fmin(frames, maxApproachFrames)) : 0;
        print(world, "====fm=====", fm);
        Approach& a = g.approach;
        // setSteps reads the directions, so they are set first. The steps are sizes without a
        // sign, and the loop multiplies them by the direction.
        a.dirX = sign(p.x, b.x), a.dirY = sign(p.y, b.y), a.dirZ = sign(p.z, b.z);
        setSteps(a);
        print(world, "====cx=====", a.stepX);
        reshapeView(gl, viewWidth, 500);
        initGlState(gl);
        for (int i = 0; i < fm; ++i) {
            // Copied before the move, so the three strides share one place and the step shows in
            // the next pass.
            const Place at{p.x, p.y, p.z};
            drawFigure3d(gl, posed(strideA, at));
            gl.pace(shortPause);
            drawFigure3d(gl, posed(strideB, at));
            gl.pace(shortPause);
            drawFigure3d(gl, posed(strideC, at));
            p.x += a.stepX * static_cast<float>(a.dirX);
            p.y += a.stepY * static_cast<float>(a.dirY);
            p.z += a.stepZ * static_cast<float>(a.dirZ);
        }
        // Index of the last frame, so -1 when the walk had none. A guarded call that skips this
        // block keeps the earlier value.
        a.frames = fm - 1;
        gl.pace(shortPause);
    }
    drawFigure3d(gl, posed(standPose, {p.x, p.y, p.z}));
    print(world, "====posX0 1======", p.x);
    print(world, "=====posY0 1=====", p.y);
    print(world, "=====posZ0 1=====", p.z);
    print(world, "=====bl 1=====", g.approach.frames);
}

Vec3 chainEnd(Place base, std::initializer_list<Vec3> segments) {
    Vec3 v{base.x, base.y, base.z};
    for (const Vec3& s : segments) v.x += s.x, v.y += s.y, v.z += s.z;
    return v;
}

// Solves side-2's upper arm for the wrist of a reference pose and shows the reach.
void reachObject(World& world) {
    platform::Gl& gl = *world.os.gl;
    GlState& g = world.gl;
    scenes::takeFigureShown(world);
    setUpView(gl);
    const Place end = approachEnd(world);
    drawFigure3d(gl, posed(standPose, end));
    gl.pace(reachPause);

    const float trunkTilt = 0.5233f, trunkTurn = 0, forearm2Tilt = 0.5233f, forearm2Turn = 0;
    const Vec3 wrist = chainEnd(end, {trunkVector(trunkTilt, trunkTurn, 1), upperArm2Vector(0, 0, 1),
                                      forearm2Vector(forearm2Tilt, forearm2Turn, 1)});
    // From here on the target is this wrist, and the earlier objectPoint is gone.
    g.objectPoint = {wrist.x, wrist.y, wrist.z};

    // Takes trunk and forearm off the height, which leaves the sine of the upper arm's elevation:
    // about -0.9003, the sine of -2.0211. asin answers between -π/2 and π/2, so it returns about
    // -1.1205 and d10 becomes about 0.9006, not the 0 of the reference pose.
    const auto vd10 = static_cast<float>((g.objectPoint.y - end.y - 0.3 * std::sin(trunkTilt + 1.5708) -
                                          0.3 * std::sin(forearm2Tilt - 1.5708)) / 0.3);
    const auto d10 = static_cast<float>(std::asin(vd10) + 2.0211);
    // The cosine of the heading, from the x that is left over. With the mirrored elevation it
    // comes out near -1, so d11 is about 3.14: half a turn undoes the mirroring.
    auto vd11 = static_cast<float>(
        (g.objectPoint.x - end.x - 0.3 * std::cos(trunkTilt + 1.5708) * std::cos(trunkTurn) -
         0.3 * std::cos(forearm2Tilt - 1.5708) * std::cos(forearm2Turn)) /
        (0.3 * std::cos(d10 - 2.0211)));
    // acos gives NaN outside -1 to 1, and rounding alone can carry a value near -1 past it.
    if (vd11 < -1) {
        vd11 = -1;
        world.os.console.write("手臂长度小于物体间距，即够不到物体");
    } else if (vd11 > 1) {
        vd11 = 0;
        world.os.console.write("手臂长度大于物体间距，即物体可能在人体后方或与人体重叠。");
    }
    const float d11 = std::acos(vd11);
    print(world, "=======66 d10=======", d10);
    print(world, "=======66 d11=======", d11);
    print(world, "=======66 vd11=======", vd11);
    print(world, "=======66 vd10=======", vd10);
    print(world, "=======66 acos(vd11)=======", std::acos(-1.0));
    print(world, "=======66 acos(vd11)=======", std::acos(vd11));
    world.os.console.write("=======nn=======");

    // The drawing takes reachPose; d10 and d11 go to the console.
    drawFigure3d(gl, posed(reachPose, end));
    gl.pace(shortPause);
}

}  // namespace

// These four repeat the constants of the trunk, upperArm2, forearm2 and finger2a rows in
// tube_figure.cpp and must match them, or the computed hand parts from the drawn one.
Vec3 trunkVector(float tilt, float turn, int unit) { return segmentVector(0.3, unit, tilt, 1.5708, turn, 0, 1); }
Vec3 upperArm2Vector(float tilt, float turn, int unit) { return segmentVector(0.3, unit, tilt, -2.0211, turn, 0, -1); }
Vec3 forearm2Vector(float tilt, float turn, int unit) { return segmentVector(0.3, unit, tilt, -1.5708, turn, 0, -1); }
Vec3 finger2aVector(float tilt, float turn, int unit) { return segmentVector(0.1, unit, tilt, -1.5708, turn, 0, -1); }

// With no level distance this still sets directions, walks 0 frames and stores -1 in frames; the
// guarded one leaves the approach as it was.
void approach(World& world, SceneContext&) { approachObject(world, false); }
void guardedApproach(World& world, SceneContext&) { approachObject(world, true); }
void reach(World& world, SceneContext&) { reachObject(world); }

void reachAndSettle(World& world, SceneContext&) {
    reachObject(world);
    platform::Gl& gl = *world.os.gl;
    GlState& g = world.gl;
    const Place end = approachEnd(world);
    g.subjectPoint = {end.x, end.y, end.z};
    drawFigure3d(gl, posed(reachPose, end));
    gl.pace(settlePause);
    const Vec3 hand = chainEnd(end, {trunkVector(0.5233002f, 0, 1), upperArm2Vector(4.0f, 0, 1),
                                     forearm2Vector(4.0f, 0, 1), finger2aVector(0.57f, 0.5f, 1)});
    // The stored point is the chain's end shifted by fixed amounts. swing in stick_scene.cpp draws
    // its rod there, so these offsets place the stick too.
    g.tubeHandX = static_cast<float>(hand.x - 2.5);
    g.tubeHandY = static_cast<float>(hand.y + 1.0);
    g.tubeHandZ = static_cast<float>(hand.z - 6.0);
}

}  // namespace quor::gl
