#include "platform/surface/display_pixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::platform {
namespace {

// A colour whose red and blue differ, in the display's pixel, which the X server also takes
// as a window's background: red and blue swapped would show every blank colour but a grey
// (the program's own) in another colour.
TEST(DisplayPixels, AColourIsItsRedGreenAndBlueFromTheHighByteDown) {
    const std::pair<Colorref, std::uint32_t> cases[] = {
        {Colorref::rgb(255, 0, 0), 0xFF0000},    {Colorref::rgb(0, 255, 0), 0x00FF00},
        {Colorref::rgb(0, 0, 255), 0x0000FF},    {Colorref::rgb(20, 40, 60), 0x14283C},
        {Colorref::rgb(200, 180, 10), 0xC8B40A}, {Colorref::rgb(240, 240, 240), 0xF0F0F0},
    };
    for (const auto& [colour, pixel] : cases) EXPECT_EQ(rgb888(colour), pixel) << std::hex << colour.value;
}

// Outside what was drawn the blank colour is filled in; what was drawn is converted.
TEST(DisplayPixels, ARegionIsCopiedAsTheBlankColourAndTheDrawnPixels) {
    Surface surface(8, 4, Colorref::rgb(200, 180, 10));
    surface.setPixel(3, 1, Colorref::rgb(1, 2, 3));
    surface.setPixel(4, 2, Colorref::rgb(90, 0, 250));
    const PixelRect region{2, 1, 6, 3};
    std::vector<std::uint32_t> pixels(8, 0xDEADBEEF);  // two rows of four
    copyPixels(surface, region, reinterpret_cast<std::uint8_t*>(pixels.data()), 4 * 4);
    const std::uint32_t b = 0xC8B40A;
    EXPECT_EQ(pixels, (std::vector<std::uint32_t>{b, 0x010203, b, b, b, b, 0x5A00FA, b}));
}

}  // namespace
}  // namespace quor::platform
