// The spinning shapes, subjects of an exclamation: a sphere, a rectangle and a tube body
// that turns and then changes shape. The sphere and rectangle runs end by giving their
// OpenGL context back.
#include "gl_scenes/gl_drawers.h"
#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

constexpr int runFrames = 100;

void sphereRun(World& world, scenes::ScreenPoint size) {
    platform::Gl& gl = *world.os.gl;
    for (int i = 0; i < runFrames; ++i) {
        reshapeView(gl, size.x, size.y);
        initGlState(gl);
        drawSpinningSphere(world);
    }
    gl.releaseContext();
}

void sphereBySubject(World& world, SceneContext&) { sphereRun(world, world.scene.subjectPos); }
void sphereByObject(World& world, SceneContext&) { sphereRun(world, world.senses.objectTarget); }

void rectangleRun(World& world, SceneContext&) {
    platform::Gl& gl = *world.os.gl;
    for (int i = 0; i < runFrames; ++i) {
        initOrthoView(gl);
        drawSpinningSquare(world);
    }
    gl.releaseContext();
}

// Three runs of the tube body; each publishes its number as the walk step first.
void tubeBodyRuns(World& world, SceneContext&) {
    int& published = world.scene.carry.carryStride;
    published = 0;
    animateTubeFigure(world, {10000, 1200, 500, 1, 10, 0, 0, 0, 0, 0});
    world.os.delay(100);
    published = 1;
    animateTubeFigure(world, {1000, 1200, 500, 0, 10, 0, 0, -10, 1, 0});
    world.os.delay(100);
    published = 2;
    animateTubeFigure(world, {1000, 1200, 500, 0, 10, 0, 10, -10, 1, 0});
}

constexpr CodeRow sphereCodes[] = {{0, sphereBySubject}, {9, sphereByObject}, {10}, {33, sphereBySubject}};
constexpr CodeRow rectangleCodes[] = {{0}, {9, sphereByObject}, {10}, {33, rectangleRun}};
constexpr CodeRow tubeBodyCodes[] = {{0}, {9, sphereByObject}, {10}, {33, tubeBodyRuns}};

}  // namespace

void initOrthoView(platform::Gl& gl) {
    gl.clearColor(1, 0, 1, 0);
    gl.color3f(1, 1, 1);
    gl.shadeModel(GL_FLAT);
    gl.matrixMode(GL_PROJECTION);
    gl.loadIdentity();
    gl.ortho(-50, 50, -50, 50, -1, 1);
}

void sceneSphereSubject(World& world) { playGlScene(world, scenes::sceneNamed("sceneSphereSubject"), sphereCodes); }
void sceneRectangleSubject(World& world) { playGlScene(world, scenes::sceneNamed("sceneRectangleSubject"), rectangleCodes); }
void sceneMorphBodySubject(World& world) { playGlScene(world, scenes::sceneNamed("sceneMorphBodySubject"), tubeBodyCodes); }

}  // namespace quor::gl
