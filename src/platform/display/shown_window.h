// An SDL window shown one of two ways: an X11 window directly, writing its framebuffer
// (direct_window.h), any other through a texture (texture_window.h). A direct window whose
// framebuffer cannot be written (of another format or size than the window) goes over to a
// texture for good, which then shows the picture it was given.
#pragma once
#include <SDL.h>

#include <optional>

#include "platform/display/direct_window.h"
#include "platform/display/sdl_functions.h"
#include "platform/display/texture_window.h"
#include "platform/display/x_window.h"
#include "platform/surface/surface.h"

namespace quor::platform {

class ShownWindow {
public:
    // `window`, whose picture is `width` x `height`: shown directly through `x`, its X11
    // window, or through a texture when that is nullopt.
    ShownWindow(const SdlFunctions& sdl, SDL_Window* window, int width, int height, std::optional<XWindow> x);

    // Shows what changed of `surface`; false when it is owed to the next show.
    bool show(const Surface& surface, const PixelRect& changed);
    // The window's size changed, or it was exposed: true when its picture is owed again.
    bool changedOnScreen(bool resized);
    // The renderer and its texture are destroyed, the window left.
    void destroy();

private:
    const SdlFunctions& sdl_;
    SDL_Window* window_;
    int width_, height_;  // the picture's
    std::optional<DirectWindow> direct_;
    std::optional<TextureWindow> texture_;
};

}  // namespace quor::platform
