/*
 * Holds steps that the OpenGL scenes put in their code tables, and the entry through which such a
 * scene runs. playGlScene finds the scene's frame, lays the caller's script over it if one is
 * given, and passes frame and codes to runGlSceneStep. The steps work on World alone: they change
 * flags or the pose, set up the view, or write the stored hand point to the console.
 */
#include "gl_scenes/scene_actions.h"

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "world/world.h"

namespace quor::gl {
namespace {

constexpr lexicon::PoseFlags wholeBody{
    .poseActive = 1, .poseMode = 20, .poseArg1 = 29, .poseArg2 = 30, .poseArg3 = 31, .poseArg4 = 32,
    .fullPoseSet = {33, 15, 16, 17, 18, 19, 20, 21, 22, 23, 82, 84, 85, 86, 87, 89}};

}  // namespace

void playGlScene(World& world, scenes::SceneId scene, scenes::CodeTable codes,
                 lexicon::ActionCodes lexicon::ActionScripts::*script, int lexicon::ScriptCursors::*cursor) {
    // Each frame is taken by value, so the override below goes into this loop's copy. A scene
    // without a frame falls out of the loop and nothing happens.
    for (GlSceneFrame frame : glSceneFrames()) {
        if (frame.desc.scene != scene) continue;
        if (script) frame.desc.script = script, frame.desc.cursor = cursor;
        return runGlSceneStep(world, frame, codes);
    }
}

void viewAndShow(World& world, scenes::SceneContext&) {
    setUpView(*world.os.gl);
    showFigure(world);
}

void wholeBodyPose(World& world, scenes::SceneContext&) {
    showFigure(world);
    world.senses.pose = wholeBody;
}

void markPostureShown(World& world) {
    int& shown = world.scene.flags.figureShown;
    // Both marks are set together or not at all: if either is already nonzero, neither changes.
    if (world.gl.posture1Shown == 0 && shown == 0) world.gl.posture1Shown = shown = 1;
}

void printHandLabels(World& world, float third) {
    auto& console = world.os.console;
    const GlState& g = world.gl;
    console.write("jjjjjjjjjjjjjjjj----pX0--------------------------"), console.write(formatDouble(g.tubeHandX));
    console.write("jjjjjjjjjjjjjjjj----pY0--------------------------"), console.write(formatDouble(g.tubeHandY));
    console.write("jjjjjjjjjjjjjjjj----pY0--------------------------"), console.write(formatDouble(third));
}

void printHandLine(World& world) {
    auto& console = world.os.console;
    const GlState& g = world.gl;
    for (const float v : {g.tubeHandX, g.tubeHandY, g.tubeHandZ}) {
        console.write("=====pX0 xx=====");
        console.write(formatDouble(v));
    }
    console.write("=====-----=====");
}

void busyWait(World& world, long long passes) { world.os.gl->pace(passes); }

void waitUnshown(World& world, scenes::SceneContext&) {
    // The turn is tested before showFigure sets the flag; the other way round the first wait could
    // be lost.
    if (turnOpen(world)) busyWait(world, 100'000'000);
    showFigure(world);
}

void minimiseSceneWindow(World& world) {
    platform::WindowSystem& windows = world.os.windows;
    windows.showScene(platform::nothingFollows);
    // Without a scene window the id is empty and nothing is minimised.
    if (const auto id = windows.sceneWindow()) windows.minimise(*id);
}

}  // namespace quor::gl
