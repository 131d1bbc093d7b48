#include "platform/windows.h"

#include <gtest/gtest.h>

namespace quor::platform {
namespace {

struct FakeDisplay final : DisplayBackend {
    std::vector<InputEvent>* pending;
    explicit FakeDisplay(std::vector<InputEvent>* p) : pending(p) {}
    bool present() const override { return true; }
    void poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), pending->begin(), pending->end());
        pending->clear();
    }
};

TEST(Windows, KeysBecomeCharactersOnlyWhenTranslatedAndClosingPostsAStickyQuit) {
    std::vector<InputEvent> pending;
    WindowSystem windows(std::make_unique<FakeDisplay>(&pending));
    std::string typed;
    WindowClass cls{"c", 0, 0, [&](WindowId, Message m, std::uintptr_t w, std::intptr_t) -> long {
        if (m == Message::character) typed += static_cast<char>(w);
        if (m == Message::destroy) windows.postQuit(0);
        return 0;
    }};
    ASSERT_TRUE(windows.registerClass(cls));
    EXPECT_FALSE(windows.registerClass(cls));
    const auto id = windows.createWindow({"c", "t"});
    ASSERT_TRUE(id.has_value());
    EXPECT_FALSE(windows.createWindow({"unknown", "t"}).has_value());

    pending = {{InputEvent::Kind::key, *id, 'a'}};
    while (windows.dispatchOne(false)) {}
    pending = {{InputEvent::Kind::key, *id, 'b'}};
    while (windows.dispatchOne(true)) {}
    EXPECT_EQ(typed, "b");

    EXPECT_FALSE(windows.quitPosted());
    pending = {{InputEvent::Kind::close, *id, 0}};
    while (windows.dispatchOne(false)) {}
    EXPECT_TRUE(windows.quitPosted());
    EXPECT_TRUE(windows.record(*id).destroyed);
    EXPECT_FALSE(windows.dispatchOne(false));
    EXPECT_TRUE(windows.quitPosted());
}

TEST(Windows, HeadlessHasNoDisplay) {
    WindowSystem windows(nullptr);
    EXPECT_FALSE(windows.hasDisplay());
    EXPECT_FALSE(windows.dispatchOne(true));
}

// A display that remembers what it was shown.
struct ShowingDisplay final : DisplayBackend {
    std::vector<std::pair<WindowId, WindowRecord>> changes;
    std::vector<std::pair<WindowId, const Surface*>> shown;
    bool present() const override { return true; }
    void windowChanged(WindowId id, const WindowRecord& r) override { changes.emplace_back(id, r); }
    void showPixels(WindowId id, const Surface& s) override { shown.emplace_back(id, &s); }
    void poll(std::vector<InputEvent>&) override {}
};

TEST(Windows, DrawingStartsOnTheConsoleStandInAndMovesToTheSharedSceneSurface) {
    auto display = std::make_unique<ShowingDisplay>();
    ShowingDisplay& seen = *display;
    WindowSystem windows(std::move(display));
    DeviceContext& console = windows.drawingDc();
    EXPECT_EQ(console.surface().width(), consoleClientWidth);
    EXPECT_EQ(windows.sceneSurface(), nullptr);
    ASSERT_TRUE(windows.registerClass({"RenderWindow", 0, 0, nullptr}));

    const auto first = windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight});
    DeviceContext& dc1 = windows.attachSceneSurface(*first);
    EXPECT_EQ(&windows.drawingDc(), &dc1);
    ASSERT_NE(windows.sceneSurface(), nullptr);
    EXPECT_EQ(windows.sceneSurface()->width(), sceneWidth);
    EXPECT_EQ(windows.sceneSurface()->height(), sceneHeight);
    EXPECT_EQ(windows.sceneSurface()->pixel(100, 100).value, 0u);  // blank
    dc1.setRop2(RasterOp::xorPen);
    dc1.selectPen(createPen(psSolid, 5, {0x00FFFF}));
    dc1.moveTo(90, 100);
    dc1.lineTo(110, 100);

    // A new scene window draws on the same pixels with a fresh device context.
    const auto second = windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight});
    DeviceContext& dc2 = windows.attachSceneSurface(*second);
    EXPECT_EQ(&dc2.surface(), windows.sceneSurface());
    EXPECT_EQ(dc2.rop(), RasterOp::copyPen);
    EXPECT_EQ(windows.sceneSurface()->pixel(100, 100).value, 0x00FFFFu);
    EXPECT_EQ(windows.windowDc(*first), nullptr);  // only the newest keeps a device context
    EXPECT_EQ(windows.windowDc(*second), &dc2);
    EXPECT_TRUE(windows.record(*second).onSceneSurface);
    EXPECT_TRUE(seen.changes.back().second.onSceneSurface);

    windows.showScene();
    ASSERT_FALSE(seen.shown.empty());
    EXPECT_EQ(seen.shown.back().first, *second);
    EXPECT_EQ(seen.shown.back().second, windows.sceneSurface());
}

TEST(Windows, PaintingErasesWithTheClassBrushWhenAskedAndShowsTheResult) {
    auto display = std::make_unique<ShowingDisplay>();
    ShowingDisplay& seen = *display;
    WindowSystem windows(std::move(display));
    ASSERT_TRUE(windows.registerClass({"c", 0, 5, nullptr}));
    const auto id = windows.createWindow({"c", "t", 0, 0, 40, 30});
    DeviceContext* dc = windows.windowDc(*id);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->surface().pixel(3, 3), backgroundColour(5));
    dc->surface().fill({0x0000FF});
    windows.beginPaint(*id);
    EXPECT_EQ(dc->surface().pixel(3, 3).value, 0x0000FFu);  // nothing asked to erase
    windows.invalidate(*id);
    windows.beginPaint(*id);
    EXPECT_EQ(dc->surface().pixel(3, 3).value, 0xF0F0F0u);
    windows.endPaint(*id);
    ASSERT_FALSE(seen.shown.empty());
    EXPECT_EQ(seen.shown.back().first, *id);
}

TEST(Windows, TypedTextBecomesGbkKeys) {
    const auto keys = typedKeys(7, "a\xe8\x8b\xb9\xf0\x9f\x98\x80");  // "a", 苹, and an emoji without a GBK form
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].character, 'a');
    EXPECT_EQ(keys[1].character, 0xC6);
    EXPECT_EQ(keys[2].character, 0xBB);
    EXPECT_EQ(keys[2].window, 7);
    EXPECT_EQ(keys[2].kind, InputEvent::Kind::key);
}

}  // namespace
}  // namespace quor::platform
