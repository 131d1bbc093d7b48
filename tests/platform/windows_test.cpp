#include "platform/windows/windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/mirror_display.h"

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

// A window class "c" whose windows add each character typed to `typed` and end the run
// when they close.
WindowClass typingClass(WindowSystem& windows, std::string& typed) {
    return {"c", 0, 0, [&windows, &typed](WindowId, Message m, std::uintptr_t w, std::intptr_t) -> long {
        if (m == Message::character) typed += static_cast<char>(w);
        if (m == Message::destroy) windows.postQuit(0);
        return 0;
    }};
}

// The class of scene windows, registered once.
void registerSceneClass(WindowSystem& windows) { ASSERT_TRUE(windows.registerClass({"RenderWindow", 0, 0, nullptr})); }

// A new scene window, drawing on the scene surface.
WindowId openSceneWindow(WindowSystem& windows) {
    const WindowId id = *windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight});
    windows.attachSceneSurface(id);
    return id;
}

// A window system on a display that keeps what it was shown, one scene window open.
struct MirroredScene {
    std::unique_ptr<quor::testing::MirrorDisplay> display = std::make_unique<quor::testing::MirrorDisplay>();
    quor::testing::MirrorDisplay& seen = *display;
    WindowSystem windows{std::move(display)};
    const WindowId scene = (registerSceneClass(windows), openSceneWindow(windows));
};

TEST(Windows, KeysBecomeCharactersOnlyWhenTranslatedAndClosingPostsAStickyQuit) {
    std::vector<InputEvent> pending;
    WindowSystem windows(std::make_unique<FakeDisplay>(&pending));
    std::string typed;
    const WindowClass cls = typingClass(windows, typed);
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

// In the middle of a long step nothing dispatches, but every show takes what the user
// did (here, closing the main window), and the next dispatch honours it.
TEST(Windows, WhatTheUserDoesDuringAStepIsTakenWhenTheSceneIsShownAndHonouredLater) {
    std::vector<InputEvent> pending;
    WindowSystem windows(std::make_unique<FakeDisplay>(&pending));
    ASSERT_TRUE(windows.registerClass({"c", 0, 0, [&](WindowId, Message m, std::uintptr_t, std::intptr_t) -> long {
        if (m == Message::destroy) windows.postQuit(0);
        return 0;
    }}));
    const WindowId main = *windows.createWindow({"c", "quor_0", 0, 0, 40, 30});
    pending = {{InputEvent::Kind::close, main, 0}};
    windows.showScene();
    EXPECT_TRUE(pending.empty());
    EXPECT_FALSE(windows.quitPosted());
    windows.dispatchOne(false);
    EXPECT_TRUE(windows.quitPosted());
}

TEST(Windows, HeadlessHasNoDisplay) {
    WindowSystem windows(nullptr);
    EXPECT_FALSE(windows.hasDisplay());
    EXPECT_FALSE(windows.dispatchOne(true));
    // Nobody can close the main window: a wait for it ends at once, and stays ended.
    windows.waitForQuit();
    EXPECT_TRUE(windows.quitPosted());
    windows.waitForQuit();
}

TEST(Windows, TheQuitWaitTypesKeysUntilTheWindowClosesAndThenReturnsAtOnce) {
    std::vector<InputEvent> pending;
    WindowSystem windows(std::make_unique<FakeDisplay>(&pending));
    std::string typed;
    const WindowClass cls = typingClass(windows, typed);
    ASSERT_TRUE(windows.registerClass(cls));
    const auto id = windows.createWindow({"c", "t"});
    ASSERT_TRUE(id.has_value());
    pending = {{InputEvent::Kind::key, *id, '1'}, {InputEvent::Kind::key, *id, '2'}, {InputEvent::Kind::close, *id, 0}};
    windows.waitForQuit();
    EXPECT_EQ(typed, "12");
    pending = {{InputEvent::Kind::key, *id, '3'}};
    windows.waitForQuit();  // sticky: nothing more is taken
    EXPECT_EQ(typed, "12");
}

// A display that remembers what it was shown.
struct ShowingDisplay final : DisplayBackend {
    std::vector<std::pair<WindowId, WindowRecord>> changes;
    std::vector<std::pair<WindowId, const Surface*>> shown;
    bool present() const override { return true; }
    void windowChanged(WindowId id, const WindowRecord& r) override { changes.emplace_back(id, r); }
    bool showPixels(WindowId id, const Surface& s, const PixelRect&) override {
        shown.emplace_back(id, &s);
        return true;
    }
    void poll(std::vector<InputEvent>&) override {}
};

TEST(Windows, DrawingStartsOnTheConsoleStandInAndMovesToTheSceneSurface) {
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

    EXPECT_EQ(windows.sceneSurface()->pixel(100, 100).value, 0x00FFFFu);

    // A new scene window draws on the same pixels, blank again, with a fresh device context.
    const auto second = windows.createWindow({"RenderWindow", "Drumel", 0, 0, sceneWidth, sceneHeight});
    DeviceContext& dc2 = windows.attachSceneSurface(*second);
    EXPECT_EQ(&dc2.surface(), windows.sceneSurface());
    EXPECT_EQ(dc2.rop(), RasterOp::copyPen);
    EXPECT_EQ(windows.sceneSurface()->pixel(100, 100).value, 0u);
    EXPECT_EQ(windows.windowDc(*first), nullptr);  // only the newest keeps a device context
    EXPECT_EQ(windows.windowDc(*second), &dc2);
    EXPECT_TRUE(windows.record(*second).onSceneSurface);
    EXPECT_TRUE(seen.changes.back().second.onSceneSurface);

    windows.showScene();
    ASSERT_FALSE(seen.shown.empty());
    EXPECT_EQ(seen.shown.back().first, *second);
    EXPECT_EQ(seen.shown.back().second, windows.sceneSurface());
}

// The scene is given to the display at most once a refresh, and a picture it was not
// given reaches it once a refresh has passed, before a wait longer than a refresh, or at
// the end of a step: only a picture replaced within a refresh is never shown. Whatever
// drew on the surface, its unshown pixels decide; those the display could not take stay
// owed to the next show.
TEST(Windows, TheSceneIsShownAtMostOnceARefreshAndNoPictureIsLeftUnshown) {
    // s: a pixel drawn, then a show with nothing after it; d: a show with nothing drawn;
    // w: a show before a wait of 20; v: before a wait of 10 (the refresh is 16); n: the
    // end of a step; f: the display's next show fails.
    struct Case {
        const char* name;
        std::vector<std::pair<long long, char>> steps;
        std::vector<long long> shownAt;
    };
    const std::vector<Case> cases{
        {"the first at once, the next once a refresh has passed", {{0, 's'}, {5, 's'}, {10, 'd'}, {16, 'd'}}, {0, 16}},
        {"replaced within a refresh", {{0, 's'}, {5, 's'}, {8, 's'}, {20, 's'}}, {0, 20}},
        {"before a wait longer than a refresh", {{0, 's'}, {5, 's'}, {6, 'w'}}, {0, 6}},
        {"a shorter wait leaves it to the refresh", {{0, 's'}, {5, 's'}, {6, 'v'}, {17, 'd'}}, {0, 17}},
        {"the end of a step", {{0, 's'}, {3, 's'}, {4, 'n'}, {5, 'n'}}, {0, 4}},
        {"the refresh counts from the last picture shown", {{0, 's'}, {3, 's'}, {4, 'n'}, {10, 's'}, {19, 'd'}, {20, 'd'}}, {0, 4, 20}},
        {"nothing new, nothing shown", {{0, 's'}, {30, 'd'}, {40, 'n'}, {50, 'w'}}, {0}},
        {"a failed show is owed", {{0, 's'}, {20, 'f'}, {20, 's'}, {21, 'd'}, {22, 'n'}}, {0, 22}},
    };
    for (const Case& c : cases) {
        MirroredScene m;
        quor::testing::MirrorDisplay& seen = m.seen;
        WindowSystem& windows = m.windows;
        Surface& scene = *windows.sceneSurface();
        std::vector<long long> shownAt;
        int shows = 0;
        for (const auto& [at, what] : c.steps) {
            seen.now = at;
            switch (what) {
            case 's':
                scene.setPixel(static_cast<int>(at), 7, {0xFFFFFF});
                windows.showScene();
                break;
            case 'd': windows.showScene(); break;
            case 'w': windows.showScene(20); break;
            case 'v': windows.showScene(10); break;
            case 'n': windows.showScene(nothingFollows); break;
            case 'f': seen.failures = 1; break;
            }
            if (seen.sceneShows > shows) shownAt.push_back(at);
            shows = seen.sceneShows;
        }
        EXPECT_EQ(shownAt, c.shownAt) << c.name;
        windows.showScene(nothingFollows);
        EXPECT_TRUE(seen.shows(scene)) << c.name;
    }
}

// Before the program waits for the user, the display shows what is new: the final loop
// and the menus wait so.
TEST(Windows, TheSceneIsShownBeforeAWaitForTheUser) {
    MirroredScene m;
    m.windows.showScene();
    m.windows.sceneSurface()->setPixel(100, 200, {0x123456});
    m.windows.showScene();  // within the refresh: not yet
    EXPECT_FALSE(m.seen.shows(*m.windows.sceneSurface()));
    m.windows.waitForInput();
    EXPECT_EQ(m.seen.waits, 1);
    EXPECT_TRUE(m.seen.shows(*m.windows.sceneSurface()));
}

// A screen that lost the scene's picture (the window was covered) is given all of it
// again at the next show, though nothing new was drawn.
TEST(Windows, AnExposedSceneWindowIsShownWholeAgain) {
    MirroredScene m;
    m.windows.sceneSurface()->setPixel(100, 200, {0x123456});
    m.windows.showScene(nothingFollows);
    ASSERT_TRUE(m.seen.shows(*m.windows.sceneSurface()));
    std::fill(m.seen.screen.begin(), m.seen.screen.end(), std::uint8_t{0xAB});
    m.windows.deliver({InputEvent::Kind::exposed, m.scene, 0}, false);
    m.seen.now += m.seen.refresh;
    m.windows.showScene();
    EXPECT_TRUE(m.seen.shows(*m.windows.sceneSurface()));
}

bool blank(const Surface& s) {
    return std::all_of(s.rgb().begin(), s.rgb().end(), [](std::uint8_t b) { return b == 0; });
}

// Whatever drew on a scene window, and wherever, the next scene window opens blank.
TEST(Windows, EverySceneWindowOpensBlank) {
    FontRequest font;
    font.height = 40;
    font.face = "微软雅黑";
    struct Drawing {
        const char* what;
        std::function<void(DeviceContext&)> draw;
    };
    const Drawing drawings[] = {
        {"a thin line across and beyond the surface", [](DeviceContext& dc) {
             dc.selectPen(createPen(psSolid, 1, {0xFFFFFF}));
             dc.moveTo(-50, 3);
             dc.lineTo(4000, 1900);
         }},
        {"a wide line along the right edge", [](DeviceContext& dc) {
             dc.selectPen(createPen(psSolid, 10, {0x0000FF}));
             dc.moveTo(3279, 0);
             dc.lineTo(3279, 1857);
         }},
        {"a filled ellipse under XOR", [](DeviceContext& dc) {
             dc.setRop2(RasterOp::xorPen);
             dc.selectPen(createPen(psSolid, 3, {0x00FF00}));
             dc.ellipse(100, 100, 900, 700);
         }},
        {"text in the bottom corner", [&](DeviceContext& dc) {
             dc.selectFont(font);
             dc.setBkColor({0xb464c8});
             dc.textOut(3230, 1830, "苹果");
         }},
        {"one pixel", [](DeviceContext& dc) { dc.surface().setPixel(0, 1857, {0xFFFFFF}); }},
        {"strokes far apart", [&](DeviceContext& dc) {
             dc.selectPen(createPen(psSolid, 10, {0xFF00FF}));
             dc.moveTo(0, 0);
             dc.lineTo(20, 20);
             dc.selectFont(font);
             dc.textOut(3000, 1500, "果");
         }},
    };
    WindowSystem windows(nullptr);
    registerSceneClass(windows);
    openSceneWindow(windows);
    for (const Drawing& d : drawings) {
        SCOPED_TRACE(d.what);
        d.draw(windows.drawingDc());
        EXPECT_FALSE(blank(*windows.sceneSurface()));
        openSceneWindow(windows);
        EXPECT_TRUE(blank(*windows.sceneSurface()));
    }
}

// A minimised scene window stays minimised until the next scene window, which is shown.
TEST(Windows, AMinimisedSceneWindowIsRecordedAndTheNextOneShows) {
    auto display = std::make_unique<ShowingDisplay>();
    ShowingDisplay& seen = *display;
    WindowSystem windows(std::move(display));
    registerSceneClass(windows);
    const auto open = [&] {
        const WindowId id = openSceneWindow(windows);
        WindowRecord r = windows.record(id);
        r.visible = true;
        windows.setRecord(id, r);
        return id;
    };
    const WindowId first = open();
    EXPECT_FALSE(windows.record(first).minimised);
    windows.minimise(first);
    EXPECT_TRUE(windows.record(first).minimised);
    EXPECT_EQ(seen.changes.back().first, first);
    EXPECT_TRUE(seen.changes.back().second.minimised);

    const WindowId second = open();
    EXPECT_FALSE(windows.record(second).minimised);
    EXPECT_EQ(seen.changes.back().first, second);
    EXPECT_TRUE(seen.changes.back().second.visible);
    EXPECT_FALSE(seen.changes.back().second.minimised);

    // Headless the request is kept on the record all the same.
    WindowSystem headless(nullptr);
    ASSERT_TRUE(headless.registerClass({"c", 0, 0, nullptr}));
    const WindowId id = *headless.createWindow({"c", "t", 0, 0, 40, 30});
    headless.minimise(id);
    EXPECT_TRUE(headless.record(id).minimised);
    headless.minimise(99);  // an unknown window: nothing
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
