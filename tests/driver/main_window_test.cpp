#include "driver/main_window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "intake/input_files.h"
#include "support/draw_trace.h"
#include "support/mirror_display.h"
#include "support/test_world.h"

namespace quor {
namespace {

TEST(TypedText, BackspaceBlanksAndTheTextIsBounded) {
    std::string typed;
    typeCharacter(typed, 8);
    EXPECT_EQ(typed, "");
    for (unsigned char c : {'1', '\b', '2'}) typeCharacter(typed, c);
    EXPECT_EQ(typed, " 2");
    EXPECT_EQ(std::atoi(typed.c_str()), 2);
    std::string full(typedTextCapacity, 'x');
    typeCharacter(full, 'y');
    EXPECT_EQ(full.size(), typedTextCapacity);
    EXPECT_EQ(full.back(), 'x');
}

TEST(MainWindow, OpensTopmostAndTypedCharactersArePainted) {
    quor::testing::TestWorld t;
    auto& windows = t.os.windows;
    createMainWindow(t.world.mainWindow, windows, t.os.console);
    ASSERT_TRUE(t.world.mainWindow.window.has_value());
    const auto id = *t.world.mainWindow.window;
    const auto& r = windows.record(id);
    EXPECT_EQ(r.title, "quor_0");
    EXPECT_EQ(r.className, "quor_Class");
    EXPECT_TRUE(r.topmost);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 20);
    EXPECT_EQ(r.width, 3280);
    EXPECT_EQ(r.height, 1858 - 60);
    EXPECT_EQ(t.os.console.placement(), (platform::ConsoleRect{1280 - 480, 0, 800, 30}));

    windows.post(id, platform::Message::character, 'a');
    windows.post(id, platform::Message::character, 'b');
    while (windows.dispatchOne(false)) {}
    EXPECT_EQ(t.world.mainWindow.typedText, "ab");
    // One repaint for both characters: in the fixed font, the first three bytes and then the
    // whole text at (0, 0).
    const auto texts = quor::testing::textsOf(windows.windowDc(id)->trace());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "ab");
    EXPECT_EQ(texts[1].text, "ab");
    EXPECT_EQ(texts[1].font, platform::systemFixedFont());
    EXPECT_EQ(texts[1].x, 0);
    EXPECT_EQ(texts[1].y, 0);

    EXPECT_FALSE(windows.quitPosted());
    windows.deliver({platform::InputEvent::Kind::close, id, 0}, false);
    EXPECT_TRUE(windows.quitPosted());
}

TEST(MainWindow, ASecondRegistrationIsReportedAndStartUpGoesOn) {
    quor::testing::TestWorld t;
    createMainWindow(t.world.mainWindow, t.os.windows, t.os.console);
    MainWindowState second;
    createMainWindow(second, t.os.windows, t.os.console);
    EXPECT_EQ(t.log(), "RegisterClassEx error:1410\n");
    EXPECT_TRUE(second.window.has_value());
}

// With a display, the wait for the signal takes the windows' events as every other wait
// does: closing the main window ends it (the run then ends as after its sentences), and the
// wait is said on the run's notes.
TEST(MainWindow, ClosingItEndsTheWaitForTheSignal) {
    auto display = std::make_unique<quor::testing::MirrorDisplay>();
    quor::testing::MirrorDisplay& screen = *display;
    quor::testing::TestWorld t(std::move(display), [](platform::Settings& s) { s.headless = false; });
    createMainWindow(t.world.mainWindow, t.os.windows, t.os.console);
    ASSERT_TRUE(t.world.mainWindow.window.has_value());
    screen.atWait = {{platform::InputEvent::Kind::close, *t.world.mainWindow.window, 0}};
    EXPECT_FALSE(intake::waitForInputSignal(t.os.files, t.os.console, std::chrono::milliseconds(0), 3, &t.os.notes,
                                            &t.os.windows));
    EXPECT_TRUE(t.os.windows.quitPosted());
    EXPECT_EQ(screen.waits, 1);
    EXPECT_EQ(t.log(), "创建文件失败！");  // one read of the missing signal file
    ASSERT_EQ(t.os.notes.recorded().size(), 1u);
    EXPECT_TRUE(t.os.notes.recorded()[0].starts_with("waiting for the signal file ")) << t.os.notes.recorded()[0];
}

}  // namespace
}  // namespace quor
