#include "platform/display/texture_window.h"

#include <algorithm>

#include "platform/signals/interruption.h"
#include "platform/surface/display_pixels.h"

namespace quor::platform {

// OpenGL in this process is OSMesa's, which the scenes draw with: the display's own OpenGL
// would share Mesa's dispatch with it, so the display draws in software.
TextureWindow::TextureWindow(const SdlFunctions& sdl, SDL_Window* window, int width, int height, Colorref blank,
                             std::optional<XWindow> x)
    : sdl_(sdl), window_(window), width_(width), height_(height), x_(x),
      renderer_(sdl.SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE)), blank_(blank) {}

void TextureWindow::destroy() {
    if (texture_) sdl_.SDL_DestroyTexture(texture_);
    if (renderer_) sdl_.SDL_DestroyRenderer(renderer_);
    texture_ = nullptr, renderer_ = nullptr;
}

bool TextureWindow::show(const Surface& surface, const PixelRect& changed) {
    if (!renderer_) return true;
    if (!textureShown_ && surface.drawn().empty()) {
        if (changed.empty()) return true;
        blank_ = surface.blank();
        if (x_) x_->paint(blank_, {0, 0, width_, height_}, {});
        else render();
        return true;
    }
    PixelRect upload = changed;
    if (!texture_ || textureWidth_ != surface.width() || textureHeight_ != surface.height()) {
        if (texture_) sdl_.SDL_DestroyTexture(texture_);
        // In the window's own format: the software renderer scales only within one format.
        texture_ = sdl_.SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, surface.width(),
                                          surface.height());
        textureWidth_ = surface.width();
        textureHeight_ = surface.height();
        textureShown_ = false;
    }
    if (!texture_) return true;
    if (!textureShown_) upload = {0, 0, surface.width(), surface.height()};
    if (upload.empty()) return true;
    const SDL_Rect rect{upload.x0, upload.y0, upload.x1 - upload.x0, upload.y1 - upload.y0};
    void* pixels = nullptr;
    int pitch = 0;
    if (sdl_.SDL_LockTexture(texture_, &rect, &pixels, &pitch) != 0) return false;
    for (int y = upload.y0; y < upload.y1; y += rowsBetweenInterruptChecks) {
        if (interruptNoted()) {
            sdl_.SDL_UnlockTexture(texture_);
            textureShown_ = false;  // owed whole
            return false;
        }
        const PixelRect rows{upload.x0, y, upload.x1, std::min(y + rowsBetweenInterruptChecks, upload.y1)};
        copyPixels(surface, rows, static_cast<std::uint8_t*>(pixels) + static_cast<std::size_t>(y - upload.y0) * pitch,
                   pitch);
    }
    sdl_.SDL_UnlockTexture(texture_);
    const bool whole = !textureShown_;
    textureShown_ = true;
    render(whole ? nullptr : &rect);
    return true;
}

bool TextureWindow::changedOnScreen(bool resized) {
    if (resized) render();
    else if (rendered_) sdl_.SDL_RenderPresent(renderer_);
    return !textureShown_;
}

// The texture covers the whole window, scaled to it; a window that shows one colour is
// cleared to it. A window that shows the texture unscaled is drawn again only in
// `changed` (the software renderer keeps the rest of its picture).
void TextureWindow::render(const SDL_Rect* changed) {
    if (!renderer_) return;
    rendered_ = true;
    int w = 0, h = 0;
    if (changed &&
        (sdl_.SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w != textureWidth_ || h != textureHeight_))
        changed = nullptr;
    if (texture_ && textureShown_) {
        sdl_.SDL_RenderCopy(renderer_, texture_, changed, changed);
    } else {
        sdl_.SDL_SetRenderDrawColor(renderer_, blank_.red(), blank_.green(), blank_.blue(), 255);
        sdl_.SDL_RenderClear(renderer_);
    }
    sdl_.SDL_RenderPresent(renderer_);
}

}  // namespace quor::platform
