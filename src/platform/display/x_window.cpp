/*
 * Finds the X11 window under an SDL window and has the X server colour the part that a kept
 * rectangle leaves free. The factory gives an object only once pixel format, window system and
 * libX11 calls have passed, so painting checks none of them again. Painting sets the background
 * only when the colour differs from the remembered one, then clears band by band and flushes.
 */
#include "platform/display/x_window.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/loader/shared_library.h"
#include "platform/surface/display_pixels.h"

namespace quor::platform {
namespace {

// The parts of `whole` outside `inner`, which lies within it (at most four bands).
std::vector<PixelRect> around(const PixelRect& whole, const PixelRect& inner) {
    if (inner.empty()) return {whole};
    // The bands never overlap: 100x80 around (10,20)-(90,60) gives 100x20 above and below, 10x40
    // at each side.
    const std::vector<PixelRect> bands{{whole.x0, whole.y0, whole.x1, inner.y0},
                                       {whole.x0, inner.y1, whole.x1, whole.y1},
                                       {whole.x0, inner.y0, inner.x0, inner.y1},
                                       {inner.x1, inner.y0, whole.x1, inner.y1}};
    std::vector<PixelRect> out;
    // XClearArea takes a width or height of 0 as "up to the window's edge", so an empty band would
    // wipe `kept`.
    std::copy_if(bands.begin(), bands.end(), std::back_inserter(out), [](const PixelRect& r) { return !r.empty(); });
    return out;
}

}  // namespace

std::optional<XWindow> XWindow::of(const SdlFunctions& sdl, SDL_Window* window) {
    if (!window || sdl.SDL_GetWindowPixelFormat(window) != SDL_PIXELFORMAT_RGB888) return std::nullopt;
    SDL_SysWMinfo info;
    // SDL reads the version to learn the struct's layout, so it is set before the call.
    SDL_VERSION(&info.version);
    if (!sdl.SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    const XBackgroundFunctions* x = boundOnce<XBackgroundFunctions>([] {
        FunctionLoader<XBackgroundFunctions> loader;
        loader.open({"libX11.so.6"}, false);
        QUOR_X_BACKGROUND_FUNCTIONS(QUOR_FUNCTION_BIND)
        return loader.loaded();
    });
    if (!x) return std::nullopt;
    return XWindow(*x, info.info.x11.display, info.info.x11.window);
}

void XWindow::paint(Colorref colour, const PixelRect& region, const PixelRect& kept) {
    if (background_ != colour) {
        x_->XSetWindowBackground(display_, window_, rgb888(colour));
        background_ = colour;
    }
    for (const PixelRect& r : around(region, kept))
        x_->XClearArea(display_, window_, r.x0, r.y0, static_cast<unsigned>(r.x1 - r.x0), static_cast<unsigned>(r.y1 - r.y0),
                       False);
    x_->XFlush(display_);
}

}  // namespace quor::platform
