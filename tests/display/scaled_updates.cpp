// Drives quor's SDL display alone, for the scaled-window test: a scene window of the scene's
// size, on a screen that shows it scaled down, is shown a picture and then one change after
// another (big and small, in the middle, at the edges, beyond what was drawn, on a new
// blank colour). It prints "open" once the window is, then after each show it writes the
// whole surface as DIR/NAME.png and prints "NAME DIR/NAME.png"; after each line it waits
// for a line on standard input before it goes on, all the while giving the window its
// picture again when the X server lost it. With QUOR_TEXTURE_WINDOWS=1 in the environment
// the window is shown through a texture.
// Usage: scaled_updates DIR
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/sdl_display.h"
#include "platform/snapshots/snapshots.h"

using namespace quor::platform;

namespace {

constexpr WindowId scene = 1;

// A picture with detail at every pixel, so that a pixel scaled from the wrong ones shows.
void paint(Surface& surface, const PixelRect& r, std::uint32_t seed) {
    const std::span<std::uint8_t> rgb = surface.drawRgb(r);
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            std::uint32_t h = (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u) ^ seed;
            h *= 2654435761u;
            std::uint8_t* p = rgb.data() + surface.offset(x, y);
            p[0] = static_cast<std::uint8_t>(h >> 24), p[1] = static_cast<std::uint8_t>(h >> 16),
            p[2] = static_cast<std::uint8_t>(h >> 8);
        }
}

struct Change {
    std::string name;
    std::function<void(Surface&)> make;
};

// Until a line comes on standard input: the window is given its whole picture again when
// the X server lost it. False at the end of the input.
bool waitForNext(DisplayBackend& display, Surface& surface) {
    for (;;) {
        std::vector<InputEvent> events;
        display.poll(events);
        for (const InputEvent& e : events)
            if (e.kind == InputEvent::Kind::exposed) display.showPixels(scene, surface, {0, 0, surface.width(), surface.height()});
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, 50) > 0) {
            char line[64];
            return std::fgets(line, sizeof line, stdin) != nullptr;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::filesystem::path dir = argv[1];
    std::string whyNot;
    const char* textures = std::getenv("QUOR_TEXTURE_WINDOWS");
    const std::unique_ptr<DisplayBackend> display =
        makeSdlDisplay("x11", textures && std::string_view(textures) == "1", whyNot);
    if (!display) {
        std::fprintf(stderr, "scaled_updates: no display: %s\n", whyNot.c_str());
        return 1;
    }
    Surface surface(sceneWidth, sceneHeight, Colorref::rgb(20, 40, 60));
    WindowRecord record;
    record.title = "scaled-updates";
    record.width = sceneWidth, record.height = sceneHeight;
    record.visible = true, record.onSceneSurface = true;
    display->windowChanged(scene, record);
    std::printf("open\n");
    std::fflush(stdout);
    if (!waitForNext(*display, surface)) return 1;

    const int w = sceneWidth, h = sceneHeight;
    const std::vector<Change> changes{
        {"first", [&](Surface& s) { paint(s, {100, 80, w - 300, h - 200}, 1); }},
        {"middle", [&](Surface& s) { paint(s, {1601, 903, 1641, 947}, 2); }},
        {"one-pixel", [&](Surface& s) { s.setPixel(777, 555, Colorref::rgb(255, 255, 255)); }},
        {"drawn-edge", [&](Surface& s) { paint(s, {95, 75, 105, 85}, 3); }},
        {"top-left", [&](Surface& s) { paint(s, {0, 0, 7, 5}, 4); }},
        {"bottom-right", [&](Surface& s) { paint(s, {w - 3, h - 2, w, h}, 5); }},
        {"new-blank", [&](Surface& s) {
             s.clear(Colorref::rgb(200, 180, 10));
             paint(s, {2000, 1000, 2031, 1013}, 6);
         }},
    };
    for (const Change& change : changes) {
        change.make(surface);
        display->showPixels(scene, surface, surface.takeUnshown());
        const std::filesystem::path png = dir / (change.name + ".png");
        if (const WriteOutcome written = writePng(surface, png, nullptr); !written) {
            std::fprintf(stderr, "scaled_updates: cannot write %s: %s\n", png.c_str(), written.why.c_str());
            return 1;
        }
        std::printf("%s %s\n", change.name.c_str(), png.c_str());
        std::fflush(stdout);
        if (!waitForNext(*display, surface)) break;
    }
    return 0;
}
