// The ball: a banded sphere at the object's picked point or at the tube figure's hand,
// and the shared bookkeeping of the object scenes, among it the carry path of the left
// hand (code 11), computed without drawing.
#include <cmath>

#include "gl_scenes/gl_drawers.h"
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

constexpr long long ballWait = 180'000'000, handWait = 1'800'000;
constexpr int ballRowLimit = 1000;  // a numeral value never draws more balls than this


void objectBall(World& world, float angle) {
    const WorldPoint& p = world.gl.objectPoint;
    drawSphereAt(*world.os.gl, angle, static_cast<float>(p.x - 2.5), static_cast<float>(p.y + 1.0),
                 static_cast<float>(p.z - 6.0), 0, 0, 0);
}

void handBall(World& world) {
    const GlState& g = world.gl;
    drawSphereAt(*world.os.gl, 0, g.tubeHandX - 2.5f, g.tubeHandY + 1.0f, g.tubeHandZ - 6.0f, 0, 0, 0);
}

void ballRow(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    const int count = std::min(world.senses.numeralValue, ballRowLimit);
    for (int i = 0; i < count; ++i) {
        objectBall(world, 0);
        busyWait(world, ballWait);
    }
    showFigure(world);
}

void spinningBall(World& world, SceneContext&) {
    if (!turnOpen(world)) return;
    showFigure(world);
    setUpView(*world.os.gl);
    objectBall(world, world.gl.spinAngle);
    busyWait(world, ballWait);
    printPoint(world, objectLabels, world.gl.objectPoint);
}

void announcedHandBall(World& world, SceneContext&) {
    if (turnOpen(world)) {
        setUpView(*world.os.gl);
        printHandLabels(world, world.gl.tubeHandZ);
        handBall(world);
        busyWait(world, handWait);
    }
    showFigure(world);
}

void viewThenHandBall(World& world, SceneContext&) {
    setUpView(*world.os.gl);
    if (turnOpen(world)) {
        handBall(world);
        busyWait(world, handWait);
    }
    showFigure(world);
}

void handBallOnce(World& world, SceneContext&) {
    if (turnOpen(world)) {
        setUpView(*world.os.gl);
        handBall(world);
        busyWait(world, handWait);
    }
    showFigure(world);
}

// The carry path from the figure's place towards the second target, on the shared walk
// values; a path whose slope or step count is not finite leaves them as they were.
void carryPath(World& world) {
    scenes::SceneState& s = world.scene;
    scenes::WalkState& w = s.walk;
    const scenes::ScreenPoint from = s.subjectWalkEnd, to = s.actor2ObjectPos;
    const float dx = static_cast<float>(to.x - from.x + 4 * w.walkStep);
    const float dy = static_cast<float>(to.y - from.y - w.walkStep);
    const float slope = std::fabs(dy / dx);
    const float steps = std::sqrt(std::fabs(dx * dx) + std::fabs(dy * dy)) /
                        (static_cast<float>(w.walkStep) * std::sqrt(1 + slope));
    // A vertical path or no step length yet: no slope or step count to walk by.
    if (!std::isfinite(slope) || !std::isfinite(steps) || steps > 1e6f) return;
    w.walkSlope = slope;
    w.walkSpan = static_cast<int>(steps);
    w.walkDirY = to.y < from.y ? -1 : (to.y > from.y ? 1 : 0);
    w.walkDirX = to.x < from.x ? -1 : (to.x > from.x ? 1 : 0);
    // Up from N/4 to N/2 - 1 and back down from N/2 to N/4: only the last point stays.
    const int n = w.walkSpan;
    const int c = 2 * (n / 2 - n / 4) + 1;
    const int unit = w.walkStride;
    const float y = static_cast<float>(from.y) +
                    static_cast<float>(2 * unit * c) * slope * static_cast<float>(w.walkDirY);
    if (std::fabs(y) > 1e9f) return;
    world.followUp.leftHandPos = {from.x + 2 * unit * c * w.walkDirX, static_cast<int>(y)};
}

void carryLeftHand(World& world, SceneContext&) {
    if (!turnOpen(world)) return;
    showFigure(world);
    carryPath(world);
}

void holdObject(World& world, SceneContext&) { world.scene.flags.poseDrawnFlag = 1; }

constexpr CodeRow ballCodes[] = {
    {0, waitUnshown}, {1, ballRow}, {2, spinningBall}, {3, showFigure}, {4, showFigure}, {5, showFigure},
    {6, announcedHandBall}, {7, viewThenHandBall}, {8, handBallOnce}, {9, showFigure}, {10, showFigure},
    {11, carryLeftHand}, {12, showFigure}, {13, showFigure}, {14, showFigure},
    {15, holdObject}, {16, holdObject}, {17, holdObject}, {18, holdObject},
    {30}, {31}, {32}, {33},
};

}  // namespace

void sceneBallObject(World& world) { playGlScene(world, scenes::sceneNamed("sceneBallObject"), ballCodes); }

}  // namespace quor::gl
