// An SDL window shown through a texture, which SDL's software renderer scales to the
// window: any window that cannot be shown directly (direct_window.h). Until something is drawn
// on it, it shows its surface's one colour, with no texture: the X server paints it where
// the window is an X11 one, else the renderer clears to it.
#pragma once
#include <SDL.h>

#include <optional>

#include "platform/display/sdl_functions.h"
#include "platform/display/x_window.h"
#include "platform/surface/surface.h"

namespace quor::platform {

class TextureWindow {
public:
    // For `window`, whose picture is `width` x `height`, showing `blank` until it shows a
    // picture; `x`: the X11 window it has been painted through before.
    TextureWindow(const SdlFunctions& sdl, SDL_Window* window, int width, int height, Colorref blank,
                  std::optional<XWindow> x);
    // The renderer and its texture are destroyed, the window left.
    void destroy();

    // Only what changed since the last show goes into the texture; a show with nothing new
    // neither uploads nor draws. The texture, made when something is first drawn, is
    // filled with the surface's colour except where it was drawn on, which alone is
    // converted. False when it could not show it now (an interrupt, noticed between bands
    // of rows), so that it is owed to the next show.
    bool show(const Surface& surface, const PixelRect& changed);
    // The window's size changed, or it was exposed: the software renderer still holds its
    // picture, which is given again. True when the window shows no picture of the surface
    // yet, which is then owed.
    bool changedOnScreen(bool resized);

private:
    void render(const SDL_Rect* changed = nullptr);

    const SdlFunctions& sdl_;
    SDL_Window* window_;
    int width_, height_;  // the picture's
    std::optional<XWindow> x_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool textureShown_ = false;  // the window shows the texture, else the colour `blank_`
    Colorref blank_;
    bool rendered_ = false;  // the renderer holds the window's picture
};

}  // namespace quor::platform
