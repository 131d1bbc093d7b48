// The X11 window under an SDL window, which the X server paints in one colour, its
// background: both ways of showing a window (direct_window.h, texture_window.h) have it paint
// what shows no picture.
#pragma once
#include <SDL.h>

#include <optional>

#include "platform/display/sdl_functions.h"
#include "platform/surface/surface.h"

namespace quor::platform {

// The X11 calls that have the X server itself paint a window in one colour.
#define QUOR_X_BACKGROUND_FUNCTIONS(X) X(XSetWindowBackground) X(XClearArea) X(XFlush)

struct XBackgroundFunctions {
    QUOR_X_BACKGROUND_FUNCTIONS(QUOR_FUNCTION_FIELD)
};

class XWindow {
public:
    // The X11 window of `window` when it is one, in the format that X11's background
    // colours take (RGB888), and libX11 (which SDL has loaded) gives the calls; else nullopt.
    static std::optional<XWindow> of(const SdlFunctions& sdl, SDL_Window* window);
    // `window` of `display`, painted through `x`, which outlives it.
    XWindow(const XBackgroundFunctions& x, Display* display, ::Window window) : x_(&x), display_(display), window_(window) {}

    // Has the X server paint `region` of the window in `colour`, as its background, but for
    // `kept`: no pixels are filled there, nor sent.
    void paint(Colorref colour, const PixelRect& region, const PixelRect& kept);
    // The colour last made the background; nullopt before, or once the window owes its
    // whole background again.
    const std::optional<Colorref>& background() const { return background_; }
    void forgetBackground() { background_.reset(); }

private:
    const XBackgroundFunctions* x_;
    Display* display_;
    ::Window window_;
    std::optional<Colorref> background_;
};

}  // namespace quor::platform
