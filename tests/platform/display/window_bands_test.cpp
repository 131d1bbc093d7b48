// Both ways of showing a window write a big picture a band of rows at a time and give up
// between bands once an interrupt is noted, so that the run reaches its safe point soon: over
// a fake SDL (and X11) whose framebuffer and texture lie in memory, a signal noted after a
// show began leaves every row of it unwritten, and the show owed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/display/texture_window.h"
#include "platform/display/x11_handle.h"
#include "platform/display/x11_window.h"
#include "platform/time/interruption.h"

namespace quor::platform {
namespace {

constexpr int pictureWidth = 96, pictureHeight = 4 * rowsBetweenInterruptChecks - 20;
constexpr std::uint32_t unwritten = 0xDEADBEEF;

// The window's framebuffer, which also serves as the texture: the fake SDL's functions are
// plain function pointers, so they find it here.
struct Memory {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    SDL_PixelFormat format{};
    SDL_Surface frame{};
    bool signalBeforeBands = false;  // the signal comes once the show has begun
    int sent = 0;                    // pictures sent to the screen

    void reset(int w, int h) {
        width = w, height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), unwritten);
        format.format = SDL_PIXELFORMAT_RGB888;
        frame.w = w, frame.h = h, frame.pitch = w * 4, frame.pixels = pixels.data(), frame.format = &format;
        signalBeforeBands = false;
        sent = 0;
    }
    int rowsWritten() const {
        int rows = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pixels[static_cast<std::size_t>(y) * width + x] != unwritten) {
                    ++rows;
                    break;
                }
        return rows;
    }
    void signalIfDue() {
        if (!signalBeforeBands) return;
        signalBeforeBands = false;
        std::raise(SIGINT);
    }
};
Memory memory;

template <class T>
T* handle() { return reinterpret_cast<T*>(&memory); }

// Only what the windows call; any other function is null.
SdlLibrary fakeSdl() {
    SdlLibrary sdl;
    sdl.SDL_GetWindowSize = [](SDL_Window*, int* w, int* h) { *w = memory.width, *h = memory.height; };
    sdl.SDL_GetWindowSurface = [](SDL_Window*) { return &memory.frame; };
    sdl.SDL_UpdateWindowSurfaceRects = [](SDL_Window*, const SDL_Rect*, int) { return ++memory.sent, 0; };
    sdl.SDL_CreateRenderer = [](SDL_Window*, int, Uint32) { return handle<SDL_Renderer>(); };
    sdl.SDL_CreateTexture = [](SDL_Renderer*, Uint32, int, int, int) { return handle<SDL_Texture>(); };
    sdl.SDL_LockTexture = [](SDL_Texture*, const SDL_Rect* r, void** pixels, int* pitch) {
        *pixels = memory.pixels.data() + static_cast<std::size_t>(r->y) * memory.width + r->x;
        *pitch = memory.width * 4;
        memory.signalIfDue();
        return 0;
    };
    sdl.SDL_UnlockTexture = [](SDL_Texture*) {};
    sdl.SDL_GetRendererOutputSize = [](SDL_Renderer*, int* w, int* h) { return *w = memory.width, *h = memory.height, 0; };
    sdl.SDL_RenderCopy = [](SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_Rect*) { return 0; };
    sdl.SDL_RenderPresent = [](SDL_Renderer*) { ++memory.sent; };
    sdl.SDL_DestroyTexture = [](SDL_Texture*) {};
    sdl.SDL_DestroyRenderer = [](SDL_Renderer*) {};
    return sdl;
}

// The X server paints the background; the direct window's band loop follows.
XBackgroundFunctions fakeX() {
    XBackgroundFunctions x;
    x.XSetWindowBackground = [](::Display*, ::Window, unsigned long) { return 1; };
    x.XClearArea = [](::Display*, ::Window, int, int, unsigned, unsigned, int) { return 1; };
    x.XFlush = [](::Display*) { return memory.signalIfDue(), 1; };
    return x;
}

// A picture drawn on all over.
Surface picture() {
    Surface surface(pictureWidth, pictureHeight, Colorref::rgb(20, 40, 60));
    for (std::uint8_t& byte : surface.drawRgb({0, 0, pictureWidth, pictureHeight})) byte = 0x5A;
    return surface;
}

// The windows of each way, on a window of the given size.
struct Way {
    const char* name;
    int windowWidth, windowHeight;
    bool direct;
};
const Way ways[] = {
    {"direct", pictureWidth, pictureHeight, true},
    {"direct, scaled", pictureWidth / 2, pictureHeight / 2, true},
    {"texture", pictureWidth, pictureHeight, false},
};

// Shows `surface` the given way; true when it was shown, false when it is owed.
bool show(const Way& way, const SdlLibrary& sdl, const XBackgroundFunctions& x, Surface& surface) {
    SDL_Window* const window = handle<SDL_Window>();
    const PixelRect changed = surface.takeUnshown();
    if (way.direct) return DirectWindow(sdl, window, XWindow(x, nullptr, 0)).show(surface, changed) == DirectWindow::Result::shown;
    TextureWindow texture(sdl, window, surface.width(), surface.height(), Colorref{}, std::nullopt);
    const bool shown = texture.show(surface, changed);
    texture.destroy();
    return shown;
}

// Without a signal every row of the window is written and sent: the fake sees the bands.
TEST(WindowBands, WithoutASignalEveryRowIsWrittenAndSent) {
    const SdlLibrary sdl = fakeSdl();
    const XBackgroundFunctions x = fakeX();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        memory.reset(way.direct ? way.windowWidth : pictureWidth, way.direct ? way.windowHeight : pictureHeight);
        Surface surface = picture();
        EXPECT_TRUE(show(way, sdl, x, surface));
        EXPECT_EQ(memory.rowsWritten(), memory.height);
        EXPECT_EQ(memory.sent, 1);
    }
}

// A signal noted once the show has begun (the texture locked, the background painted) stops
// it at the next band, the first: no row is written after it, nothing is sent, and the
// picture is owed.
TEST(WindowBandsDeathTest, ASignalStopsTheShowAtTheNextBand) {
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EXPECT_EXIT(
            {
                const SdlLibrary sdl = fakeSdl();
                const XBackgroundFunctions x = fakeX();
                memory.reset(way.direct ? way.windowWidth : pictureWidth, way.direct ? way.windowHeight : pictureHeight);
                Surface surface = picture();
                endRunOnInterrupt();
                memory.signalBeforeBands = true;
                const bool shown = show(way, sdl, x, surface);
                std::fprintf(stderr, "%s, %d rows written after the signal, %d sent", shown ? "shown" : "owed",
                             memory.rowsWritten(), memory.sent);
                std::fflush(stderr);
                stopIfInterrupted();
                std::_Exit(0);
            },
            ::testing::KilledBySignal(SIGINT), "^owed, 0 rows written after the signal, 0 sent$");
    }
}

}  // namespace
}  // namespace quor::platform
