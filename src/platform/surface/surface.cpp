/*
 * Draws on a buffer of RGB bytes and puts off two kinds of work until the pixels are needed: a
 * fill of the whole surface and pixels owed by another writer. Reading and drawing go through
 * settle(), which does both. Writes also grow two bounds: drawn_ limits what clear() has to
 * repaint, and unshown_ what the display has to take.
 */
#include "platform/surface/surface.h"

#include <algorithm>
#include <cstring>

namespace quor::platform {

void PixelRect::add(const PixelRect& r) {
    // An empty rectangle may still hold coordinates: taking {5,5,5,5} into {10,10,20,20} by min
    // and max would stretch it to start at 5.
    if (r.empty()) return;
    if (empty()) {
        *this = r;
        return;
    }
    x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
}

PixelRect PixelRect::overlap(const PixelRect& r) const {
    const PixelRect both{std::max(x0, r.x0), std::max(y0, r.y0), std::min(x1, r.x1), std::min(y1, r.y1)};
    return both.empty() ? PixelRect{} : both;
}

// The buffer starts as zero bytes, which is black already, so only another fill colour is left
// pending. Negative sizes become 0.
Surface::Surface(int width, int height, Colorref fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_ * 3), blank_(fill), unshown_{0, 0, width_, height_},
      unfilled_(fill.value != 0) {}

// The comma expression settles `other` before its pixels are copied. blank_ and drawn_ are
// initialised after pixels_, so they include what the owed writer changed.
Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), pixels_((other.settle(), other.pixels_)), blank_(other.blank_),
      drawn_(other.drawn_), unshown_{0, 0, width_, height_}, unfilled_(false) {}

Surface& Surface::operator=(const Surface& other) {
    if (this == &other) return *this;
    // This surface's own writer runs now, or it would later write over the copied pixels.
    settle();
    other.settle();
    width_ = other.width_, height_ = other.height_;
    pixels_ = other.pixels_;
    blank_ = other.blank_, drawn_ = other.drawn_;
    unshown_ = {0, 0, width_, height_};
    unfilled_ = false;
    return *this;
}

Colorref Surface::pixel(int x, int y) const {
    settle();
    if (!contains(x, y)) return {};
    const std::size_t i = offset(x, y);
    return Colorref::rgb(pixels_[i], pixels_[i + 1], pixels_[i + 2]);
}

void Surface::setPixel(int x, int y, Colorref c) {
    settle();
    if (!contains(x, y)) return;
    drawn_.add({x, y, x + 1, y + 1});
    unshown_.add({x, y, x + 1, y + 1});
    const std::size_t i = offset(x, y);
    pixels_[i] = c.red();
    pixels_[i + 1] = c.green();
    pixels_[i + 2] = c.blue();
}

void Surface::fill(Colorref c) {
    // An owed writer runs even though its pixels are about to be covered; left waiting, it would
    // draw over the new colour later.
    settleOwed();
    blank_ = c;
    drawn_ = {};
    unshown_ = {0, 0, width_, height_};
    unfilled_ = true;
}

void Surface::clear(Colorref c) {
    // The writer may change blank_ and drawn_, which the next two lines decide by.
    settleOwed();
    if (c != blank_) return fill(c);
    if (drawn_.empty()) return;
    settle();
    fillRect(drawn_, c);
    drawn_ = {};
}

// The pending fill is painted before the owed writer runs, since it would otherwise cover the
// writer's pixels. settleOwed() empties owed_ before the call, so a writer that draws here does
// not start itself again.
void Surface::settle() const {
    if (unfilled_) {
        unfilled_ = false;
        const_cast<Surface*>(this)->paint({0, 0, width_, height_}, blank_);
    }
    settleOwed();
}

std::span<std::uint8_t> Surface::drawRgb(const PixelRect& region) {
    settle();
    const PixelRect clipped = region.overlap({0, 0, width_, height_});
    drawn_.add(clipped);
    unshown_.add(clipped);
    // The span is the whole buffer, not the region, so the caller indexes it with offset().
    return pixels_;
}

void Surface::fillRect(const PixelRect& r, Colorref c) {
    unshown_.add(r.overlap({0, 0, width_, height_}));
    paint(r, c);
}

void Surface::paint(const PixelRect& r, Colorref c) {
    const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, width_);
    // Without this return a negative width would turn into a huge rowBytes.
    if (x0 >= x1) return;
    const std::size_t rowBytes = static_cast<std::size_t>(x1 - x0) * 3;
    const bool grey = c.red() == c.green() && c.green() == c.blue();
    for (int y = std::max(r.y0, 0); y < std::min(r.y1, height_); ++y) {
        std::uint8_t* p = pixels_.data() + offset(x0, y);
        if (grey) {
            std::memset(p, c.red(), rowBytes);
            continue;
        }
        for (std::uint8_t* const end = p + rowBytes; p < end; p += 3) p[0] = c.red(), p[1] = c.green(), p[2] = c.blue();
    }
}

}  // namespace quor::platform
