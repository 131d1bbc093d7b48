/*
 * Checks what the glyph drawers put on a device context: pen width and colour, raster op and
 * stroke end points, and in two tests the resulting pixels. Each check draws on a fresh Canvas,
 * then reads back the context's trace through strokesOf and pensOf, or the surface itself. Glyphs
 * that need only a Placement share one table of offsets, while those that also take angles are
 * compared with absolute strokes built by st. Strokes are compared by position in the trace, so
 * reordering or reversing a glyph's strokes fails here even if the picture looks the same.
 */
#include "drawing/glyphs.h"

#include <gtest/gtest.h>

#include "support/draw_trace.h"

namespace quor::drawing {
namespace {

using quor::testing::strokesOf;

// The surface stands first because members are initialised in declaration order and dc is built on
// it. It starts black, which is why the pixel tests can expect 0 where nothing was drawn.
struct Canvas {
    platform::Surface surface{900, 900};
    platform::DeviceContext dc{surface, nullptr, true};
};

// Offsets follow the surface, where y grows downward: the bar's {0, 0, 0, 40} hangs below the
// reference point, and a negative y rises above it.
struct Line {
    int x1, y1, x2, y2;
};

// Each glyph at (400, 500) with scale 1: its pen and its strokes as offsets from there.
struct StraightCase {
    const char* name;
    // A plain function pointer fits because these glyphs take a Placement and nothing else. Glyphs
    // with angles need the lambdas of the angled test.
    void (*draw)(Placement);
    int width;
    std::uint32_t colour;
    std::vector<Line> strokes;
};

TEST(Glyphs, StraightGlyphsStrokeByStroke) {
    const std::vector<StraightCase> cases{
        {"bar", drawBar, 5, 0xFF0064, {{0, 0, 0, 40}}},
        {"loop", drawLoopGlyph, 5, 0xFF0064, {{0, 0, -20, 0}, {-20, 0, -20, 60}, {-20, 60, 5, 60}, {5, 60, 5, 20}, {5, 20, -20, 20}}},
        {"triangle", drawTriangle, 5, 0xFFFF00, {{0, 0, -40, 40}, {-40, 40, 40, 40}, {40, 40, 0, 0}}},
        {"bar dot", drawBarDot, 10, 0x00FFFF, {{0, 0, 0, -30}, {0, -35, 0, -40}}},
        {"short bar dot", drawShortBarDot, 10, 0x00FFFF, {{0, 0, 0, -20}, {0, -35, 0, -40}}},
        {"tick", drawTick, 10, 0x00FFFF, {{0, 0, 20, -30}, {0, 0, -20, -20}}},
        {"four spokes", drawFourSpokes, 10, 0x00FFFF, {{0, 0, 20, -30}, {0, 0, -20, -20}, {0, 0, 20, 20}, {0, 0, -20, 20}}},
        {"fork mark", drawForkMark, 10, 0x00FFFF, {{0, 0, 0, -30}, {0, -40, -10, -50}, {0, -40, 10, -52}, {0, 10, 0, 15}}},
        {"branch", drawBranch, 10, 0x00FFFF, {{0, 0, 0, -60}, {0, -40, -10, -50}, {0, -30, 10, -42}}},
        {"yuan", drawYuanGlyph, 10, 0x00FFFF, {{0, 0, 30, 0}, {0, 30, 50, 30}, {25, 30, -10, 65}, {25, 30, 55, 65}, {55, 65, 55, 55}}},
        {"double line arrow", drawDoubleLineArrow, 10, 0x00FFFF, {{0, 0, 100, 0}, {0, 10, 100, 10}, {100, 10, 90, 20}}},
        {"left arrow", drawLeftArrow, 10, 0x00FFFF, {{0, 0, -100, 0}, {-100, 0, -90, -10}, {-100, 0, -90, 10}}},
        {"elephant", drawElephant, 10, 0x00FFFF,
         {{0, 0, 10, 30}, {10, 30, -20, 30}, {10, 30, 20, 30}, {10, 30, 100, 100}, {100, 100, 70, 130}, {100, 100, 80, 130}, {100, 100, 80, 160}}},
        {"ant nest", drawAntNest, 10, 0x00FFFF, {{0, 0, 0, -20}, {0, 0, -30, 40}}},
        {"cross mark", drawCrossMark, 10, 0x00FFFF,
         {{0, 0, -20, -40}, {0, 0, 20, -40}, {0, 0, -20, 40}, {0, 0, 20, 40}, {-40, -10, -40, 10}, {-40, 0, -20, 10}, {40, -10, 40, 10}, {40, 10, 30, 10}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c;
        k.draw({c.dc, RasterOp::xorPen, 1.0f, 400, 500});
        const auto s = strokesOf(c.dc.trace());
        // Fatal on purpose: the loop below indexes k.strokes by s.size(), so a longer trace would
        // read past the expected strokes.
        ASSERT_EQ(s.size(), k.strokes.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_EQ(s[i].pen.width, k.width);
            EXPECT_EQ(s[i].pen.colour.value, k.colour);
            EXPECT_EQ(s[i].rop, RasterOp::xorPen);
            // For example, the triangle's second stroke {-40, 40, 40, 40} must run from (360, 540)
            // to (440, 540).
            EXPECT_EQ(s[i].from, (platform::Point{400 + k.strokes[i].x1, 500 + k.strokes[i].y1}));
            EXPECT_EQ(s[i].to, (platform::Point{400 + k.strokes[i].x2, 500 + k.strokes[i].y2}));
        }
        // One pen serves the whole glyph, even the eight strokes of the cross mark.
        EXPECT_EQ(quor::testing::pensOf(c.dc.trace()).size(), 1u);
    }
}

struct AngledCase {
    const char* name;
    std::vector<quor::testing::Stroke> strokes;
};

// Takes surface coordinates, not offsets. The solid style and the XOR op are fixed here, so they
// are checked in each angled comparison too.
quor::testing::Stroke st(int width, std::uint32_t colour, int x1, int y1, int x2, int y2) {
    return {{platform::psSolid, width, {colour}}, {x1, y1}, {x2, y2}, RasterOp::xorPen};
}

TEST(Glyphs, AngledGlyphsStrokeByStroke) {
    // Returns the strokes by value, since the Canvas they came from ends with the call.
    const auto run = [](auto draw) {
        Canvas c;
        draw(c.dc);
        return strokesOf(c.dc.trace());
    };
    constexpr RasterOp x = RasterOp::xorPen;
    // The body is 5 * 6 = 30 wide and the stem 2. The stem starts 8 right of and 18 above the
    // reference point and is 10 long.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawApple({dc, x, 6, 600, 700}, 0, 1.57f); }),
              (std::vector{st(30, 0xFFFF00, 600, 700, 610, 700), st(2, 0x00FFFF, 608, 682, 608, 672)}));
    // Only the body's width follows the scale: 5 * 0.5 = 2.5 is cut to 2, while the end points and
    // the stem's width stay as at scale 6.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawApple({dc, x, 0.5f, 600, 700}, 0, 1.57f); }),
              (std::vector{st(2, 0xFFFF00, 600, 700, 610, 700), st(2, 0x00FFFF, 608, 682, 608, 672)}));
    // The second angle turns the stem alone: at 0 it runs right from (608, 682), where 1.57 sent
    // it straight up.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawOrange({dc, x, 2, 600, 700}, 0, 0); }),
              (std::vector{st(10, 0xFF0000, 600, 700, 610, 700), st(2, 0x00FFFF, 608, 682, 618, 682)}));
    EXPECT_EQ(run([&](DeviceContext& dc) { drawPear({dc, x, 6, 600, 700}, 0, 1.57f); }),
              (std::vector{st(30, 0x00FF00, 600, 700, 610, 700), st(2, 0x00FFFF, 608, 682, 608, 672)}));
    // 5 * 1.5 = 7.5 gives a width of 7. An angle of 1.57 points up, so y falls by 10.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawStone({dc, x, 1.5f, 600, 700}, 1.57f); }),
              (std::vector{st(7, 0xFF0064, 600, 700, 600, 690)}));
    // The first angle steers a 20-unit stroke and the 5-unit dot below. The second steers the next
    // 23 units, and the 20 after those take its mirror image about the vertical: at 0.78 the line
    // goes 16 right, then 14 back left.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawQuestionMark({dc, x, 0.5f, 300, 700}, 1.57f, 0.78f); }),
              (std::vector{st(5, 0x00FFFF, 300, 700, 300, 680), st(5, 0x00FFFF, 300, 680, 316, 663),
                           st(5, 0x00FFFF, 316, 663, 302, 649), st(5, 0x00FFFF, 302, 649, 292, 659),
                           st(5, 0x00FFFF, 300, 720, 300, 715)}));
    EXPECT_EQ(run([&](DeviceContext& dc) { drawQuestionMark({dc, x, 1.57f, 270, 700}, 0.8f, 1.9f); }),
              (std::vector{st(15, 0x00FFFF, 270, 700, 283, 685), st(15, 0x00FFFF, 283, 685, 276, 663),
                           st(15, 0x00FFFF, 276, 663, 282, 644), st(15, 0x00FFFF, 282, 644, 272, 654),
                           st(15, 0x00FFFF, 270, 720, 273, 716)}));
    // A second angle of 1.57: 43 units straight up, then the hook down to the left.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawQuestionMark({dc, x, 0.5f, 300, 700}, 1.57f, 1.57f); }),
              (std::vector{st(5, 0x00FFFF, 300, 700, 300, 680), st(5, 0x00FFFF, 300, 680, 300, 657),
                           st(5, 0x00FFFF, 300, 657, 300, 637), st(5, 0x00FFFF, 300, 637, 290, 647),
                           st(5, 0x00FFFF, 300, 720, 300, 715)}));
    // The tree's pen is 5 * 2.1 = 10.5, cut to 10, but the fruit's is 21, ten times the scale.
    EXPECT_EQ(run([&](DeviceContext& dc) { drawTreeWithFruit({dc, x, 2.1f, 300, 700}, 0, 1.57f); }),
              (std::vector{st(10, 0x00FFFF, 300, 700, 300, 540), st(10, 0x00FFFF, 300, 560, 240, 550),
                           st(10, 0x00FFFF, 300, 570, 360, 558), st(10, 0x00FFFF, 360, 558, 370, 558),
                           st(21, 0xFF0000, 368, 540, 368, 530)}));
}

TEST(Glyphs, WidthsTruncateAfterASinglePrecisionProduct) {
    struct Case {
        float scale;
        int tenTimes, fiveTimes;
    };
    // 2.1f is stored slightly below 2.1. Its product with 10 rounds to 21 in float, whereas in
    // double it would stay at 20.999999 and be cut to 20. The small scales show that a width may
    // reach 0.
    for (const Case k : {Case{0.48f, 4, 2}, Case{1.67f, 16, 8}, Case{2.1f, 21, 10}, Case{0.19f, 1, 0}, Case{0.09f, 0, 0}}) {
        Canvas c;
        drawTick({c.dc, RasterOp::xorPen, k.scale, 400, 500});
        drawBar({c.dc, RasterOp::xorPen, k.scale, 400, 500});
        const auto pens = quor::testing::pensOf(c.dc.trace());
        // The pens come in drawing order, the tick's first and the bar's second.
        EXPECT_EQ(pens[0].width, k.tenTimes) << k.scale;
        EXPECT_EQ(pens[1].width, k.fiveTimes) << k.scale;
    }
}

TEST(Glyphs, TheAppleStemDoesNotTouchItsBody) {
    Canvas c;
    drawApple({c.dc, RasterOp::xorPen, 6, 600, 700}, 0, 1.57f);
    // Had stem and body overlapped, XOR would have mixed their colours into 0xFF00FF.
    EXPECT_EQ(c.surface.pixel(608, 686).value, 0xFFFF00u);  // the body's upper edge
    EXPECT_EQ(c.surface.pixel(608, 685).value, 0u);
    EXPECT_EQ(c.surface.pixel(608, 684).value, 0u);
    EXPECT_EQ(c.surface.pixel(608, 680).value, 0x00FFFFu);  // the stem
}

TEST(Glyphs, SpokesThatShareTheirStartCancelThereInPairs) {
    Canvas c;
    drawFourSpokes({c.dc, RasterOp::xorPen, 0.5f, 400, 500});
    // Four strokes cover the reference point: an even count shows the black beneath.
    EXPECT_EQ(c.surface.pixel(400, 500).value, 0u);
    // Halfway along the spoke to (420, 470), where that stroke alone covers the pixel and its
    // colour shows.
    EXPECT_EQ(c.surface.pixel(410, 485).value, 0x00FFFFu);
}

}  // namespace
}  // namespace quor::drawing
