// What every figure and glyph drawer shares: its pens, made as values and selected before
// the strokes that use them, the caller's raster operation set right after the first pen,
// and strokes as one move-to and one line-to with coordinates truncated toward zero.
// A stroke with an end that is not finite or lies beyond +-2^30 is skipped.
#pragma once
#include <cmath>
#include <optional>

#include "platform/surface/device_context.h"

namespace quor::drawing {

using platform::Colorref;
using platform::DeviceContext;
using platform::Pen;
using platform::RasterOp;

// Where and how a figure or glyph is drawn: on `dc`, through `rop`, with pen widths
// scaled by `scale` where the drawer says so, around the reference point (x, y).
struct Placement {
    DeviceContext& dc;
    RasterOp rop;
    float scale;
    int x, y;
};

inline constexpr Colorref red{0x0000FF};
inline constexpr Colorref magenta{0xFF00FF};
inline constexpr Colorref yellow{0x00FFFF};
inline constexpr Colorref cyan{0xFFFF00};
inline constexpr Colorref blue{0xFF0000};
inline constexpr Colorref green{0x00FF00};
inline constexpr Colorref violet{0xFF0064};

// The right angle as the drawers write it, 1.57 (a little short of pi/2), in single and
// in double precision; the two differ in their last digits, and the points with them.
inline constexpr float quarterTurn = 1.57f;
inline constexpr double quarterTurnD = 1.57;

// The largest magnitude a coordinate or width may have to be converted to an integer.
inline constexpr double coordinateLimit = 1073741824.0;  // 2^30

// Truncated toward zero; nullopt when the value is not finite or beyond the limit.
template <class T>
std::optional<int> truncated(T v) {
    if (!std::isfinite(v) || std::fabs(static_cast<double>(v)) > coordinateLimit) return std::nullopt;
    return static_cast<int>(v);
}

template <class T>
struct PointOf {
    T x, y;
};
using FPoint = PointOf<float>;
using DPoint = PointOf<double>;

// The integer point (x + dx, y + dy) converted to single precision.
inline FPoint at(int x, int y, int dx = 0, int dy = 0) {
    return {static_cast<float>(static_cast<long long>(x) + dx), static_cast<float>(static_cast<long long>(y) + dy)};
}
// p + l*dir(a) and p - l*dir(a), with dir(a) = (cos a, sin a), in single precision.
inline FPoint plus(FPoint p, float l, float a) { return {p.x + l * std::cos(a), p.y + l * std::sin(a)}; }
inline FPoint minus(FPoint p, float l, float a) { return {p.x - l * std::cos(a), p.y - l * std::sin(a)}; }
// p + (dx, dy), added in single precision.
inline FPoint shifted(FPoint p, float dx, float dy) { return {p.x + dx, p.y + dy}; }

class StrokeDrawer {
public:
    // The raster operation is set right after the first pen, or at once with `ropNow`.
    StrokeDrawer(DeviceContext& dc, RasterOp rop, bool ropNow = false) : dc_(dc), rop_(rop) {
        if (ropNow) afterFirstPen();
    }

    // A new solid pen of the (truncated) width and colour, selected; a width that cannot be
    // converted makes no pen and the strokes use the pen the device context holds.
    template <class W>
    void newPen(W width, Colorref colour) {
        if (const auto w = truncated(width)) dc_.selectPen(platform::createPen(platform::psSolid, *w, colour));
        afterFirstPen();
    }
    // The caller's pen, selected.
    void usePen(const Pen& pen) {
        dc_.selectPen(pen);
        afterFirstPen();
    }

    template <class T, class U>
    void stroke(PointOf<T> from, PointOf<U> to) {
        const auto x1 = truncated(from.x), y1 = truncated(from.y), x2 = truncated(to.x), y2 = truncated(to.y);
        if (!x1 || !y1 || !x2 || !y2) return;
        dc_.moveTo(*x1, *y1);
        dc_.lineTo(*x2, *y2);
    }

    DeviceContext& dc() { return dc_; }

private:
    void afterFirstPen() {
        if (ropSet_) return;
        dc_.setRop2(rop_);
        ropSet_ = true;
    }

    DeviceContext& dc_;
    RasterOp rop_;
    bool ropSet_ = false;
};

}  // namespace quor::drawing
