// Pixels: a COLORREF colour value and a surface of RGB pixels that device contexts draw
// on and that the display and the snapshots show.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quor::platform {

// A colour as the drawing calls take it: 0x00BBGGRR (red in the low byte).
struct Colorref {
    std::uint32_t value = 0;

    static constexpr Colorref rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return {static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 |
                static_cast<std::uint32_t>(b) << 16};
    }
    constexpr std::uint8_t red() const { return value & 0xFF; }
    constexpr std::uint8_t green() const { return (value >> 8) & 0xFF; }
    constexpr std::uint8_t blue() const { return (value >> 16) & 0xFF; }
    bool operator==(const Colorref&) const = default;
};

inline constexpr int sceneWidth = 3280;
inline constexpr int sceneHeight = 1858;

// Width x height pixels, three bytes each (red, green, blue), rows top to bottom.
class Surface {
public:
    Surface(int width, int height, Colorref fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(long long x, long long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the surface: black.
    Colorref pixel(int x, int y) const;
    void setPixel(int x, int y, Colorref c);
    void fill(Colorref c);

    std::span<const std::uint8_t> rgb() const { return pixels_; }
    std::span<std::uint8_t> rgb() { return pixels_; }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 3; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace quor::platform
