/*
 * Converts a region of the surface's RGB bytes to 32-bit window pixels, reading the bytes only
 * inside the drawn rectangle and filling the rest with the blank colour.
 */
#include "platform/surface/display_pixels.h"

#include <algorithm>

namespace quor::platform {

std::uint32_t rgb888(Colorref colour) {
    return std::uint32_t{colour.red()} << 16 | std::uint32_t{colour.green()} << 8 | colour.blue();
}

void copyPixels(const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch) {
    const PixelRect& drawn = surface.drawn();
    const std::uint32_t blank = rgb888(surface.blank());
    const std::uint8_t* const rgb = surface.rgb().data();
    for (int y = region.y0; y < region.y1; ++y, dst += pitch) {
        auto* row = reinterpret_cast<std::uint32_t*>(dst);
        const bool drawnRow = y >= drawn.y0 && y < drawn.y1;
        // A row outside the drawn rectangle gets x0 = x1 = region.x1, so the first fill covers it
        // whole. For region columns 0..100 and drawn columns 20..60 (ends excluded), 20 pixels are
        // blank, 40 converted and 40 blank.
        const int x0 = drawnRow ? std::clamp(drawn.x0, region.x0, region.x1) : region.x1;
        // Clamping from x0 keeps the converted part from having a negative length.
        const int x1 = drawnRow ? std::clamp(drawn.x1, x0, region.x1) : region.x1;
        std::fill(row, row + (x0 - region.x0), blank);
        const std::uint8_t* p = rgb + surface.offset(x0, y);
        for (std::uint32_t* q = row + (x0 - region.x0); q < row + (x1 - region.x0); ++q, p += 3)
            *q = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
        std::fill(row + (x1 - region.x0), row + (region.x1 - region.x0), blank);
    }
}

}  // namespace quor::platform
