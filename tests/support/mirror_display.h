// A display that keeps its own copy of the scene as it was shown (the screen), so that a
// test can tell whether what was drawn reached it. Its clock moves only when the test
// moves it: after the first picture, only the shows that must come (before a wait longer
// than a refresh, at the end of a step, before a wait for the user) reach it.
#pragma once
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/windows/windows.h"

namespace quor::testing {

struct MirrorDisplay final : platform::DisplayBackend {
    long long now = 0;
    long long refresh = 16;
    int failures = 0;  // the next shows of the scene that fail
    int sceneShows = 0;
    std::vector<std::uint8_t> screen;  // the scene's pixels as shown, empty before the first show
    // Given at the wait for the user, then nothing more: a test closes the main window so.
    std::vector<platform::InputEvent> atWait;
    std::function<void()> onWait;  // runs at each wait for the user, before it returns
    int waits = 0;

    bool present() const override { return true; }
    long long refreshNanos() const override { return refresh; }
    long long nanosNow() const override { return now; }
    void poll(std::vector<platform::InputEvent>&) override {}
    void wait(std::vector<platform::InputEvent>& events, long long) override {
        ++waits;
        if (onWait) onWait();
        events.insert(events.end(), atWait.begin(), atWait.end());
        atWait.clear();
    }
    bool showPixels(platform::WindowId, const platform::Surface& s, const platform::PixelRect& changed) override {
        if (s.width() != platform::sceneWidth || s.height() != platform::sceneHeight) return true;
        if (failures > 0) {
            --failures;
            return false;
        }
        ++sceneShows;
        const auto from = s.rgb();
        if (screen.empty()) screen.resize(from.size());
        for (int y = changed.y0; y < changed.y1; ++y)
            std::memcpy(screen.data() + s.offset(changed.x0, y), from.data() + s.offset(changed.x0, y),
                        static_cast<std::size_t>(changed.x1 - changed.x0) * 3);
        return true;
    }

    // Whether the screen shows the surface as it is now.
    bool shows(const platform::Surface& s) const {
        const auto a = s.rgb();
        return screen.size() == a.size() && std::memcmp(a.data(), screen.data(), a.size()) == 0;
    }
    // A pixel of the scene on the screen.
    platform::Colorref pixel(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * platform::sceneWidth + x) * 3;
        return platform::Colorref::rgb(screen.at(i), screen.at(i + 1), screen.at(i + 2));
    }
};

}  // namespace quor::testing
