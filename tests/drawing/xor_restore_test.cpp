// Every figure and glyph drawn twice with the same arguments under XOR gives back every
// pixel, whatever was beneath.
#include <gtest/gtest.h>

#include <functional>

#include "drawing/detailed_figure.h"
#include "drawing/figures.h"
#include "drawing/glyphs.h"
#include "support/test_world.h"

namespace quor::drawing {
namespace {

// std::function rather than a function pointer, because the lambdas capture the poses, the pen and
// the raster op. The console is passed to all of them, though only the detailed figure uses it.
struct Drawer {
    const char* name;
    std::function<void(DeviceContext&, platform::Console&)> draw;
};

// XOR with the same colour twice is no change: 0x123456 ^ 0x00FF00 is 0x12CB56, and the same again
// gives 0x123456. Strokes that overlap within one drawing do no harm, as the second drawing covers
// each pixel the same number of times. It does require both drawings to hit exactly the same
// pixels.
TEST(XorDrawing, EveryDrawerTwiceRestoresEveryPixel) {
    const Pen pen{platform::psSolid, 4, {0x00FF00}};
    constexpr RasterOp x = RasterOp::xorPen;
    // Poses changed from their defaults, so that the round trip is not tried on the resting
    // figures alone.
    StickFigurePose bent = standingPose;
    bent.trunk = 2.45f;
    bent.faceWidth1 = 0.41f;
    DetailedFigurePose detailed = detailedRestPose();
    detailed.colourFlag = 1;
    detailed.leftUpperArmAngle = 0.9f;
    // The lambdas hold references to the locals above, which must therefore outlive this list.
    const std::vector<Drawer> drawers{
        {"stick", [&](DeviceContext& dc, platform::Console&) { drawStickFigure({dc, x, 0.5f, 300, 500}, bent); }},
        {"sprite", [&](DeviceContext& dc, platform::Console&) { drawSpriteFigure({dc, x, 0.5f, 260, 600}, standingPose); }},
        {"plain", [&](DeviceContext& dc, platform::Console&) { drawPlainFigure({dc, x, 0.5f, 300, 700}, pen, plainPose); }},
        {"detailed", [&](DeviceContext& dc, platform::Console& c) { drawDetailedFigure(c, dc, x, detailed); }},
        {"apple", [&](DeviceContext& dc, platform::Console&) { drawApple({dc, x, 6, 600, 700}, 0, 1.57f); }},
        {"orange", [&](DeviceContext& dc, platform::Console&) { drawOrange({dc, x, 6, 600, 700}, 0, 1.57f); }},
        {"pear", [&](DeviceContext& dc, platform::Console&) { drawPear({dc, x, 2, 600, 700}, 0, 0); }},
        {"stone", [&](DeviceContext& dc, platform::Console&) { drawStone({dc, x, 10.5f, 600, 700}, 0.1f); }},
        {"bar", [&](DeviceContext& dc, platform::Console&) { drawBar({dc, x, 6, 400, 700}); }},
        {"loop", [&](DeviceContext& dc, platform::Console&) { drawLoopGlyph({dc, x, 1, 670, 700}); }},
        {"triangle", [&](DeviceContext& dc, platform::Console&) { drawTriangle({dc, x, 2, 400, 700}); }},
        {"bar dot", [&](DeviceContext& dc, platform::Console&) { drawBarDot({dc, x, 2, 280, 700}); }},
        {"short bar dot", [&](DeviceContext& dc, platform::Console&) { drawShortBarDot({dc, x, 1.57f, 100, 500}); }},
        {"tick", [&](DeviceContext& dc, platform::Console&) { drawTick({dc, x, 0.48f, 300, 700}); }},
        {"four spokes", [&](DeviceContext& dc, platform::Console&) { drawFourSpokes({dc, x, 0.5f, 400, 700}); }},
        {"fork mark", [&](DeviceContext& dc, platform::Console&) { drawForkMark({dc, x, 0.5f, 500, 700}); }},
        {"branch", [&](DeviceContext& dc, platform::Console&) { drawBranch({dc, x, 2.1f, 500, 700}); }},
        {"yuan", [&](DeviceContext& dc, platform::Console&) { drawYuanGlyph({dc, x, 1, 500, 700}); }},
        {"double line arrow", [&](DeviceContext& dc, platform::Console&) { drawDoubleLineArrow({dc, x, 0.6f, 400, 700}); }},
        {"left arrow", [&](DeviceContext& dc, platform::Console&) { drawLeftArrow({dc, x, 1.5f, 500, 700}); }},
        {"elephant", [&](DeviceContext& dc, platform::Console&) { drawElephant({dc, x, 1.67f, 500, 500}); }},
        {"ant nest", [&](DeviceContext& dc, platform::Console&) { drawAntNest({dc, x, 1.5f, 500, 700}); }},
        {"cross mark", [&](DeviceContext& dc, platform::Console&) { drawCrossMark({dc, x, 1.2f, 600, 700}); }},
        {"question mark", [&](DeviceContext& dc, platform::Console&) { drawQuestionMark({dc, x, 1.57f, 270, 700}, 0.8f, 1.9f); }},
        {"tree", [&](DeviceContext& dc, platform::Console&) { drawTreeWithFruit({dc, x, 2.1f, 300, 700}, 0, 1.57f); }},
    };
    // Needed here for its console only; the drawing goes to the surface below.
    quor::testing::TestWorld t;
    // On plain black, a drawer that merely erased itself to black would pass. For example, the
    // pixel at (40, 100) gets red 280 & 0xFF = 24, green 300 & 0xFF = 44 and blue 40 ^ 100 = 76.
    platform::Surface surface(1200, 900);
    // Something beneath that is not black: a pattern of every channel.
    for (int y = 0; y < surface.height(); ++y)
        for (int xx = 0; xx < surface.width(); ++xx)
            surface.setPixel(xx, y, platform::Colorref::rgb(xx * 7 & 0xFF, y * 3 & 0xFF, (xx ^ y) & 0xFF));
    // Must be taken after the pattern is laid and before the first drawing.
    const platform::Surface before = surface;
    platform::DeviceContext dc(surface, nullptr, false);
    // The surface is not reset between drawers. One that leaves pixels behind can make those after
    // it fail too, so look at the first name reported.
    for (const Drawer& d : drawers) {
        SCOPED_TRACE(d.name);
        d.draw(dc, t.os.console);
        // Guards the check below: a drawer that drew nothing, or drew outside the surface, would
        // otherwise pass as restored.
        EXPECT_FALSE(std::equal(before.rgb().begin(), before.rgb().end(), surface.rgb().begin()));
        d.draw(dc, t.os.console);
        EXPECT_TRUE(std::equal(before.rgb().begin(), before.rgb().end(), surface.rgb().begin()));
    }
}

}  // namespace
}  // namespace quor::drawing
