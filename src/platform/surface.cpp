/*
 * Keeps a picture in one byte vector, three bytes a pixel; single-pixel reads outside it give
 * black and such writes are dropped.
 */
#include "platform/surface.h"

#include <algorithm>

namespace quor::platform {

// A negative side becomes 0, so -5 by 10 holds no bytes and contains() is false everywhere.
Surface::Surface(int width, int height, Colorref fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 3) {
    // The vector starts zeroed, which is already black.
    if (fill.value != 0) this->fill(fill);
}

Colorref Surface::pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    const std::size_t i = offset(x, y);
    return Colorref::rgb(pixels_[i], pixels_[i + 1], pixels_[i + 2]);
}

void Surface::setPixel(int x, int y, Colorref c) {
    if (!contains(x, y)) return;
    const std::size_t i = offset(x, y);
    pixels_[i] = c.red();
    pixels_[i + 1] = c.green();
    pixels_[i + 2] = c.blue();
}

void Surface::fill(Colorref c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = c.red();
        pixels_[i + 1] = c.green();
        pixels_[i + 2] = c.blue();
    }
}

}  // namespace quor::platform
