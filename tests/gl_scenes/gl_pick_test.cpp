// The pick of the OpenGL scenes, the view they set up, and the OSMesa context itself.
#include <gtest/gtest.h>

#include "drawing/gl_pick.h"
#include "drawing/gl_view.h"
#include "support/test_world.h"

namespace quor::gl {
namespace {

using platform::GlCall;
using platform::GlOp;

// Builds an expected call to compare with a recorded one; arguments not given are 0.
GlCall call(GlOp op, std::array<double, 4> args = {}) {
    GlCall c;
    c.op = op, c.args = args;
    return c;
}

platform::RecordingGl& recording(quor::testing::TestWorld& t) { return static_cast<platform::RecordingGl&>(*t.os.gl); }

// On a new context the matrices are the identity, so a window point (x, y from the top)
// unprojects to (2x / 3280 - 1, 1 - 2y / 1858, 2 depth - 1); the new depth buffer reads 1.
TEST(GlPick, TheObjectPointIsThePointInDeviceCoordinates) {
    // The target is in window pixels with y counted from the top, and printed is the whole log of
    // one pick. For (160, 700) that is 320 / 3280 - 1 = -0.902439 and 1 - 1400 / 1858 = 0.246502.
    struct Case {
        lexicon::ScreenPoint target;
        const char* printed;
    };
    const Case cases[] = {
        {{500, 300}, "=====posXb========-0.695122=====posYb========0.677072=====posZb========1"},
        {{160, 700}, "=====posXb========-0.902439=====posYb========0.246502=====posZb========1"},
        {{1640, 929}, "=====posXb========0=====posYb========0=====posZb========1"},
        {{0, 0}, "=====posXb========-1=====posYb========1=====posZb========1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed);
        quor::testing::TestWorld t;
        t.world.senses.objectTarget = c.target;
        // The context has to exist before the pick, which reads its viewport, matrices and depth.
        openGlContext(t.world);
        pickObject(t.world, objectLabels);
        EXPECT_EQ(t.log(), c.printed);
        const PickWork& w = t.world.gl.pick;
        EXPECT_EQ(w.viewport, (platform::Viewport{0, 0, 3280, 1858}));
        EXPECT_EQ(w.objectPickX, static_cast<float>(c.target.x));
        // OpenGL counts window rows from the bottom, so a y of 300 becomes 1558, and 2 * 1558 /
        // 1858 - 1 = 0.677072.
        EXPECT_EQ(w.objectPickY, 1858.0f - static_cast<float>(c.target.y));
        // The depth is read where the point lies, y turned bottom-up.
        const GlCall& read = recording(t).calls().back();
        EXPECT_EQ(read.op, GlOp::readDepth);
        EXPECT_EQ(read.args[0], c.target.x);
        EXPECT_EQ(read.args[1], 1858 - c.target.y);
    }
}

// One target is picked three times in the same world, so the log holds the outputs in a row: the
// spaced form prints x, y and z, the wall form prints y alone and the silent form adds nothing.
TEST(GlPick, TheLabelsOfEachFormAndTheSubjectForm) {
    quor::testing::TestWorld t;
    t.world.senses.objectTarget = {500, 300};
    openGlContext(t.world);
    pickObject(t.world, objectSpacedLabels);
    pickObject(t.world, objectWallLabels);
    pickObject(t.world, silentLabels);
    EXPECT_EQ(t.log(),
              "=====posXb= =======-0.695122=====posYb= =======0.677072=====posZb= =======1"
              "=====posYb===000=====0.677072");

    // A second world, so that the log starts empty and the object point is known to be untouched.
    quor::testing::TestWorld s;
    s.world.scene.subjectPos = {1000, 700};
    openGlContext(s.world);
    pickSubject(s.world);
    // 2000 / 3280 - 1 and 1 - 1400 / 1858.
    EXPECT_EQ(s.log(), "------posX0---------0.390244------posY0--------0.246502------posZ0--------1");
    EXPECT_EQ(s.world.gl.subjectPoint.z, 1.0);
    // The subject's pick writes its own point and leaves the object's at its default.
    EXPECT_EQ(s.world.gl.objectPoint, WorldPoint{});
}

// The real context and GLU give the same point: GLU's calls reach OSMesa.
TEST(GlPick, TheOsMesaContextPicksTheSamePoint) {
    quor::testing::TempDir dir;
    auto settings = platform::Settings::forTests(dir.data(), dir.work());
    // Without recording, the platform holds the real context, so the viewport, matrices and depth
    // checked here come from OpenGL itself.
    settings.recordGl = false;
    platform::Platform os(settings);
    platform::Gl& gl = *os.gl;
    gl.createContext(platform::sceneWidth, platform::sceneHeight);
    PickWork work;
    float x = 0, y = 0, depth = 0;
    // The last three arguments are filled in by the call; the depth is 1 because nothing has been
    // drawn since the context was made.
    const WorldPoint p = unprojectWindowPoint(gl, os.notes, work, {500, 300}, x, y, depth);
    EXPECT_EQ(work.viewport, (platform::Viewport{0, 0, 3280, 1858}));
    EXPECT_EQ(depth, 1.0f);
    // The expected values are rounded to six places, hence the tolerance. The z is exact, as 2 * 1
    // - 1 = 1.
    EXPECT_NEAR(p.x, -0.695122, 1e-6);
    EXPECT_NEAR(p.y, 0.677072, 1e-6);
    EXPECT_EQ(p.z, 1.0);
    platform::Matrix4 identity{};
    // In a flat array of 16 the diagonal of a 4 by 4 matrix is every fifth element.
    identity[0] = identity[5] = identity[10] = identity[15] = 1;
    EXPECT_EQ(work.modelview, identity);
    EXPECT_EQ(work.projection, identity);
}

TEST(GlView, TheCodesViewIsA1200By700PerspectiveAndTheSceneState) {
    platform::RecordingGl gl;
    setUpView(gl);
    // The whole list is compared, so an added, dropped or reordered call fails. The matrix mode
    // has to come before the load it applies to, and the view must end in GL_MODELVIEW so that
    // later transforms do not land in the projection. The clear depth of 2 is recorded as passed,
    // though OpenGL clamps it to 1.
    const std::vector<GlCall> expected = {
        call(GlOp::viewport, {0, 0, 1200, 700}),
        call(GlOp::matrixMode, {GL_PROJECTION}),
        call(GlOp::loadIdentity),
        call(GlOp::perspective, {50, static_cast<float>(1200) / 700, 0.1f, 100}),
        call(GlOp::matrixMode, {GL_MODELVIEW}),
        call(GlOp::loadIdentity),
        call(GlOp::shadeModel, {GL_SMOOTH}),
        call(GlOp::clearColor, {0.5, 1.5, 0, 0}),
        call(GlOp::clearDepth, {2}),
        call(GlOp::enable, {GL_DEPTH_TEST}),
        call(GlOp::depthFunc, {GL_LEQUAL}),
        call(GlOp::hint, {GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST}),
    };
    EXPECT_EQ(gl.calls(), expected);
    // The near plane is the float 0.1f widened to double; a plain double 0.1 would fail here.
    EXPECT_EQ(gl.calls()[3].args[2], 0.10000000149011612);
}

TEST(GlView, AHeightOf0CountsAs1) {
    platform::RecordingGl gl;
    // Counting the height as 1 keeps the aspect ratio from dividing by zero: it becomes 640 / 1.
    reshapeView(gl, 640, 0);
    EXPECT_EQ(gl.calls()[0].args[3], 1);
    EXPECT_EQ(gl.calls()[3].args[1], 640.0f);
}

}  // namespace
}  // namespace quor::gl
