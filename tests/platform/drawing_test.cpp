// Drawing on a surface: colours, clearing and what is owed to the display, the device
// context's lines, ellipses, trace and text, font sizes, and when the platform shows what
// was drawn. Pictures written of the surface are in snapshots_test.cpp.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/platform.h"
#include "platform/surface/device_context.h"
#include "platform/text/encoding.h"
#include "support/mirror_display.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

bool samePixels(const Surface& a, const Surface& b) { return std::equal(a.rgb().begin(), a.rgb().end(), b.rgb().begin()); }

int countColour(const Surface& s, Colorref c) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) n += s.pixel(x, y) == c;
    return n;
}

TEST(Colorref, RedIsTheLowByte) {
    constexpr Colorref red{0x0000FF}, violet{0xFF0064};
    EXPECT_EQ(red.red(), 0xFF);
    EXPECT_EQ(red.blue(), 0);
    EXPECT_EQ(violet.red(), 0x64);
    EXPECT_EQ(violet.green(), 0);
    EXPECT_EQ(violet.blue(), 0xFF);
    EXPECT_EQ(Colorref::rgb(200, 100, 180).value, 0xb464c8u);
    // On the surface a pixel is stored red, green, blue.
    Surface s(2, 1);
    s.setPixel(1, 0, violet);
    EXPECT_EQ(s.rgb()[3], 0x64);
    EXPECT_EQ(s.rgb()[5], 0xFF);
    EXPECT_EQ(s.pixel(1, 0), violet);
}

// A clear to the colour the surface was filled with rewrites what was drawn since; to
// another colour, everything.
TEST(Surface, ClearingMakesTheWholeSurfaceOneColour) {
    Surface s(30, 20, {0x123456});
    s.setPixel(3, 4, {0x0000FF});
    s.clear({0x123456});
    EXPECT_EQ(countColour(s, {0x123456}), 30 * 20);
    s.setPixel(29, 19, {0x0000FF});
    s.clear({0xFFFFFF});
    EXPECT_EQ(countColour(s, {0xFFFFFF}), 30 * 20);
    s.drawRgb({-5, -5, 2, 2})[0] = 7;
    s.clear({0xFFFFFF});
    EXPECT_EQ(countColour(s, {0xFFFFFF}), 30 * 20);
}

// The display takes only what was written since it last took the pixels, owed ones too.
TEST(Surface, WhatWasNotShownYetIsTheBoundsWrittenSinceTheLastShow) {
    Surface s(30, 20, {0x123456});
    EXPECT_EQ(s.takeUnshown(), (PixelRect{0, 0, 30, 20}));  // a new surface: all of it
    EXPECT_TRUE(s.takeUnshown().empty());
    s.setPixel(3, 4, {0x0000FF});
    s.drawRgb({-5, 10, 2, 12});
    EXPECT_EQ(s.takeUnshown(), (PixelRect{0, 4, 4, 12}));
    s.setPixel(20, 15, {0x0000FF});
    s.takeUnshown();
    s.clear({0x123456});  // rewrites what was drawn since the surface was one colour
    EXPECT_EQ(s.takeUnshown(), (PixelRect{0, 4, 21, 16}));
    s.owePixels([&s] { s.setPixel(9, 9, {0x00FF00}); });
    EXPECT_EQ(s.takeUnshown(), (PixelRect{9, 9, 10, 10}));
    s.clear({0xFFFFFF});
    EXPECT_EQ(s.takeUnshown(), (PixelRect{0, 0, 30, 20}));
}

struct Canvas {
    Surface surface{200, 100};
    DeviceContext dc{surface, nullptr, true};
    void line(int width, Colorref c, int x1, int y1, int x2, int y2) {
        dc.selectPen(createPen(psSolid, width, c));
        dc.moveTo(x1, y1);
        dc.lineTo(x2, y2);
    }
};

TEST(DeviceContext, AOnePixelLineLeavesOutItsLastPoint) {
    Canvas c;
    c.line(1, {0x0000FF}, 10, 10, 20, 10);
    EXPECT_EQ(countColour(c.surface, {0x0000FF}), 10);
    EXPECT_EQ(c.surface.pixel(10, 10).value, 0x0000FFu);
    EXPECT_EQ(c.surface.pixel(19, 10).value, 0x0000FFu);
    EXPECT_EQ(c.surface.pixel(20, 10).value, 0u);
    EXPECT_EQ(c.dc.position(), (Point{20, 10}));
    // Width 0 and a negative width draw one pixel wide too; a zero-length line draws nothing.
    Canvas z;
    z.line(0, {0xFF}, 10, 10, 10, 30);
    z.line(-3, {0xFF00}, 40, 10, 40, 30);
    z.line(1, {0xFF0000}, 60, 10, 60, 10);
    EXPECT_EQ(countColour(z.surface, {0xFF}), 20);
    EXPECT_EQ(countColour(z.surface, {0xFF00}), 20);
    EXPECT_EQ(countColour(z.surface, {0xFF0000}), 0);
}

TEST(DeviceContext, AWidePenHasRoundEndsAndExactWidth) {
    Canvas c;
    c.line(10, {0x00FF00}, 50, 50, 100, 50);
    // 10 rows thick across the middle, and the ends round off beyond both points.
    int rows = 0;
    for (int y = 0; y < 100; ++y) rows += c.surface.pixel(75, y).value != 0;
    EXPECT_EQ(rows, 10);
    EXPECT_NE(c.surface.pixel(46, 50).value, 0u);
    EXPECT_NE(c.surface.pixel(104, 50).value, 0u);
    EXPECT_EQ(c.surface.pixel(46, 46).value, 0u);  // a corner of the square end stays clear
    // A short stroke with a wide pen is a round blob.
    Canvas b;
    b.line(30, {0xFFFF00}, 100, 50, 110, 50);
    EXPECT_NE(b.surface.pixel(105, 36).value, 0u);
    EXPECT_EQ(b.surface.pixel(86, 36).value, 0u);
}

TEST(DeviceContext, XorTwiceRestoresAndCopyOverwrites) {
    Canvas c;
    c.surface.fill({0x123456});
    const Surface before = c.surface;
    c.dc.setRop2(RasterOp::xorPen);
    for (int pass = 0; pass < 2; ++pass) {
        c.line(1, {0x0000FF}, 3, 7, 180, 91);
        c.line(7, {0xFF00FF}, 150, 5, 20, 80);
        c.dc.selectBrush({});
        c.dc.ellipse(20, 20, 90, 70);
        if (pass == 0) {
            EXPECT_FALSE(samePixels(before, c.surface));
            EXPECT_EQ(c.surface.pixel(55, 45).value, 0x123456u ^ 0xFFFFFFu);  // the white brush inverts
        }
    }
    EXPECT_TRUE(samePixels(before, c.surface));
    EXPECT_EQ(c.dc.setRop2(RasterOp::copyPen), RasterOp::xorPen);
    c.line(3, {0x0000FF}, 10, 10, 50, 10);
    c.line(3, {0x0000FF}, 10, 10, 50, 10);
    EXPECT_EQ(c.surface.pixel(30, 10).value, 0x0000FFu);
    // Codes other than XOR and copy are refused.
    EXPECT_EQ(c.dc.setRop2(static_cast<RasterOp>(6)), RasterOp::none);
    EXPECT_EQ(c.dc.rop(), RasterOp::copyPen);
}

TEST(DeviceContext, CoordinatesFarOutsideAreClippedWithoutOverflow) {
    Canvas c;
    c.line(1, {0xFF}, INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.line(1, {0xFF00}, INT_MAX, 5, INT_MIN, 5);
    c.line(9, {0xFF0000}, -1000000000, 60, 1000000000, 60);
    c.line(1 << 30, {0x808080}, INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    c.dc.ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    // The diagonal lies off the surface except where it crosses it.
    Canvas d;
    d.line(1, {0xFF}, -1000000, -1000000, 1000000, 1000000);
    EXPECT_EQ(d.surface.pixel(50, 50).value, 0xFFu);
    EXPECT_EQ(countColour(d.surface, {0xFF}), 100);
    Canvas h;
    h.line(1, {0xFF00}, 2000000000, 5, -2000000000, 5);
    EXPECT_EQ(countColour(h.surface, {0xFF00}), 200);
}

TEST(DeviceContext, EllipseOutlineWithThePenInsideWithTheBrush) {
    Canvas c;
    c.dc.selectPen(createPen(psSolid, 3, {0x0000FF}));
    c.dc.selectBrush({false, {0x00FF00}});
    c.dc.ellipse(10, 10, 61, 41);
    EXPECT_EQ(c.surface.pixel(35, 25).value, 0x00FF00u);
    EXPECT_EQ(c.surface.pixel(35, 10).value, 0x0000FFu);
    EXPECT_EQ(c.surface.pixel(10, 25).value, 0x0000FFu);
    EXPECT_EQ(c.surface.pixel(12, 12).value, 0u);
    // Left or right edge above the bottom one are swapped; an empty box draws nothing.
    Canvas e;
    e.dc.ellipse(61, 41, 10, 10);
    EXPECT_EQ(e.surface.pixel(35, 25).value, 0xFFFFFFu);
    Canvas z;
    z.dc.ellipse(10, 20, 60, 20);
    EXPECT_EQ(countColour(z.surface, {}), 200 * 100);
}

TEST(DeviceContext, TheTraceRecordsCallsInOrder) {
    Canvas c;
    c.line(4, {0x0000FF}, 1, 2, 3, 4);
    const auto& t = c.dc.trace();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].op, DrawCall::Op::selectPen);
    EXPECT_EQ(t[0].pen.width, 4);
    EXPECT_EQ(t[1].op, DrawCall::Op::moveTo);
    EXPECT_EQ(t[2].op, DrawCall::Op::lineTo);
    EXPECT_EQ(t[2].x, 3);
    DeviceContext quiet(c.surface, nullptr, false);
    quiet.moveTo(1, 1);
    EXPECT_TRUE(quiet.trace().empty());
}

TEST(DeviceContext, TextIsOpaqueInItsColoursAndDropsAHalfCharacter) {
    FontEngine fonts;
    Surface s(400, 100);
    DeviceContext dc(s, &fonts, false);
    FontRequest f;
    f.height = 40;
    f.face = "微软雅黑";
    dc.selectFont(f);
    dc.setBkColor({0xb464c8});
    dc.setTextColor({0x96c864});
    dc.setRop2(RasterOp::xorPen);
    dc.textOut(10, 10, "苹果");
    EXPECT_GT(countColour(s, {0xb464c8}), 500);
    EXPECT_GT(countColour(s, {0x96c864}), 50);
    EXPECT_EQ(s.pixel(5, 5).value, 0u);  // outside the cells
    // A text that ends in a lone lead byte draws exactly what its whole characters draw.
    Surface t(400, 100), u(400, 100);
    DeviceContext dt(t, &fonts, false), du(u, &fonts, false);
    dt.selectFont(f);
    du.selectFont(f);
    dt.textOut(10, 10, "苹果");
    du.textOut(10, 10, std::string("苹果") + "\xC6");
    EXPECT_TRUE(samePixels(t, u));
    EXPECT_EQ(gbkCodePoints("a\xC6\xBB\xB9\xFB\xC6"), U"a苹果");
}

// Text drawn only when read gives the pixels of text drawn at once, in the same order with
// the strokes between, each text in the font and colours of its own call.
TEST(DeviceContext, TextDrawnWhenReadGivesThePixelsOfTextDrawnAtOnce) {
    FontEngine fonts;
    Surface now(400, 200), later(400, 200);
    DeviceContext atOnce(now, &fonts, false), whenRead(later, &fonts, false, TextDrawing::whenRead);
    const auto draw = [](DeviceContext& dc) {
        FontRequest f;
        f.face = "微软雅黑";
        for (int i = 0; i < 70; ++i) {  // more calls than are kept waiting
            f.height = 20 + i % 3 * 10;
            dc.selectFont(f);
            dc.setBkColor({0x010101u * static_cast<unsigned>(i)});
            dc.setTextColor({0xFF00FFu - static_cast<unsigned>(i)});
            dc.textOut(i, i % 7 * 20, "苹果a");
        }
        dc.selectPen(createPen(psSolid, 3, {0x00FF00}));
        dc.setRop2(RasterOp::xorPen);
        dc.moveTo(0, 0);
        dc.lineTo(300, 150);  // XORs over the text
        dc.textOut(50, 150, "走");
        dc.textOut(60, 150, "  ");
    };
    draw(atOnce);
    draw(whenRead);
    EXPECT_FALSE(samePixels(now, later));  // the last two texts wait
    EXPECT_TRUE(samePixels(now, whenRead.surface()));
}

TEST(Fonts, EveryHeightGivesABoundedSize) {
    FontEngine fonts;
    FontRequest f;
    f.face = "微软雅黑";
    for (const int height : {INT_MIN, -40, 0, 40, INT_MAX}) {
        f.height = height;
        const auto m = fonts.metrics(f);
        ASSERT_TRUE(m.has_value()) << height;
        EXPECT_GT(m->ascent, 0) << height;
        EXPECT_LE(m->ascent + m->descent, 2 * 2048) << height;
    }
}

// With a display, what was drawn is on the screen before every wait longer than a refresh
// (a delay, a pace between frames) and at the end of every step; a shorter wait leaves it
// to the next refresh.
TEST(Platform, WhatIsDrawnIsShownBeforeALongWaitAndAtTheEndOfAStep) {
    quor::testing::TempDir dir;
    Settings settings = Settings::forTests(dir.data(), dir.work());
    settings.headless = false;
    settings.delayScale = 1;  // a pass lasts a nanosecond; the display's refresh is 16
    auto display = std::make_unique<quor::testing::MirrorDisplay>();
    quor::testing::MirrorDisplay& screen = *display;
    Platform os(settings, std::move(display));
    ASSERT_TRUE(os.windows.registerClass({"RenderWindow", 0, 0, nullptr}));
    os.windows.attachSceneSurface(*os.windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight}));
    os.windows.showScene();  // the blank window; the display's clock then stands still
    Surface& scene = *os.windows.sceneSurface();
    struct Case {
        const char* name;
        std::function<void()> after;
        bool shown;
    };
    const Case cases[] = {
        {"a delay within a refresh", [&] { os.delay(10); }, false},
        {"a delay longer than a refresh", [&] { os.delay(100); }, true},
        {"a pace longer than a refresh", [&] { os.paceScene(100); }, true},
        {"the end of a step", [&] { os.sceneStepShown(); }, true},
    };
    int x = 10;
    for (const Case& c : cases) {
        scene.setPixel(x += 10, 300, {0x00FF00});
        c.after();
        EXPECT_EQ(screen.shows(scene), c.shown) << c.name;
    }
}

}  // namespace
}  // namespace quor::platform
