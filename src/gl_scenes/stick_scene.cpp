// The stick: a blue rod drawn by `drawStick3d` at the object's picked point, or swung in
// the tube figure's hand ten frames of 30 degrees at a time; its code 34 hands the
// character scene the whole-body pose.
#include <cmath>

#include "drawing/gl_pick.h"
#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr int swingFrames = 10;
constexpr float swingStep = 30;

void rodAtObject(World& world, SceneContext& ctx) {
    showFigure(world, ctx);
    setUpView(*world.os.gl);
    // The rod is drawn at the current spinAngle, which this step leaves unchanged.
    const WorldPoint& p = world.gl.objectPoint;
    drawStick3d(*world.os.gl, world.gl.spinAngle, static_cast<float>(p.x), static_cast<float>(p.y),
                static_cast<float>(p.z));
}

void rodAtObjectAndHandLine(World& world, SceneContext& ctx) {
    rodAtObject(world, ctx);
    printHandLine(world);
}

// Draws first and turns afterwards: from spinAngle 0 the frames show 0, 30 and so on up to 270
// degrees, and 300 is left for the next run or for rodAtObject. The angle is not reset here.
void swing(World& world, bool shortPause) {
    for (int i = 0; i < swingFrames; ++i) {
        const GlState& g = world.gl;
        drawStick3d(*world.os.gl, g.spinAngle, g.tubeHandX, g.tubeHandY, g.tubeHandZ);
        if (shortPause) busyWait(world, 10'000);
        busyWait(world, 100'000'000);
        world.gl.spinAngle += swingStep;
    }
}

void swingAfterView(World& world, SceneContext& ctx) {
    setUpView(*world.os.gl);
    showFigure(world, ctx);
    swing(world, true);
}

void swingAfterMark(World& world, SceneContext& ctx) {
    showFigure(world, ctx);
    setUpView(*world.os.gl);
    swing(world, false);
}

constexpr CodeRow stickCodes[] = {{0, hideFigure},  {31, hideFigure}, {32, hideFigure},
                                  {33, hideFigure}, {34, wholeBodyPose}, {57, rodAtObject},
                                  {58, rodAtObjectAndHandLine}, {59, swingAfterView}, {60, swingAfterMark}};

}  // namespace

void drawStick3d(platform::Gl& gl, float angle, float x, float y, float z) {
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.loadIdentity();
    // OpenGL applies these to a vertex from last to first: halve, turn about x, then move. The
    // rod's y range of 0.7 to 2.8 becomes 0.35 to 1.4, so it swings about the point x, y, z, which
    // lies 0.35 below its lower end at angle 0.
    gl.translatef(x, y, z);
    gl.rotatef(angle, 1, 0, 0);
    gl.scaled(0.5, 0.5, 0.5);
    gl.begin(GL_QUAD_STRIP);
    // Going on to 362 degrees overlaps the start of the strip and leaves no gap at the seam.
    for (float f = 0; f < 363; ++f) {
        const float theta = static_cast<float>(f * 3.1416 / 180);
        const float c = std::cos(theta), s = std::sin(theta);
        gl.color3f(0, 0, 1);
        gl.vertex3f(0.05f * c, 0.7f, 0.05f * s);
        gl.color3f(0, 0, 1);
        gl.vertex3f(0.05f * c, 2.8f, 0.05f * s);
    }
    gl.end();
    gl.swapBuffers();
}

void sceneStickObject(World& world) { playGlScene(world, scenes::sceneNamed("sceneStickObject"), stickCodes); }

}  // namespace quor::gl
