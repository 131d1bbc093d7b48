// Both ways of showing a window write a big picture a band of rows at a time and give up
// between bands once an interrupt is noted, so that the run reaches its safe point soon: over
// a fake SDL (and X11) whose framebuffer and texture lie in memory, a signal noted after a
// show began leaves every row of it unwritten, and the show owed. A direct window whose
// framebuffer is of another format or size shows through a texture instead.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/display/shown_window.h"
#include "platform/display/x_window.h"
#include "platform/signals/interruption.h"

namespace quor::platform {
namespace {

constexpr int pictureWidth = 96, pictureHeight = 4 * rowsBetweenInterruptChecks - 20;
constexpr std::uint32_t unwritten = 0xDEADBEEF;

// The window's framebuffer, which also serves as the texture: the fake SDL's functions are
// plain function pointers, so they find it here. A framebuffer the direct way cannot write
// lies apart, so that only the texture shows rows written.
struct Memory {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<std::uint32_t> apart;
    SDL_PixelFormat format{};
    SDL_Surface frame{};
    bool signalBeforeBands = false;  // the signal comes once the show has begun
    int sent = 0;                    // pictures sent to the screen

    // A window of `w` x `h` whose framebuffer has `frameFormat` and is `frameWidth` wide.
    void reset(int w, int h, Uint32 frameFormat, int frameWidth) {
        width = w, height = h;
        pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), unwritten);
        apart = pixels;
        const bool writable = frameFormat == SDL_PIXELFORMAT_RGB888 && frameWidth == w;
        format.format = frameFormat;
        frame.w = frameWidth, frame.h = h, frame.pitch = w * 4, frame.format = &format;
        frame.pixels = writable ? pixels.data() : apart.data();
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
SdlFunctions fakeSdl() {
    SdlFunctions sdl;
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

// The windows of each way, on a window of the given size whose framebuffer (written by the
// direct way) is in the window's format and of its size unless said otherwise: a direct
// window goes over to a texture, the picture's size, for a framebuffer it cannot write.
struct Way {
    const char* name;
    int windowWidth, windowHeight;
    bool direct;
    Uint32 frameFormat = SDL_PIXELFORMAT_RGB888;
    int frameNarrower = 0;  // pixels
};
const Way ways[] = {
    {"direct", pictureWidth, pictureHeight, true},
    {"direct, scaled", pictureWidth / 2, pictureHeight / 2, true},
    {"direct, a framebuffer of another format: through a texture", pictureWidth, pictureHeight, true,
     SDL_PIXELFORMAT_ARGB8888},
    {"direct, a framebuffer of another size: through a texture", pictureWidth, pictureHeight, true,
     SDL_PIXELFORMAT_RGB888, 1},
    {"texture", pictureWidth, pictureHeight, false},
};

// Sets the fake's window up for the way.
void resetMemory(const Way& way) {
    memory.reset(way.windowWidth, way.windowHeight, way.frameFormat, way.windowWidth - way.frameNarrower);
}

// Shows `surface` the given way; true when it was shown, false when it is owed.
bool show(const Way& way, const SdlFunctions& sdl, const XBackgroundFunctions& x, Surface& surface) {
    const PixelRect changed = surface.takeUnshown();
    ShownWindow window(sdl, handle<SDL_Window>(), surface.width(), surface.height(),
                       way.direct ? std::optional<XWindow>(XWindow(x, nullptr, 0)) : std::nullopt);
    const bool shown = window.show(surface, changed);
    window.destroy();
    return shown;
}

// Without a signal every row of the window is written and sent: the fake sees the bands.
TEST(WindowBands, WithoutASignalEveryRowIsWrittenAndSent) {
    const SdlFunctions sdl = fakeSdl();
    const XBackgroundFunctions x = fakeX();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        resetMemory(way);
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
                const SdlFunctions sdl = fakeSdl();
                const XBackgroundFunctions x = fakeX();
                resetMemory(way);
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
