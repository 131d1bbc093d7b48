/*
 * Checks the stick, plain and sprite figures stroke by stroke: ends, pen widths, colours and the
 * raster operation. Each test draws on a fresh Canvas, and strokesOf turns the trace of its
 * context into strokes in drawing order, so a stroke's index is part of what is tested. Expected
 * ends and widths are whole numbers with the fraction cut off. Two tests read pixels instead, to
 * see what XOR leaves where strokes overlap.
 */
#include "drawing/figures.h"

#include <gtest/gtest.h>

#include "support/draw_trace.h"

namespace quor::drawing {
namespace {

using platform::Surface;
using quor::testing::Stroke;
using quor::testing::strokesOf;

// One stroke as a table row: pen width, colour, start, end. The rows are filled by position, so
// the order of the fields matters.
struct Expected {
    int width;
    std::uint32_t colour;
    int x1, y1, x2, y2;
};

void expectStrokes(const std::vector<Stroke>& got, const std::vector<Expected>& want) {
    // Guards the indexing below. A failed assert leaves only this helper; the calling test goes
    // on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Failures count strokes from 1, while the tests that index s count from 0.
        SCOPED_TRACE("stroke " + std::to_string(i + 1));
        EXPECT_EQ(got[i].pen.width, want[i].width);
        EXPECT_EQ(got[i].pen.colour.value, want[i].colour);
        EXPECT_EQ(got[i].from, (platform::Point{want[i].x1, want[i].y1}));
        EXPECT_EQ(got[i].to, (platform::Point{want[i].x2, want[i].y2}));
        EXPECT_EQ(got[i].rop, RasterOp::xorPen);
    }
}

// The surface is declared first because the context is built on it. It starts black, and XOR onto
// black shows the pen's own colour, which the pixel tests rely on.
struct Canvas {
    Surface surface{800, 800};
    platform::DeviceContext dc{surface, nullptr, true};
};

// A width and a colour the figure does not use itself, so the caller's pen can be told from its
// own.
const Pen scenePen{platform::psSolid, 7, {0x123456}};

TEST(StickFigure, StandingPoseStrokeByStroke) {
    Canvas c;
    drawStickFigure({c.dc, RasterOp::xorPen, 0.5f, 200, 300}, standingPose);
    // Colours hold blue, green and red from the high byte down, so 0x0000FF is red. Magenta is the
    // trunk's alone.
    constexpr std::uint32_t R = 0x0000FF, M = 0xFF00FF;
    expectStrokes(strokesOf(c.dc.trace()), {
        {10, M, 200, 300, 200, 200}, {3, R, 200, 200, 214, 170}, {3, R, 214, 170, 200, 140},
        {3, R, 200, 200, 174, 176}, {3, R, 174, 176, 199, 142}, {6, R, 180, 172, 185, 172},
        {6, R, 185, 184, 190, 184}, {20, R, 192, 150, 207, 150}, {5, R, 200, 167, 200, 175},
        {3, R, 173, 177, 178, 177}, {3, R, 181, 165, 191, 165}, {10, R, 200, 200, 201, 239},
        {10, R, 200, 200, 230, 226}, {10, R, 201, 239, 208, 279}, {10, R, 230, 226, 247, 262},
        {3, R, 208, 279, 206, 299}, {3, R, 208, 279, 208, 299}, {3, R, 247, 262, 236, 279},
        {3, R, 247, 262, 260, 277}, {10, R, 200, 300, 167, 323}, {10, R, 200, 300, 232, 323},
        {10, R, 167, 323, 167, 363}, {10, R, 232, 323, 232, 363}, {3, R, 167, 363, 147, 363},
        {3, R, 167, 363, 153, 378}, {3, R, 232, 363, 212, 363}, {3, R, 232, 363, 217, 349},
    });
    // Thirteen pens, the raster operation set once right after the first.
    EXPECT_EQ(quor::testing::pensOf(c.dc.trace()).size(), 13u);
    // Asserted, so that reading the second call cannot run past the trace.
    ASSERT_GE(c.dc.trace().size(), 2u);
    EXPECT_EQ(c.dc.trace()[1].op, platform::DrawCall::Op::setRop);
}

TEST(StickFigure, TruncationGoesTowardZero) {
    Canvas c;
    drawStickFigure({c.dc, RasterOp::xorPen, 0.5f, 0, 0}, standingPose);
    const auto s = strokesOf(c.dc.trace());
    // The trunk's top lies a little less than 100 above the hip: cut toward zero, -99 and a
    // fraction becomes -99, where rounding down would give -100. With the hip at 300 the same top
    // is 200 and a fraction, hence 200 in the table above.
    EXPECT_EQ(s[0].to, (platform::Point{0, -99}));
    EXPECT_EQ(s[3].to, (platform::Point{-25, -123}));
}

struct WidthCase {
    float scale, faceWidth2;
    int trunk, face2;
};

TEST(StickFigure, PenWidthsTruncateAfterTheProduct) {
    // The widths fit 20 times the scale for the trunk and 6 times faceWidth2 for the face stroke:
    // 6 * 0.41 = 2.46 gives 2, and 20 * 0.04 = 0.8 gives 0. A negative scale gives a negative
    // width, which reaches the pen as it is.
    for (const WidthCase w : {WidthCase{0.5f, 0.41f, 10, 2}, WidthCase{0.04f, 0, 0, 0}, WidthCase{-1, 1, -20, 6}}) {
        Canvas c;
        StickFigurePose pose = standingPose;
        pose.faceWidth2 = w.faceWidth2;
        drawStickFigure({c.dc, RasterOp::xorPen, w.scale, 200, 300}, pose);
        const auto s = strokesOf(c.dc.trace());
        EXPECT_EQ(s[0].pen.width, w.trunk) << w.scale;
        EXPECT_EQ(s[6].pen.width, w.face2) << w.faceWidth2;
        // The scale changes the trunk's width, not its length: the top is the same in all three
        // cases.
        EXPECT_EQ(s[0].to, (platform::Point{200, 200}));
    }
}

TEST(StickFigure, EqualHandValuesCancelUnderXor) {
    Canvas c;
    StickFigurePose pose = standingPose;
    // Both strokes of hand 1 now have the same ends and the same pen, so the second takes the
    // first away.
    pose.hand1b = pose.hand1a;
    drawStickFigure({c.dc, RasterOp::xorPen, 0.5f, 200, 300}, pose);
    const auto s = strokesOf(c.dc.trace());
    EXPECT_EQ(s[15], s[16]);
    // The middle of the hand strokes shows the black beneath.
    const platform::Point mid{(s[15].from.x + s[15].to.x) / 2, (s[15].from.y + s[15].to.y) / 2};
    // Read at the middle because at the wrist the wider forearm stroke has painted as well.
    EXPECT_EQ(c.surface.pixel(mid.x, mid.y).value, 0u);
}

TEST(StickFigure, AStrokeWithAnEndOutOfRangeIsSkipped) {
    Canvas c;
    StickFigurePose pose = standingPose;
    pose.upperArm1 = 1.0f;
    // The x is 24 below 2^30 (1073741824), so points well to its right pass the limit while others
    // stay within it.
    drawStickFigure({c.dc, RasterOp::xorPen, 0.5f, 1073741800, 300}, pose);
    const auto s = strokesOf(c.dc.trace());
    // Points right of 2^30 are never converted: the strokes that need them are left out.
    for (const auto& st : s) {
        EXPECT_LE(st.from.x, 1073741824);
        EXPECT_LE(st.to.x, 1073741824);
    }
    // 27 is the count of the whole figure.
    EXPECT_LT(s.size(), 27u);
    // A new canvas, since the trace of the first still holds its strokes.
    Canvas n;
    pose.trunk = std::numeric_limits<float>::quiet_NaN();
    drawStickFigure({n.dc, RasterOp::xorPen, 0.5f, 200, 300}, pose);
    // Two thighs, two shins and two strokes for each foot make the 8.
    EXPECT_EQ(strokesOf(n.dc.trace()).size(), 8u);  // only the legs and feet do not start from the trunk top
}

TEST(PlainFigure, PlainPoseStrokeByStrokeWithTheCallersPenOnTheTrunk) {
    Canvas c;
    // The caller's pen draws the first stroke and no other; the yellow strokes in the table are
    // those of one hand.
    drawPlainFigure({c.dc, RasterOp::xorPen, 3.0f, 300, 700}, scenePen, plainPose);
    constexpr std::uint32_t R = 0x0000FF, Y = 0x00FFFF;
    expectStrokes(strokesOf(c.dc.trace()), {
        {7, 0x123456, 300, 700, 300, 600}, {3, R, 300, 600, 328, 571}, {3, R, 328, 571, 300, 543},
        {3, R, 300, 600, 271, 571}, {3, R, 271, 571, 300, 543}, {6, R, 318, 571, 308, 571},
        {6, R, 281, 571, 291, 571}, {6, R, 295, 584, 305, 584}, {20, R, 294, 552, 309, 552},
        {5, R, 328, 566, 328, 574}, {5, R, 271, 566, 271, 574}, {3, R, 298, 577, 302, 577},
        {3, R, 280, 565, 290, 565}, {3, R, 308, 565, 318, 565}, {10, R, 300, 600, 328, 628},
        {10, R, 300, 600, 271, 628}, {10, R, 328, 628, 328, 668}, {10, R, 271, 628, 271, 668},
        {3, Y, 328, 668, 328, 688}, {3, Y, 328, 668, 342, 682}, {3, R, 271, 668, 271, 688},
        {3, R, 271, 668, 257, 682}, {10, R, 300, 700, 328, 728}, {10, R, 300, 700, 271, 728},
        {10, R, 328, 728, 328, 768}, {10, R, 271, 728, 271, 768}, {3, R, 328, 768, 328, 788},
        {3, R, 328, 768, 342, 782}, {3, R, 271, 768, 271, 788}, {3, R, 271, 768, 257, 782},
    });
    // Thirteen pens of its own besides the caller's.
    EXPECT_EQ(quor::testing::pensOf(c.dc.trace()).size(), 14u);
}

TEST(PlainFigure, FaceWidthsComeFromTheHeadValues) {
    Canvas c;
    StickFigurePose pose = plainPose;
    pose.headFront = 0.75f;
    pose.faceWidth1 = 0.1f;
    drawPlainFigure({c.dc, RasterOp::xorPen, 0.5f, 300, 700}, scenePen, pose);
    const auto s = strokesOf(c.dc.trace());
    // Six times the head value, cut: 6 * 0.75 = 4.5 gives 4, and below 6 * 0.1 = 0.6 gives 0.
    EXPECT_EQ(s[5].pen.width, 4);
    EXPECT_EQ(s[6].pen.width, 0);
}

TEST(SpriteFigure, AllYellowWithATopknotInPlaceOfTheWidestFaceStroke) {
    Canvas c;
    StickFigurePose pose = standingPose;
    pose.upperArm2 = 2.03f;
    drawSpriteFigure({c.dc, RasterOp::xorPen, 0.5f, 260, 600}, pose);
    const auto s = strokesOf(c.dc.trace());
    // The stick figure's 27 strokes, less the one of width 20, plus five for the topknot. From
    // there on an index is four higher than in the stick figure: hand 2 moves from 17 to 21.
    ASSERT_EQ(s.size(), 31u);
    for (const auto& st : s) EXPECT_EQ(st.pen.colour.value, 0x00FFFFu);
    EXPECT_EQ(s[0].pen.width, 10);
    EXPECT_EQ(s[0].from, (platform::Point{260, 600}));
    EXPECT_EQ(s[0].to, (platform::Point{260, 500}));
    const std::vector<std::array<int, 4>> topknot{
        {260, 440, 261, 440}, {261, 430, 261, 420}, {261, 420, 276, 405}, {276, 405, 266, 395}, {266, 395, 256, 405}};
    // After the first short stroke each one starts where the last ended, so the topknot is one
    // joined line.
    for (std::size_t i = 0; i < topknot.size(); ++i) {
        EXPECT_EQ(s[7 + i].pen.width, 5);
        EXPECT_EQ(s[7 + i].from, (platform::Point{topknot[i][0], topknot[i][1]}));
        EXPECT_EQ(s[7 + i].to, (platform::Point{topknot[i][2], topknot[i][3]}));
    }
    EXPECT_EQ(s[12].pen.width, 5);  // face stroke 4 follows with its own pen
    // Hand 2 from the wrist, 20 units each.
    EXPECT_EQ(s[21].from, (platform::Point{294, 572}));
    EXPECT_EQ(s[21].to, (platform::Point{284, 589}));
    EXPECT_EQ(s[22].to, (platform::Point{308, 586}));
    // Thighs and shins follow the hip.
    EXPECT_EQ(s[23].to, (platform::Point{227, 623}));
    EXPECT_EQ(s[24].to, (platform::Point{292, 623}));
    EXPECT_EQ(s[25].to, (platform::Point{227, 663}));
    EXPECT_EQ(s[26].to, (platform::Point{292, 663}));
    EXPECT_EQ(quor::testing::pensOf(c.dc.trace()).size(), 13u);
}

TEST(StickFigure, RedOverTheMagentaTrunkShowsBlueOnBlack) {
    Canvas c;
    drawStickFigure({c.dc, RasterOp::xorPen, 0.5f, 200, 300}, standingPose);
    // The trunk alone, and where upper arm 1 runs over it.
    EXPECT_EQ(c.surface.pixel(200, 290).value, 0xFF00FFu);
    // Upper arm 1 runs from y 200 to 239, so 230 lies under both strokes and 290 under the trunk
    // alone. 0xFF00FF XOR 0x0000FF leaves 0xFF0000, blue.
    EXPECT_EQ(c.surface.pixel(200, 230).value, 0xFF0000u);
}

}  // namespace
}  // namespace quor::drawing
