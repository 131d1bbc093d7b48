// An SDL window on X11, shown directly: what changed is written into the window's
// framebuffer, scaled to the window's size when it is not the picture's, and sent alone;
// the X server paints the rest in the window's background, the surface's one colour.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/sdl_functions.h"
#include "platform/display/x_window.h"
#include "platform/surface/scaling.h"
#include "platform/surface/surface.h"

namespace quor::platform {

class DirectWindow {
public:
    DirectWindow(const SdlFunctions& sdl, SDL_Window* window, XWindow x) : sdl_(sdl), window_(window), x_(x) {}

    enum class Result {
        shown,
        owed,        // not shown now (an interrupt, a failed send): owed to the next show
        unwritable,  // the window's framebuffer cannot be written: nothing was done
    };
    // Only the window pixels that show what was drawn of what changed since the last show
    // are converted (scaled) and sent; the X server paints the rest in the surface's one
    // colour (all of the window when that colour or the window's size is new).
    Result show(const Surface& surface, const PixelRect& changed);

    XWindow& x() { return x_; }

private:
    bool fitTo(const Surface& surface, int width, int height);
    PixelRect onWindow(const PixelRect& r) const;
    void scaleRegion(const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch);

    const SdlFunctions& sdl_;
    SDL_Window* window_;
    XWindow x_;
    std::optional<Scaling> scaling_;      // when the window's size is not the picture's
    std::vector<std::uint32_t> sources_;  // the picture's pixels that a band of the window reads
};

}  // namespace quor::platform
