#include "driver/named_display.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace quor {
namespace {

using Said = std::vector<std::string>;

// The display variables as a case sets them ("" unset) while it lasts, and an opener that
// opens nothing and keeps the drivers it was asked for.
struct Environment {
    Environment(const char* display, const char* wayland)
        : display_("DISPLAY", valueOf(display)), wayland_("WAYLAND_DISPLAY", valueOf(wayland)) {}
    std::vector<std::string> asked;
    DisplayOpener none() {
        return [this](const std::string& drivers, bool, std::string& whyNot) {
            asked.push_back(drivers);
            whyNot = "no such display";
            return std::unique_ptr<platform::DisplayBackend>{};
        };
    }

private:
    static std::optional<std::string> valueOf(const char* value) {
        return *value ? std::optional<std::string>(value) : std::nullopt;
    }
    const quor::testing::ScopedEnv display_, wayland_;
};

// A display that cannot be opened is said first when the run starts, before the settings
// that are not taken, through the platform's notes.
TEST(NamedDisplay, OneThatCannotBeOpenedIsSaidAndTheRunGoesOnHeadless) {
    struct Case { const char* display; const char* wayland; std::string drivers, said; };
    const Case cases[] = {
        {":99", "", "x11", "no display at :99 (no such display); running headless"},
        {"", "wayland-9", "wayland", "no display at wayland-9 (no such display); running headless"},
        {":99", "wayland-9", "x11,wayland", "no display at :99 or wayland-9 (no such display); running headless"},
        // A name's control bytes are escaped, so that the note stays one line.
        {":9\nquor: x\x1b[2J", "", "x11", "no display at :9\\nquor: x\\x1b[2J (no such display); running headless"},
    };
    for (const auto& c : cases) {
        Environment env(c.display, c.wayland);
        quor::testing::TempDir dir;
        auto settings = platform::Settings::forTests(dir.data(), dir.work());
        settings.notes = {"QUOR_DELAY_SCALE: not taken"};
        EXPECT_EQ(openNamedDisplay(settings, env.none()), nullptr);
        EXPECT_EQ(env.asked, std::vector<std::string>{c.drivers});
        const platform::Platform os(settings);
        EXPECT_EQ(os.notes.recorded(), (Said{c.said, "QUOR_DELAY_SCALE: not taken"}));
    }
}

TEST(NamedDisplay, WithoutAVariableNothingIsOpenedOrSaid) {
    Environment env("", "");
    quor::testing::TempDir dir;
    auto settings = platform::Settings::forTests(dir.data(), dir.work());
    EXPECT_EQ(openNamedDisplay(settings, env.none()), nullptr);
    EXPECT_TRUE(env.asked.empty());
    EXPECT_TRUE(settings.notes.empty());
}

// It is opened with the settings' choice of windows.
TEST(NamedDisplay, OneThatOpensIsTheRunsAndNothingIsSaid) {
    Environment env(":0", "");
    for (const bool textureWindows : {false, true}) {
        quor::testing::TempDir dir;
        auto settings = platform::Settings::forTests(dir.data(), dir.work());
        settings.textureWindows = textureWindows;
        std::optional<bool> asked;
        const auto opened = openNamedDisplay(settings, [&asked](const std::string&, bool textures, std::string&) {
            asked = textures;
            return std::unique_ptr<platform::DisplayBackend>(std::make_unique<platform::HeadlessDisplay>());
        });
        EXPECT_NE(opened, nullptr);
        EXPECT_EQ(asked, textureWindows);
        EXPECT_TRUE(settings.notes.empty());
    }
}

}  // namespace
}  // namespace quor
