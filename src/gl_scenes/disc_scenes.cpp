// The discs: a flat drum drawn by `drawDrum3d`, spinning at the object or at the tube
// figure's hand (the disc as object), or standing still at the figure while it squats or
// lies down (the disc as complement, on the second posture script).
#include <cmath>

#include "gl_scenes/scene_actions.h"
#include "drawing/gl_view.h"
#include "gl_scenes/media_scenes.h"
#include "scenes/scene_step.h"
#include "world/world.h"

namespace quor::gl {
namespace {

using scenes::CodeRow;
using scenes::SceneContext;

struct Point3 {
    float x, y, z;
};

constexpr float discAxis[3] = {0, 1, 0};
constexpr float halfHeight = 0.001f, topRadius = 0.0001f;
constexpr float bigScale = 1.6f, smallScale = 0.6f, spinStep = 1.5f;
// 1000 frames of 1.5 degrees make 1500 degrees, four full turns and 60 degrees more.
constexpr int spinFrames = 1000;

Point3 atObject(const World& w) {
    const WorldPoint& p = w.gl.objectPoint;
    return {static_cast<float>(p.x + 0.3), static_cast<float>(p.y), static_cast<float>(p.z)};
}
Point3 atHand(const World& w) {
    const GlState& g = w.gl;
    // The x offsets add up to -2.2: a hand at x = 3 puts the disc at 0.8.
    return {g.tubeHandX + 0.3f - 2.5f, g.tubeHandY - 1, g.tubeHandZ - 6};
}
Point3 atFigure(const World& w) {
    const WorldPoint& p = w.gl.subjectPoint;
    return {static_cast<float>(p.x + 0.3 - 2), static_cast<float>(p.y - 1.5), static_cast<float>(p.z - 10)};
}
// Resets the shared subjectPoint, not a copy, so the change outlasts the call and later atFigure
// calls start from the reset point.
Point3 atFigureOrigin(World& w) {
    w.gl.subjectPoint = {};
    return atFigure(w);
}
// A fixed place that depends on neither the picked points nor the hand.
constexpr Point3 offView{8.3f, 8.5f, 0};

void disc(World& world, const Point3& at, float scale) {
    drawDrum3d(*world.os.gl, world.gl.spinAngle, at.x, at.y, at.z, discAxis[0], discAxis[1], discAxis[2], scale, scale,
               scale, halfHeight, topRadius);
}

void markShown(World& world) {
    // Only 0 is replaced; another value already in the flag is kept.
    if (world.scene.flags.figureShown == 0) world.scene.flags.figureShown = 1;
}

// codes 92 to 95: the disc's own mark goes with the figure's.
void markDiscShown(World& world) {
    int& shown = world.scene.flags.figureShown;
    // Both marks must be 0. If either is already set, neither changes.
    if (world.gl.posture2Shown == 0 && shown == 0) world.gl.posture2Shown = shown = 1;
}

void spin(World& world, Point3 (*place)(const World&), float scale, long long endWait) {
    markShown(world);
    setUpView(*world.os.gl);
    for (int i = 0; i < spinFrames; ++i) {
        // The place is worked out anew for each frame, so a point that changes during a wait moves
        // the disc in the next frame.
        disc(world, place(world), scale);
        busyWait(world, 10'000);
        // The angle lives in the shared state and is not put back, so the next disc starts where
        // this spin stopped.
        world.gl.spinAngle += spinStep;
    }
    busyWait(world, endWait);
}

void spinAtObject(World& world, SceneContext&) { spin(world, atObject, smallScale, 80'000'000); }
void spinAtHand(World& world, SceneContext&) { spin(world, atHand, bigScale, 800'000); }

void squatDown(World& world, SceneContext&) {
    markShown(world);
    setUpView(*world.os.gl);
    for (int i = 0; i < 100; ++i) {
        disc(world, atFigureOrigin(world), bigScale);
        busyWait(world, 1'000'000);
    }
    // The last frame reads subjectPoint without resetting it first; the loop above has already
    // done that.
    disc(world, atFigure(world), bigScale);
    busyWait(world, 1'000'000);
}

// Draws a single frame at the current spinAngle, so a disc that stands still keeps the tilt or
// turn an earlier spin left.
void stillDisc(World& world, const Point3& at) {
    markShown(world);
    setUpView(*world.os.gl);
    disc(world, at, bigScale);
    busyWait(world, 8'000'000);
}
void discOffView(World& world, SceneContext&) { stillDisc(world, offView); }
void discAtFigure(World& world, SceneContext&) { stillDisc(world, atFigure(world)); }

void lyingFrames(World& world, int frames, long long firstWait, long long frameWait, bool fromOrigin) {
    markDiscShown(world);
    setUpView(*world.os.gl);
    busyWait(world, firstWait);
    for (int i = 0; i < frames; ++i) {
        // With fromOrigin each frame resets subjectPoint first. Without it, as in lying, the disc
        // stays with whatever point the state holds.
        disc(world, fromOrigin ? atFigureOrigin(world) : atFigure(world), bigScale);
        busyWait(world, frameWait);
    }
}
void lieDown(World& world, SceneContext&) { lyingFrames(world, 90, 1'000'000, 10'000, true); }
void lieDownSlowly(World& world, SceneContext&) { lyingFrames(world, 90, 0, 10'000'000, true); }
void lying(World& world, SceneContext&) { lyingFrames(world, 6, 0, 100'000'000, false); }

constexpr CodeRow discObjectCodes[] = {{30, hideFigure}, {31, hideFigure}, {32, hideFigure}, {65, spinAtObject},
                                       {66, spinAtHand}, {67, spinAtHand}, {68, spinAtHand}};
constexpr CodeRow discComplementCodes[] = {{88, spinAtHand}, {89, squatDown}, {90, discOffView}, {91, discAtFigure},
                                           {92, lieDown}, {93, lieDownSlowly}, {94, lying}, {95, lying}};

}  // namespace

// Draws one whole frame: it clears the buffers first and swaps them at the end, so anything drawn
// earlier into the same back buffer is lost.
void drawDrum3d(platform::Gl& gl, float angle, float tx, float ty, float tz, float ax, float ay, float az, float sx,
                float sy, float sz, float half, float top) {
    gl.clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    gl.loadIdentity();
    // OpenGL applies these to the vertices in reverse: scale, then turn, then move. The scale
    // therefore does not stretch the position.
    gl.translatef(tx, ty, tz);
    gl.rotatef(angle, ax, ay, az);
    gl.scaled(sx, sy, sz);
    gl.begin(GL_QUAD_STRIP);
    // One step is one degree. The strip runs on to 362 so that it overlaps its start and leaves no
    // gap in the ring.
    for (float r = 0; r < 363; ++r) {
        // Falls from 1 at r = 0 to about 0.0055 at r = 362, a fading addition to the colours.
        const float t = 2 / (r + 2);
        const float a = static_cast<float>(r * 3.1416 / 180);
        // The scale factors also serve as colour parts, so resizing the disc can recolour it: at
        // 0.6 red and blue are 0.6 here, while at 1.6 they exceed full intensity.
        gl.color3f(sx, 1 + t, sz);
        gl.vertex3f(top * std::cos(a), half, top * std::sin(a));
        gl.color3f(2.5f, sy, 3 + t);
        gl.vertex3f(std::cos(a), -half, std::sin(a));
    }
    gl.end();
    gl.swapBuffers();
}

void sceneDiscObject(World& world) { playGlScene(world, scenes::sceneNamed("sceneDiscObject"), discObjectCodes); }
void sceneDiscComplement(World& world) {
    // The second posture script and its cursor are passed together; sceneDiscObject leaves both to
    // the defaults of playGlScene.
    playGlScene(world, scenes::sceneNamed("sceneDiscComplement"), discComplementCodes,
                &lexicon::ActionScripts::postureActions2, &lexicon::ScriptCursors::postureCursor2);
}

}  // namespace quor::gl
