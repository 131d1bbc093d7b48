/*
 * Checks the labels drawn as text: their wording, font and colours, how they are cut to length,
 * and when they reach the screen. Most tests draw through the Labels fixture and read the last
 * text back from the drawing context's trace, some also comparing it with the copy kept in the
 * world's label state. The two can differ, because the kept text is cut by bytes and may end in
 * half a GBK character, which the drawn text leaves out. The display test builds its own world,
 * since it needs a screen and a real delay.
 */
#include "drawing/text_labels.h"

#include <gtest/gtest.h>

#include "platform/text/encoding.h"
#include "support/draw_trace.h"
#include "support/mirror_display.h"
#include "support/test_world.h"

namespace quor::drawing {
namespace {

using quor::testing::DrawnText;

// Member order matters: dc and tools are taken from t, so t must be built first.
struct Labels {
    quor::testing::TestWorld t;
    platform::DeviceContext& dc = t.os.windows.drawingDc();
    LabelTools tools{t.world.labels, t.os.clock, t.os.delay};

    DrawnText last() const {
        // With nothing drawn this gives a default DrawnText, so a drawer that draws nothing fails
        // its comparison instead of reading the back of an empty list.
        const auto texts = quor::testing::textsOf(dc.trace());
        return texts.empty() ? DrawnText{} : texts.back();
    }
};

// The face is the same for all labels. Fields not set here keep FontRequest's defaults, and the
// test compares the whole request.
platform::FontRequest style(int height, int width, int weight, bool italic, int pitch) {
    platform::FontRequest f;
    f.height = height;
    f.width = width;
    f.weight = weight;
    f.italic = italic;
    f.pitchAndFamily = pitch;
    f.face = "微软雅黑";
    return f;
}

const platform::Colorref labelBk{0xb464c8}, labelFg{0x96c864};

// The wording is exact, including the trailing space of the count and level labels. The level
// label puts its first number before 层级 and its second number and the text after it. Clearing an
// area is itself a text: 25 spaces in the small text's font and colours.
TEST(TextLabels, EachDrawerFormatsItsLabelInItsFontAndColours) {
    struct Case {
        const char* name;
        std::function<void(Labels&)> draw;
        std::string text;
        platform::FontRequest font;
        std::uint32_t bk, fg;
    };
    const auto smallBold = style(20, 20, 700, true, 0x20), largeBold = style(50, 50, 700, true, 0x20);
    const auto level = style(40, 10, 700, true, 0x20), plain = style(20, 0, 400, false, 0);
    const std::vector<Case> cases{
        {"count 0", [](Labels& l) { drawCountLabel(l.tools, l.dc, 0, 50, 500); }, "动作次数=0 ", smallBold, 0xb464c8, 0x96c864},
        {"negative count", [](Labels& l) { drawCountLabel(l.tools, l.dc, -3, 50, 500); }, "动作次数=-3 ", smallBold, 0xb464c8, 0x96c864},
        {"empty query", [](Labels& l) { drawQueryLabel(l.tools, l.dc, "", 400, 700); }, "=->?--", largeBold, 0xb464c8, 0x96c864},
        {"query", [](Labels& l) { drawQueryLabel(l.tools, l.dc, "谁", 400, 700); }, "=谁->?--", largeBold, 0xb464c8, 0x96c864},
        {"query number", [](Labels& l) { drawQueryNumberLabel(l.tools, l.dc, 5, 600, 700); }, "=5->?--", largeBold, 0xb464c8, 0x96c864},
        {"big", [](Labels& l) { drawBigText(l.tools, l.dc, "苹果", 200, 500); }, "苹果", largeBold, 0xb464c8, 0x96c864},
        {"small", [](Labels& l) { drawSmallText(l.tools, l.dc, "我吃苹果", 300, 100); }, "我吃苹果", plain, 0xffffff, 0xff00ff},
        {"blank", [](Labels& l) { clearTextArea(l.tools, l.dc, 300, 100); }, std::string(25, ' '), plain, 0xffffff, 0xff00ff},
        {"level", [](Labels& l) { drawLevelLabel(l.tools, l.dc, "他", 2, 2, 80, 600); }, "2层级2他 ", level, 0xb464c8, 0x96c864},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh world for each case, so that last() cannot return the text of the case before.
        Labels l;
        k.draw(l);
        const DrawnText d = l.last();
        EXPECT_EQ(d.text, k.text);
        EXPECT_EQ(d.font, k.font);
        EXPECT_EQ(d.bkColour.value, k.bk);
        EXPECT_EQ(d.textColour.value, k.fg);
    }
}

TEST(TextLabels, LongLabelsAreCutToTheirLimitAndTheBuffersNeverOverflow) {
    Labels l;
    // The full label would be 1 + 20 + 5 = 26 bytes; 20 are kept, so the last letter and the whole
    // "->?--" tail are lost.
    drawQueryLabel(l.tools, l.dc, "abcdefghijklmnopqrst", 400, 700);
    EXPECT_EQ(l.last().text, "=abcdefghijklmnopqrs");
    EXPECT_EQ(l.t.world.labels.shortLabelText, "=abcdefghijklmnopqrs");
    drawQueryLabel(l.tools, l.dc, "ab", 400, 700);
    EXPECT_EQ(l.last().text, "=ab->?--");  // nothing of the longer label's tail
    drawBigText(l.tools, l.dc, std::string(150, 'x'), 200, 500);
    EXPECT_EQ(l.last().text, std::string(100, 'x'));
    EXPECT_EQ(l.t.world.labels.longLabelText.size(), longLabelCapacity);
    // Ten digits, four bytes for 层级, three digits and two for 一 make 19, so the 20th byte is the
    // first half of 二. It is kept in the state but not drawn.
    drawLevelLabel(l.tools, l.dc, "一二三四五六七八九十", 1234567890, 456, 80, 600);
    EXPECT_EQ(l.t.world.labels.levelLabelText.size(), levelLabelCapacity);
    EXPECT_EQ(l.last().text, "1234567890层级456一");  // 19 of the 20 bytes: no half of 二
}

TEST(TextLabels, AGbkTextCutInsideACharacterDrawsNoHalfCharacter) {
    Labels l;
    // Ten two-byte characters: "=" and 19 bytes fit, the last of them a lone lead byte.
    drawQueryLabel(l.tools, l.dc, "一二三四五六七八九十", 400, 700);
    // The kept text still holds the lone lead byte, which the drawn text below has lost.
    EXPECT_EQ(l.t.world.labels.shortLabelText.size(), 20u);
    EXPECT_EQ(l.last().text, "=一二三四五六七八九");
    EXPECT_TRUE(platform::gbkToUtf8Strict(l.last().text).has_value());
    // The limit counts bytes: 2 would split 一 after its first byte, so only "a" remains, while 3
    // holds both characters.
    EXPECT_EQ(cutWholeCharacters("a一", 2), "a");
    EXPECT_EQ(cutWholeCharacters("a一", 3), "a一");
}

// The label reads the clock between the readings taken before and after it is drawn.
TEST(TextLabels, ElapsedLabelReadsTheClockItself) {
    Labels l;
    const std::string head = "过程时间=";
    const auto clock = [&] { return static_cast<int>(l.t.os.clock.millisSinceStart()); };
    const auto elapsedShown = [&] {
        const std::string text = l.last().text;
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        EXPECT_EQ(text.back(), ' ');
        // stoi takes the sign and digits and stops at the trailing space.
        return std::stoi(text.substr(head.size()));
    };
    const int before = clock();
    // A start in the future must show as a negative time. If the clock reads 40 before and 43
    // after, the label shows between -1000000 and -999997.
    drawElapsedLabel(l.tools, l.dc, before + 1000000, 50, 550);
    int after = clock();
    EXPECT_GE(elapsedShown(), -1000000);
    EXPECT_LE(elapsedShown(), after - before - 1000000);
    drawElapsedLabel(l.tools, l.dc, before, 50, 550);
    after = clock();
    EXPECT_GE(elapsedShown(), 0);
    EXPECT_LE(elapsedShown(), after - before);
    EXPECT_EQ(l.t.world.labels.elapsedLabelText, l.last().text);
}

TEST(TextLabels, TextIsOpaqueAndStaysWhenDrawnTwiceEvenUnderXor) {
    Labels l;
    // If text obeyed the raster op, the second drawing would cancel the first and the comparison
    // below would fail.
    l.dc.setRop2(platform::RasterOp::xorPen);
    drawCountLabel(l.tools, l.dc, 7, 50, 500);
    const platform::Surface once = l.dc.surface();
    drawCountLabel(l.tools, l.dc, 7, 50, 500);
    EXPECT_TRUE(std::equal(once.rgb().begin(), once.rgb().end(), l.dc.surface().rgb().begin()));
    // The cells carry the background colour, the strokes the text colour.
    int background = 0, text = 0;
    // Twenty rows, the height of the count label's font, starting at the y the label was drawn at.
    for (int y = 500; y < 520; ++y)
        for (int x = 50; x < 250; ++x) {
            background += once.pixel(x, y) == labelBk;
            text += once.pixel(x, y) == labelFg;
        }
    EXPECT_GT(background, 100);
    EXPECT_GT(text, 10);
}

// A label is followed by its delay: with a display, the label is on the screen before
// that wait when the wait is longer than a refresh, whoever drew it.
TEST(TextLabels, ALabelIsOnTheScreenBeforeItsDelay) {
    auto display = std::make_unique<quor::testing::MirrorDisplay>();
    // Taken before the display is moved into the world. The object itself stays where it is, so
    // the reference holds while t lives.
    quor::testing::MirrorDisplay& screen = *display;
    quor::testing::TestWorld t(std::move(display), [](platform::Settings& s) {
        s.headless = false;
        s.delayScale = 1;  // the label's 101 passes: 101 ns, longer than the display's refresh of 16
    });
    platform::WindowSystem& windows = t.os.windows;
    ASSERT_TRUE(windows.registerClass({"RenderWindow", 0, 0, nullptr}));
    windows.attachSceneSurface(*windows.createWindow({"RenderWindow", "Drumel", 0, 0, 3280, 1858}));
    windows.showScene();  // the blank window; the display's clock then stands still
    // Stays -1 if no wait finds the scene on the screen, so a label shown too late fails the same
    // check as one that is missing.
    int labelPixelsAtTheWait = -1;
    // Set after showScene, so that the waits seen are those of the label drawn below.
    t.os.delay.watch([&](long long) {
        if (!screen.shows(*windows.sceneSurface())) return;
        labelPixelsAtTheWait = 0;
        for (int y = 700; y < 760; ++y)
            for (int x = 600; x < 900; ++x) labelPixelsAtTheWait += screen.pixel(x, y) == labelBk;
    });
    drawQueryLabel({t.world.labels, t.os.clock, t.os.delay}, windows.drawingDc(), "6", 600, 700);
    EXPECT_GT(labelPixelsAtTheWait, 1000);
}

TEST(TextLabels, TheNamedFaceIsSubstitutedByAChineseFont) {
    quor::testing::TestWorld t;
    auto& fonts = t.os.windows.fonts();
    const auto match = fonts.match("微软雅黑");
    // Fatal because the message below reads match->family.
    ASSERT_TRUE(match.has_value());
    const platform::FontRequest f = style(50, 50, 700, true, 0x20);
    // Labels mix Chinese with ASCII signs, so the substitute must have glyphs for both.
    EXPECT_TRUE(fonts.hasGlyph(f, U'动')) << match->family;
    EXPECT_TRUE(fonts.hasGlyph(f, U'='));
}

}  // namespace
}  // namespace quor::drawing
