// Scaling a picture to a window a region at a time: the arithmetic of SDL's linear filter,
// and a region rescaled after a change that equals the whole picture rescaled.
#include "platform/surface/scaling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace quor::platform {
namespace {

// The window pixels of `region`, scaled from `picture` (rows `width` pixels long), written
// into `window` (rows `scaling.toWidth()` long).
void scaleInto(Scaling& scaling, const std::vector<std::uint32_t>& picture, int width, const PixelRect& region,
               std::vector<std::uint32_t>& window) {
    const PixelRect read = scaling.sources(region);
    std::vector<std::uint32_t> from;
    for (int y = read.y0; y < read.y1; ++y)
        from.insert(from.end(), picture.begin() + y * width + read.x0, picture.begin() + y * width + read.x1);
    scaling.scale(from.data(), read.x1 - read.x0, region,
                  reinterpret_cast<std::uint8_t*>(window.data() + region.y0 * scaling.toWidth() + region.x0),
                  scaling.toWidth() * 4);
}

std::vector<std::uint32_t> scaledWhole(Scaling& scaling, const std::vector<std::uint32_t>& picture, int width) {
    std::vector<std::uint32_t> window(static_cast<std::size_t>(scaling.toWidth()) * scaling.toHeight());
    scaleInto(scaling, picture, width, {0, 0, scaling.toWidth(), scaling.toHeight()}, window);
    return window;
}

// A row of 20 pixels whose blue is 0, 10, .. 190: the values SDL 2.26's software renderer
// gives at each size. At 6, for instance, the step is 20 * 65536 / 6 = 218453, the first
// centre (218453 + 1) / 2 - 32768 = 76459, that is pixel 1 and 21/128 of the way to pixel 2:
// (10 * 107 + 20 * 21) * 128 >> 14 = 11.
TEST(Scaling, MixesNeighboursAsSdlsLinearFilterDoes) {
    struct Case {
        int to;
        std::vector<std::uint32_t> blue;
    };
    const std::vector<Case> cases{
        {5, {15, 55, 95, 135, 175}},
        {6, {11, 45, 78, 111, 144, 178}},
        {9, {6, 28, 50, 72, 94, 117, 139, 161, 183}},
        {10, {5, 25, 45, 65, 85, 105, 125, 145, 165, 185}},
        {11, {4, 22, 40, 58, 76, 94, 113, 131, 149, 167, 185}},
        {20, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 180, 190}},
    };
    std::vector<std::uint32_t> row(20);
    for (std::uint32_t i = 0; i < row.size(); ++i) row[i] = i * 10;
    for (const Case& c : cases) {
        Scaling scaling(20, 1, c.to, 1);
        EXPECT_EQ(scaledWhole(scaling, row, 20), c.blue) << "to " << c.to;
    }
}

TEST(Scaling, OneColourStaysThatColourExactly) {
    for (const auto& [w, h] : {std::pair{1355, 768}, std::pair{1906, 1080}, std::pair{4000, 2000}}) {
        Scaling scaling(328, 186, w / 10, h / 10);
        const std::vector<std::uint32_t> picture(328 * 186, 0x00C8B40A);
        for (const std::uint32_t p : scaledWhole(scaling, picture, 328)) ASSERT_EQ(p, 0x00C8B40Au) << w;
    }
}

// After a change of the picture, the window pixels that the changed region reaches, scaled
// again over the window as it was, give the window the whole new picture scaled: at every
// ratio down and up, for regions anywhere, down to one pixel and at the edges.
TEST(Scaling, TheReachOfAChangeRescaledIsTheWholeRescaled) {
    struct Size {
        int fromW, fromH, toW, toH;
    };
    const std::vector<Size> sizes{{328, 186, 191, 108}, {328, 186, 136, 77}, {328, 186, 100, 50},
                                  {97, 61, 211, 130},   {64, 48, 64, 30},    {40, 40, 13, 41}};
    std::mt19937 random(48);
    for (const Size& size : sizes) {
        Scaling scaling(size.fromW, size.fromH, size.toW, size.toH);
        std::vector<std::uint32_t> picture(static_cast<std::size_t>(size.fromW) * size.fromH);
        for (std::uint32_t& p : picture) p = random() & 0xFFFFFF;
        std::vector<std::uint32_t> window = scaledWhole(scaling, picture, size.fromW);
        const std::vector<PixelRect> changes{{0, 0, 1, 1},
                                             {size.fromW - 1, size.fromH - 1, size.fromW, size.fromH},
                                             {size.fromW / 2, size.fromH / 3, size.fromW / 2 + 1, size.fromH / 3 + 2},
                                             {0, size.fromH / 2, size.fromW, size.fromH / 2 + 3},
                                             {size.fromW - 5, 0, size.fromW, size.fromH},
                                             {3, 4, 20, 9}};
        for (const PixelRect& change : changes) {
            for (int y = change.y0; y < change.y1; ++y)
                for (int x = change.x0; x < change.x1; ++x) picture[y * size.fromW + x] = random() & 0xFFFFFF;
            scaleInto(scaling, picture, size.fromW, scaling.reach(change), window);
            ASSERT_EQ(window, scaledWhole(scaling, picture, size.fromW))
                << size.fromW << "x" << size.fromH << " to " << size.toW << "x" << size.toH << ", change at "
                << change.x0 << "," << change.y0;
        }
    }
}

}  // namespace
}  // namespace quor::platform
