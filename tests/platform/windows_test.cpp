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

}  // namespace
}  // namespace quor::platform
