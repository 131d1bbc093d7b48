// The 3-D tube figure: its joint points and tubes from the angles, the calls of one
// frame, and the pixels OSMesa draws for it.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/gl_view.h"
#include "gl_scenes/tube_figure.h"
#include "gl_trace.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace quor::gl {
namespace {

using platform::GlOp;
using testing::frameOf;

void expectAt(const Vec3& v, double x, double y, double z, double tolerance = 5e-5) {
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

TEST(TubeFigure, JointsOfTheRestPoseAtTheOrigin) {
    const FigureFrame f;
    const Joints j = figureJoints(f);
    expectAt(j.shoulder, 0, 0.3, 0);
    expectAt(j.neckTop, 0, 0.36, 0);
    expectAt(j.headTop, 0, 0.56, 0);
    expectAt(j.headMiddle, 0, 0.46, 0);
    expectAt(j.mouth, 0, 0.4, 0);
    expectAt(j.hip, 0, -0.3, 0);
    expectAt(j.leftElbow, 0.0887, 0.0134, 0);
    expectAt(j.leftWrist, 0.0887, -0.2866, 0);
    expectAt(j.rightElbow, -0.1306, 0.0299, 0);
    expectAt(j.rightWrist, -0.1306, -0.2701, 0);
    expectAt(j.leftKnee, 0.0887, -0.5866, 0);
    expectAt(j.leftAnkle, 0.0887, -0.8866, 0);
    expectAt(j.rightKnee, -0.1306, -0.5701, 0);
    expectAt(j.rightAnkle, -0.1306, -0.8701, 0);
    EXPECT_LT(std::fabs(j.headTop.x), 3e-6);

    const auto p = figurePrimitives(f);
    expectAt(p[4].end, 0.1470, -0.3678, 0);    // second left finger
    expectAt(p[10].end, -0.1808, -0.3566, 0);  // second right finger
    expectAt(p[15].end, 0.0887, -0.8866, 0.3);  // first left foot tube
    expectAt(p[26].end, -0.1695, -0.8701, 0.2975);  // second right foot tube
    // The face: eyes, mouth, nose and ears stand out toward +z.
    expectAt(p[17].start, -0.03, 0.48, 0.03);
    expectAt(p[17].end, -0.03, 0.48, 0.08);
    expectAt(p[18].start, 0.03, 0.48, 0.03);
    expectAt(p[19].start, 0, 0.39, 0.01);
    expectAt(p[19].end, 0, 0.39, 0.08);
    expectAt(p[20].start, 0, 0.44, 0.06);
    expectAt(p[20].end, 0, 0.44, 0.08);
    expectAt(p[21].start, 0.06, 0.45, 0.01);
    expectAt(p[21].end, 0.07, 0.45, 0.07);
    expectAt(p[22].start, -0.06, 0.45, 0.01);
    expectAt(p[22].end, -0.07, 0.45, 0.07);
    // The trunk runs down to the waist, the pelvis up to it.
    expectAt(p[11].start, 0, 0.3, 0);
    expectAt(p[11].end, 0, 0, 0);
    expectAt(p[12].start, 0, -0.3, 0);
}

TEST(TubeFigure, TheHeadTurnedAndTiltedCarriesTheFace) {
    FigureFrame f;
    f[Part::head] = {0.6f, 0.6f};
    const Joints j = figureJoints(f);
    expectAt(j.headTop, -0.0932, 0.5251, -0.0638);
    expectAt(j.headMiddle, -0.0466, 0.4425, -0.0319);
    expectAt(j.mouth, -0.0186, 0.3930, -0.0128);
    const auto p = figurePrimitives(f);
    expectAt(p[17].start, -0.1136, 0.4451, -0.0338);
    expectAt(p[19].start, -0.0186, 0.3830, -0.0028);
    expectAt(p[19].end, -0.0186, 0.3830, 0.0672);
}

TEST(TubeFigure, LimbAnglesAreMeasuredFromTheirOwnRestDirection) {
    FigureFrame f;
    f[Part::upperArm1] = {1.2708f, 1.5708f};  // horizontal, turned toward -z
    f[Part::forearm1] = {1.5708f, 1.5708f};   // toward +z
    f[Part::foot2a] = {0, 1};
    const Joints j = figureJoints(f);
    expectAt(j.leftElbow, 0, 0.3, -0.3);
    expectAt(j.leftWrist, 0, 0.3, 0);
    const auto p = figurePrimitives(f);
    const Vec3 ankle = j.rightAnkle;
    expectAt(p[25].end, ankle.x - 0.2524, ankle.y, ankle.z + 0.1621);
}

TEST(TubeFigure, OneFrameClearsTransformsDrawsTwentySevenPrimitivesAndSwaps) {
    FigureFrame f;
    f.turnAngle = 90;
    const auto calls = frameOf(f);
    ASSERT_EQ(calls.size(), 5u + 27 + 1);
    EXPECT_EQ(calls[0].op, GlOp::clear);
    EXPECT_EQ(calls[1].op, GlOp::loadIdentity);
    EXPECT_EQ(calls[2].args, (std::array<double, 4>{-2.5, 1, -6, 0}));
    EXPECT_EQ(calls[3].args, (std::array<double, 4>{90, 0, 1, 0}));
    EXPECT_EQ(calls[4].args, (std::array<double, 4>{2, 2, 2, 0}));
    EXPECT_EQ(calls[5].args[0], GL_TRIANGLE_FAN);
    EXPECT_EQ(calls[5].vertexCount, 363);
    for (int k = 6; k < 32; ++k) {
        EXPECT_EQ(calls[k].args[0], GL_QUAD_STRIP);
        EXPECT_EQ(calls[k].vertexCount, 726);
    }
    EXPECT_EQ(calls.back().op, GlOp::swap);
    // The trunk's strip starts on its top ring at angle 0, in the body's start colour.
    const platform::GlVertex first = calls[5 + 11].first;
    EXPECT_NEAR(first.position[0], 0.05, 2e-6);  // 1.5708 falls short of a right angle
    EXPECT_NEAR(first.position[1], 0.3, 1e-6);
    EXPECT_EQ(first.colour, (std::array<float, 3>{0.4f, 2.0f, 2.0f}));
}

TEST(TubeFigure, TheTurnIsMadeOnlyAtFlag1AndAboutANonZeroAxis) {
    const auto hasTurn = [](const FigureFrame& f) {
        for (const auto& c : frameOf(f))
            if (c.op == GlOp::rotate) return true;
        return false;
    };
    FigureFrame f;
    f.turnAngle = 30;
    EXPECT_TRUE(hasTurn(f));
    f.rotateFlag = 2;
    EXPECT_FALSE(hasTurn(f));
    f.rotateFlag = 1, f.axisX = f.axisY = f.axisZ = 0;
    EXPECT_FALSE(hasTurn(f));
}

TEST(TubeFigure, AFrameWithAValueThatIsNotFiniteIsSkipped) {
    FigureFrame f;
    f[Part::shin1].tilt = std::nanf("");
    EXPECT_TRUE(frameOf(f).empty());
    f = {};
    f.waistX = INFINITY;
    EXPECT_TRUE(frameOf(f).empty());
}

TEST(TubeFigure, TheMouthShowsOnlyWhenOpen) {
    platform::RecordingGl gl(true);
    FigureFrame f;
    f.mouthSize = 0;
    drawFigure3d(gl, f);
    const auto& mouth = gl.calls()[5 + 19].vertices;
    for (const auto& v : mouth) EXPECT_FLOAT_EQ(v.position[0], mouth[0].position[0]);
    f.mouthSize = 2;
    gl.clearCalls();
    drawFigure3d(gl, f);
    const auto& wide = gl.calls()[5 + 19].vertices;
    EXPECT_NEAR(wide[0].position[0] - figureJoints(f).mouth.x, 0.04, 1e-6);
    EXPECT_EQ(wide.size(), 726u);
}

// Drawn by OSMesa onto the scene surface: the clear colour around the figure and the
// trunk where the perspective puts it. The trunk's middle, model (0, 0.15, 0), lies at
// (-2.5, 1.3, -6) after scale and shift; the 50 degree perspective of a 1200 x 700 view
// puts it at window (287, 512) from the bottom, row 1858 - 1 - 512 of the surface.
TEST(TubeFigure, OsMesaDrawsTheFigureOnTheSceneSurface) {
    quor::testing::TempDir dir;
    auto settings = platform::Settings::forTests(dir.data(), dir.work());
    settings.recordGl = false;
    platform::Platform os(settings);
    platform::WindowSystem& w = os.windows;
    w.registerClass({"RenderWindow", 0, 0, nullptr});
    const auto id = w.createWindow({"RenderWindow", "Drumel", 0, 0, 3280, 1858});
    ASSERT_TRUE(id);
    w.attachSceneSurface(*id);
    platform::Gl& gl = *os.gl;
    gl.createContext(platform::sceneWidth, platform::sceneHeight);
    setUpView(gl);
    drawFigure3d(gl, FigureFrame{});
    const platform::Surface& s = *w.sceneSurface();
    const platform::Colorref background = s.pixel(2000, 300);
    EXPECT_EQ(background.green(), 255);
    EXPECT_EQ(background.blue(), 0);
    EXPECT_NEAR(background.red(), 128, 1);
    EXPECT_EQ(s.pixel(1100, 1858 - 1 - 350), background);  // inside the view, beside the figure
    const platform::Colorref trunk = s.pixel(287, 1858 - 1 - 512);
    EXPECT_NE(trunk, background);
    EXPECT_EQ(trunk.blue(), 255);  // every body colour has blue clamped to 1

    // Drawn over the whole window, the trunk's middle lies at window (810, 1360) from the
    // bottom; the next frame in the 1200 x 700 view leaves nothing of it there.
    reshapeView(gl, platform::sceneWidth, platform::sceneHeight);
    drawFigure3d(gl, FigureFrame{});
    EXPECT_NE(s.pixel(810, 1858 - 1 - 1360), background);
    setUpView(gl);
    drawFigure3d(gl, FigureFrame{});
    EXPECT_EQ(s.pixel(810, 1858 - 1 - 1360), background);
    EXPECT_EQ(s.pixel(287, 1858 - 1 - 512), trunk);

    // A new scene window opens blank, and the next frame on it fills the whole window.
    const auto next = w.createWindow({"RenderWindow", "Drumel", 0, 0, 3280, 1858});
    ASSERT_TRUE(next);
    w.attachSceneSurface(*next);
    EXPECT_EQ(s.pixel(2000, 300), platform::Colorref{});
    EXPECT_EQ(s.pixel(287, 1858 - 1 - 512), platform::Colorref{});
    drawFigure3d(gl, FigureFrame{});
    EXPECT_EQ(s.pixel(2000, 300), background);
    EXPECT_EQ(s.pixel(287, 1858 - 1 - 512), trunk);
}

}  // namespace
}  // namespace quor::gl
