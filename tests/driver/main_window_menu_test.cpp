// A menu scene and the main window it waits for: what is typed there is the choice, and
// closing the window ends the wait for the rest of the run.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gl_scenes/media_scenes.h"
#include "driver/main_window.h"
#include "support/test_world.h"

namespace quor {
namespace {

// A display that hands the wait what the user does: keys in the main window, then closing it.
struct TypingDisplay final : platform::DisplayBackend {
    std::vector<platform::InputEvent> events;
    bool present() const override { return true; }
    void poll(std::vector<platform::InputEvent>& out) override {
        out.insert(out.end(), events.begin(), events.end());
        events.clear();
    }
};

TEST(MainWindowMenu, TheMenuWaitsForTheMainWindowAndAfterwardsQuitStaysSeen) {
    auto display = std::make_unique<TypingDisplay>();
    TypingDisplay& user = *display;
    quor::testing::TestWorld t(std::move(display));
    platform::Platform& os = t.os;
    World& world = t.world;
    createMainWindow(world.mainWindow, os.windows, os.console);
    const platform::WindowId main = *world.mainWindow.window;
    // "1", a backspace and "3": the text reads " 3".
    user.events = {{platform::InputEvent::Kind::key, main, '1'}, {platform::InputEvent::Kind::key, main, 8},
                   {platform::InputEvent::Kind::key, main, '3'}, {platform::InputEvent::Kind::close, main, 0}};
    world.senses.scripts.objectActions[0] = 50;
    world.senses.scripts.objectActions[1] = 50;
    gl::sceneFilesMenu(world);
    EXPECT_EQ(world.mainWindow.typedText, " 3");
    ASSERT_EQ(os.shell.requests().size(), 1u);
    EXPECT_EQ(os.shell.requests()[0].target, "d:\\使用说明.doc");
    EXPECT_EQ(os.shell.requests()[0].outcome, platform::ShellOutcome::notARegularFile);
    EXPECT_TRUE(os.windows.quitPosted());

    // The second menu of the run returns at once with the same text; nothing more is typed.
    user.events = {{platform::InputEvent::Kind::key, main, '1'}};
    gl::sceneFilesMenu(world);
    EXPECT_EQ(world.mainWindow.typedText, " 3");
    EXPECT_EQ(os.shell.requests().size(), 2u);
    EXPECT_EQ(world.senses.cursors.objectCursor, 2);
}

}  // namespace
}  // namespace quor
