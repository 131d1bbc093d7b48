// The shared OpenGL drawers: the spheres, the square, the animated tube figure and the
// mural's idle callback.
#include <gtest/gtest.h>

#include <cmath>

#include "gl_scenes/gl_drawers.h"
#include "support/test_world.h"

namespace quor::gl {
namespace {

using platform::GlCall;
using platform::GlOp;

struct GlWorld {
    quor::testing::TestWorld t;
    platform::RecordingGl& gl() { return static_cast<platform::RecordingGl&>(*t.os.gl); }
    std::vector<GlCall> calls(GlOp op) {
        std::vector<GlCall> out;
        for (const GlCall& c : gl().calls())
            if (c.op == op) out.push_back(c);
        return out;
    }
};

TEST(GlDrawers, TheSpinningSphereTurnsByPoint8PerCallAndIsOneStrip) {
    GlWorld w;
    drawSpinningSphere(w.t.world);
    drawSpinningSphere(w.t.world);
    const auto turns = w.calls(GlOp::rotate);
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0].args, (std::array<double, 4>{0.8f, 1, 0, 1}));
    EXPECT_EQ(turns[1].args[0], 0.8f + 0.8f);
    const auto strips = w.calls(GlOp::primitive);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].vertexCount, 20 * 363 * 2);
    EXPECT_NEAR(strips[0].first.position[0], 0, 4e-6);  // the +y pole
    EXPECT_EQ(strips[0].first.position[1], 1);
    EXPECT_EQ(w.calls(GlOp::swap).size(), 2u);
}

TEST(GlDrawers, EveryLaterBandOfTheSphereStartsAt362Steps) {
    platform::RecordingGl gl(true);
    drawSphereAt(gl, 0, 1, 2, 3, 0, 0, 0);
    const auto& v = gl.calls().back().op == GlOp::swap ? gl.calls()[gl.calls().size() - 2].vertices
                                                        : gl.calls().back().vertices;
    ASSERT_EQ(v.size(), 20u * 363 * 2);
    const float r = static_cast<float>(std::cos(1.5708 - 0.15708));
    const float t = static_cast<float>(0.017453333 * 362);
    // Band 1, step 0: its upper ring at the longitude band 0 left.
    EXPECT_FLOAT_EQ(v[726].position[0], r * std::cos(t));
    EXPECT_FLOAT_EQ(v[726].position[2], -r * std::sin(t));
    EXPECT_EQ(v[0].colour, (std::array<float, 3>{1, 0, 1.5f}));
    EXPECT_EQ(v[1].colour, (std::array<float, 3>{1, 0, 0.3f}));
    // Placed, and scaled by 0.3 as a double; no turn about the zero axis.
    EXPECT_EQ(gl.calls()[2].args, (std::array<double, 4>{1, 2, 3, 0}));
    EXPECT_EQ(gl.calls()[3].op, GlOp::scale);
    EXPECT_EQ(gl.calls()[3].args, (std::array<double, 4>{0.3, 0.3, 0.3, 0}));
}

TEST(GlDrawers, TheSquareWrapsOnlyAbove360) {
    GlWorld w;
    w.t.world.gl.squareAngle = 358;
    drawSpinningSquare(w.t.world);
    EXPECT_EQ(w.t.world.gl.squareAngle, 360);
    drawSpinningSquare(w.t.world);
    EXPECT_EQ(w.t.world.gl.squareAngle, 2);
    const auto rects = w.calls(GlOp::rect);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (std::array<double, 4>{-25.9f, -25, 25, 25}));
    EXPECT_EQ(w.calls(GlOp::clear)[0].args[0], GL_COLOR_BUFFER_BIT);
}

TEST(GlDrawers, TheMuralsIdleCallbackWrapsAt360) {
    GlWorld w;
    w.t.world.gl.muralAngle = 359;
    idleRotateMural(w.t.world);
    EXPECT_EQ(w.t.world.gl.muralAngle, 0);
    idleRotateMural(w.t.world);
    EXPECT_EQ(w.t.world.gl.muralAngle, 1.8f);
    EXPECT_EQ(w.calls(GlOp::swap).size(), 2u);
    // No picture loaded yet: texture 0 is bound and the wall is still drawn.
    const auto walls = w.calls(GlOp::primitive);
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0].args[0], GL_QUADS);
    EXPECT_EQ(w.calls(GlOp::bindTexture)[0].args[0], 0);
    // Nothing runs idle callbacks: none is registered until a scene does so, and none is called.
    EXPECT_EQ(w.t.world.gl.idleCallback, nullptr);
}

TEST(GlDrawers, TheAnimatedFigureDrawsItsFramesBackToBack) {
    GlWorld w;
    animateTubeFigure(w.t.world, {0, 1200, 500, 1, 10, 0, 0, 0, 0, 0});
    EXPECT_TRUE(w.gl().calls().empty());
    EXPECT_EQ(w.t.world.gl.spinAngle, 0);

    animateTubeFigure(w.t.world, {3, 1200, 500, 0, 10, 0, 0, 0, 0, 0});
    const auto turns = w.calls(GlOp::rotate);
    ASSERT_EQ(turns.size(), 6u);  // the figure and the axes, three frames
    for (const GlCall& c : turns) EXPECT_EQ(c.args[0], 0);
    EXPECT_EQ(w.calls(GlOp::swap).size(), 3u);
    EXPECT_TRUE(w.calls(GlOp::pace).empty());
    const auto strips = w.calls(GlOp::primitive);
    EXPECT_EQ(strips[0].vertexCount, 10 * 363 * 2);
    EXPECT_EQ(strips[1].args[0], GL_LINES);
    EXPECT_EQ(strips[1].vertexCount, 6);
}

TEST(GlDrawers, TheAnimatedFiguresLiftMovesOnlyTheUpperTubes) {
    quor::testing::TestWorld t;
    auto owned = std::make_unique<platform::RecordingGl>(true);
    platform::RecordingGl& rec = *owned;
    t.os.gl = std::move(owned);
    animateTubeFigure(t.world, {1, 1200, 500, 0, 10, 0, 0, -10, 1, 0});
    const GlCall* strip = nullptr;
    for (const GlCall& c : rec.calls())
        if (c.op == GlOp::primitive && c.args[0] == GL_QUAD_STRIP) strip = &c;
    ASSERT_NE(strip, nullptr);
    const auto& v = strip->vertices;
    const auto yOf = [&](int segment, int vertex) { return v[static_cast<std::size_t>(segment * 726 + vertex)].position[1]; };
    EXPECT_FLOAT_EQ(yOf(0, 0), -8.7f);   // segment 1 from y - 8.7
    EXPECT_FLOAT_EQ(yOf(0, 1), -7.1f);   // to y - 7.1
    EXPECT_FLOAT_EQ(yOf(3, 1), -8.7f);   // segment 4 down to y - 8.7
    EXPECT_FLOAT_EQ(yOf(6, 1), -10.7f);  // segments 7 and 8 reach y - 10.7
    EXPECT_FLOAT_EQ(yOf(1, 1), -1.3f);   // segment 2 stays
    EXPECT_FLOAT_EQ(yOf(8, 1), -4.6f);   // segment 9 stays
    // Segment 10's lower ring moves by the foot shift; segment 5 keeps its fixed x.
    EXPECT_FLOAT_EQ(v[9 * 726 + 1].position[0] - v[9 * 726].position[0], 1);
    EXPECT_FLOAT_EQ(v[4 * 726].position[0], 10.5f);
}

}  // namespace
}  // namespace quor::gl
