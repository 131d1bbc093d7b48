#include "platform/display/direct_window.h"

#include <algorithm>

#include "platform/signals/interruption.h"
#include "platform/surface/display_pixels.h"

namespace quor::platform {

DirectWindow::Result DirectWindow::show(const Surface& surface, const PixelRect& changed) {
    int width = 0, height = 0;
    sdl_.SDL_GetWindowSize(window_, &width, &height);
    if (fitTo(surface, width, height)) x_.forgetBackground();
    const Colorref blank = surface.blank();
    const PixelRect region = x_.background() != blank ? PixelRect{0, 0, width, height} : onWindow(changed);
    if (region.empty()) return Result::shown;
    const PixelRect copied = region.overlap(onWindow(surface.drawn()));
    SDL_Surface* frame = copied.empty() ? nullptr : sdl_.SDL_GetWindowSurface(window_);
    if (!copied.empty() &&
        (!frame || frame->w != width || frame->h != height || frame->format->format != SDL_PIXELFORMAT_RGB888))
        return Result::unwritable;
    x_.paint(blank, region, copied);
    if (copied.empty()) return Result::shown;
    auto* const pixels = static_cast<std::uint8_t*>(frame->pixels);
    for (int y = copied.y0; y < copied.y1; y += rowsBetweenInterruptChecks) {
        // Given up for an interrupt: the run ends at the show's end, before anything else.
        if (interruptNoted()) {
            x_.forgetBackground();
            return Result::owed;
        }
        const PixelRect rows{copied.x0, y, copied.x1, std::min(y + rowsBetweenInterruptChecks, copied.y1)};
        std::uint8_t* const to =
            pixels + static_cast<std::size_t>(y) * frame->pitch + static_cast<std::size_t>(copied.x0) * 4;
        if (scaling_) scaleRegion(surface, rows, to, frame->pitch);
        else copyPixels(surface, rows, to, frame->pitch);
    }
    const SDL_Rect rect{copied.x0, copied.y0, copied.x1 - copied.x0, copied.y1 - copied.y0};
    if (sdl_.SDL_UpdateWindowSurfaceRects(window_, &rect, 1) != 0) {
        x_.forgetBackground();
        return Result::owed;
    }
    return Result::shown;
}

// Scales the surface to a window of `width` x `height`, or not at all when that is its
// size; true when that changed (the window then shows nothing it owes).
bool DirectWindow::fitTo(const Surface& surface, int width, int height) {
    if (width == surface.width() && height == surface.height()) {
        const bool was = scaling_.has_value();
        scaling_.reset();
        return was;
    }
    if (scaling_ && scaling_->fromWidth() == surface.width() && scaling_->fromHeight() == surface.height() &&
        scaling_->toWidth() == width && scaling_->toHeight() == height)
        return false;
    scaling_.emplace(surface.width(), surface.height(), width, height);
    return true;
}

// The window pixels that show the surface's pixels in `r`.
PixelRect DirectWindow::onWindow(const PixelRect& r) const { return scaling_ ? scaling_->reach(r) : r; }

// The window pixels in `region` of a scaled window, from the surface's pixels that they read.
void DirectWindow::scaleRegion(const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch) {
    const PixelRect read = scaling_->sources(region);
    const int width = read.x1 - read.x0;
    sources_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(read.y1 - read.y0));
    copyPixels(surface, read, reinterpret_cast<std::uint8_t*>(sources_.data()), width * 4);
    scaling_->scale(sources_.data(), width, region, dst, pitch);
}

}  // namespace quor::platform
