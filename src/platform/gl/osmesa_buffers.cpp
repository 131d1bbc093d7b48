/*
 * Splits a window between one realised rectangle, whose pixels live in the GL buffers, and the
 * rest, remembered as a single colour and depth. open must come first, since it supplies the
 * function table and the size the other methods use. A clear can change both parts, realise turns
 * remembered pixels into real ones, and fillOutside and copy bring the two parts to the surface.
 */
#include "platform/gl/osmesa_buffers.h"

#include <cmath>

#include "platform/signals/interruption.h"

namespace quor::platform {
namespace {

// A clear colour component as the rasteriser stores it in a byte.
std::uint8_t colourByte(float f) {
    // Written as a negation so that NaN also gives 0 and never reaches the cast.
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    // Rounds f * 255 to the nearest, ties to even, as the rasteriser's packing does.
    return static_cast<std::uint8_t>(std::nearbyint(f * (255.0f / 256.0f) * 256.0f));
}

}  // namespace

void WindowBuffers::open(const GlFunctions& functions, int width, int height) {
    l_ = &functions;
    width_ = width, height_ = height;
    realised_ = {};
    outsideColour_ = {};
    outsideDepth_ = 1;
    depthCleared_ = false;
    clearColour_ = {};
    clearDepth_ = 1;
}

void WindowBuffers::clear(GLbitfield mask, bool drawing) {
    // The context already holds the clear values, so the buffers need only the mask. With drawing
    // false they keep their old pixels, while the values for the rest still move on.
    if (drawing) clearInside(realised_, mask);
    if (mask & GL_COLOR_BUFFER_BIT) outsideColour_ = clearColour_;
    if (mask & GL_DEPTH_BUFFER_BIT) outsideDepth_ = clearDepth_, depthCleared_ = true;
}

GlRegion WindowBuffers::windowRegion(const Viewport& v) const {
    // Both ends are clamped, not the size: in a window 100 wide, x -10 with width 50 gives columns
    // 0 to 40.
    return {std::clamp(v[0], 0, width_), std::clamp(v[1], 0, height_), std::clamp(v[0] + v[2], 0, width_),
            std::clamp(v[1] + v[3], 0, height_)};
}

void WindowBuffers::clearInside(const GlRegion& r, GLbitfield mask) const {
    if (r.empty()) return;
    // glClear ignores the viewport, so only the scissor box keeps it from touching the whole
    // buffer.
    l_->glEnable(GL_SCISSOR_TEST);
    l_->glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
    l_->glClear(mask);
    l_->glDisable(GL_SCISSOR_TEST);
}

void WindowBuffers::realise(const GlRegion& r) {
    if (realised_.contains(r)) return;
    GlRegion grown = realised_;
    grown.add(r);
    const GlRegion& old = realised_;
    std::vector<GlRegion> added;
    if (old.empty()) {
        added.push_back(grown);
    } else {
        // The new area is cut into strips around the old rectangle, whose pixels must survive:
        // full-width ones below and above, then left and right. Growing 10,10..20,20 to
        // 10,10..30,40 leaves two that are not empty: 10,20..30,40 above and 20,10..30,20 at the
        // right.
        added.push_back({grown.x0, grown.y0, grown.x1, old.y0});
        added.push_back({grown.x0, old.y1, grown.x1, grown.y1});
        added.push_back({grown.x0, old.y0, old.x0, old.y1});
        added.push_back({old.x1, old.y0, grown.x1, old.y1});
    }
    // The context borrows the remembered values for these strips. The program's own clear values
    // are put back afterwards, or its next clear would use the wrong ones.
    l_->glClearColor(outsideColour_[0], outsideColour_[1], outsideColour_[2], outsideColour_[3]);
    l_->glClearDepth(outsideDepth_);
    for (const GlRegion& a : added) clearInside(a, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    l_->glClearColor(clearColour_[0], clearColour_[1], clearColour_[2], clearColour_[3]);
    l_->glClearDepth(clearDepth_);
    realised_ = grown;
}

float WindowBuffers::readDepth(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 1;
    // A new window's depth is the far value everywhere (the picks read it there);
    // anywhere else the rasteriser says what a clear stored.
    if (!realised_.contains(x, y) && !depthCleared_) return 1;
    // The region stays one rectangle, so a pixel far from it also realises everything between.
    realise({x, y, x + 1, y + 1});
    float depth = 1;
    l_->glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
    return depth;
}

bool WindowBuffers::fillOutside(Surface& surface) const {
    const int w = std::min(width_, surface.width()), h = std::min(height_, surface.height());
    const std::array<std::uint8_t, 3> c{colourByte(outsideColour_[0]), colourByte(outsideColour_[1]),
                                        colourByte(outsideColour_[2])};
    PixelRect todo{0, surface.height() - h, w, surface.height()};
    if (Colorref::rgb(c[0], c[1], c[2]) == surface.blank()) todo = todo.overlap(surface.drawn());
    if (todo.empty()) return true;
    if (interruptNoted()) return false;
    // All of `todo` counts as drawn: what is not filled here, copy writes.
    const auto out = surface.drawRgb(todo);
    const auto fill = [&](int y, int x0, int x1) {
        x0 = std::max(x0, todo.x0), x1 = std::min(x1, todo.x1);
        std::uint8_t* dst = out.data() + surface.offset(std::max(x0, 0), surface.height() - 1 - y);
        for (int x = x0; x < x1; ++x, dst += 3) dst[0] = c[0], dst[1] = c[1], dst[2] = c[2];
    };
    // GL row y is surface row height - 1 - y.
    const int first = surface.height() - todo.y1;
    for (int y = first; y < surface.height() - todo.y0; ++y) {
        if (y > first && (y - first) % rowsBetweenInterruptChecks == 0 && interruptNoted()) return false;
        if (realised_.empty() || y < realised_.y0 || y >= realised_.y1) {
            fill(y, 0, w);
            continue;
        }
        // A row that crosses the realised region gets a span on each side of it. Limiting both to
        // w leaves an empty span where the region reaches past the surface.
        fill(y, 0, std::min(realised_.x0, w));
        fill(y, std::min(realised_.x1, w), w);
    }
    return true;
}

// GL rows run bottom-up, the surface's top-down.
bool WindowBuffers::copy(Surface& surface, const GlRegion& r) {
    const int w = std::min(width_, surface.width()), h = std::min(height_, surface.height());
    const int x0 = std::max(r.x0, 0), x1 = std::min(r.x1, w), y0 = std::max(r.y0, 0), y1 = std::min(r.y1, h);
    if (x0 >= x1 || y0 >= y1) return true;
    if (interruptNoted()) return false;
    const int cw = x1 - x0;
    // The row flip also swaps the ends: GL rows 10 to 20 on a 100-row surface become rows 80 to
    // 90.
    const auto out = surface.drawRgb({x0, surface.height() - y1, x1, surface.height() - y0});
    // RGBA rows are multiples of four bytes, so this alignment adds no padding and the cw * 4
    // stride below holds.
    l_->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (int band = y0; band < y1; band += rowsBetweenInterruptChecks) {
        if (band > y0 && interruptNoted()) return false;
        const int end = std::min(band + rowsBetweenInterruptChecks, y1);
        pixels_.resize(static_cast<std::size_t>(cw) * (end - band) * 4);
        l_->glReadPixels(x0, band, cw, end - band, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        for (int y = band; y < end; ++y) {
            const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(y - band) * cw * 4;
            std::uint8_t* dst = out.data() + surface.offset(x0, surface.height() - 1 - y);
            for (int x = x0; x < x1; ++x, src += 4, dst += 3) dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        }
    }
    return true;
}

}  // namespace quor::platform
