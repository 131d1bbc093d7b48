// The surface's pixels as the display's windows take them: 32 bits each, 0x00RRGGBB, SDL's
// RGB888, the format of the windows written directly and of the textures. A 24-bit
// TrueColor X server takes the same value as a pixel, the one a window's background is
// given. (A Colorref holds its red in the low byte: its value is no such pixel.)
#pragma once
#include <cstdint>

#include "platform/surface/surface.h"

namespace quor::platform {

std::uint32_t rgb888(Colorref colour);

// The surface's pixels in `region` as such pixels, `dst` being the region's first row and
// its rows `pitch` bytes apart: outside what was drawn on, the blank colour is filled in,
// not converted.
void copyPixels(const Surface& surface, const PixelRect& region, std::uint8_t* dst, int pitch);

}  // namespace quor::platform
