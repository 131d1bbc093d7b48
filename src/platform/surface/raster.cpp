/*
 * Works out the pixels of lines and ellipses as row spans, appended to the caller's vectors
 * without clearing them. Thin lines are stepped along their longer axis in exact integers, one
 * pixel to a span. Wide lines and ellipses are solved row by row in doubles: each row's x range is
 * computed, then cut to the surface by addClosed. Clipping limits the steps or rows before the
 * loops start, so a far-off coordinate costs no extra work.
 */
#include "platform/surface/raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace quor::platform {
namespace {

using Wide = __int128;

// floor(a / b) for b > 0.
Wide floorDiv(Wide a, Wide b) {
    // Division truncates towards zero, so a negative quotient with a remainder is one too high: -3
    // / 2 gives -1, and the floor is -2.
    Wide q = a / b;
    if ((a % b != 0) && (a < 0)) --q;
    return q;
}

struct Interval {
    double lo, hi;
};

// Adds the pixels first..last of row y that lie on the surface.
void addClosed(double first, double last, int y, Clip clip, std::vector<Span>& out) {
    // Clamped while still double, since converting a value outside the range of int is undefined.
    first = std::max(first, 0.0);
    last = std::min(last, static_cast<double>(clip.width - 1));
    if (first > last) return;
    out.push_back({y, static_cast<int>(first), static_cast<int>(last)});
}

// Adds the pixels strictly inside (lo, hi) on row y.
void addOpen(double lo, double hi, int y, Clip clip, std::vector<Span>& out) {
    // Also rejects the inverted infinities of a row that nothing touched.
    if (!(hi > lo)) return;
    // The ends themselves are excluded: both (1, 4) and (1.5, 3.5) give pixels 2..3.
    addClosed(std::floor(lo) + 1, std::ceil(hi) - 1, y, clip, out);
}

void thinLine(long long x0, long long y0, long long x1, long long y1, Clip clip, std::vector<Span>& out) {
    // 128 bits, because 2 * i * minorDelta can pass 64 bits even for int coordinates.
    const Wide dx = static_cast<Wide>(x1) - x0;
    const Wide dy = static_cast<Wide>(y1) - y0;
    const Wide adx = dx < 0 ? -dx : dx;
    const Wide ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const Wide n = xMajor ? adx : ady;
    // A line from a point to itself has only its last point, which is left out, so nothing is
    // drawn.
    if (n == 0) return;
    // Along the major axis the pixel i lies at start + i*step; only the i that land on the
    // surface are visited.
    const Wide start = xMajor ? x0 : y0;
    const Wide step = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const Wide limit = xMajor ? clip.width : clip.height;
    Wide iFirst = 0, iLast = n - 1;
    if (step > 0) {
        // Solves 0 <= start + i < limit for i. From -10 on a surface 5 wide, i runs from 10 to 14;
        // a line wholly outside gives iFirst > iLast and no steps.
        iFirst = std::max(iFirst, -start);
        iLast = std::min(iLast, limit - 1 - start);
    } else {
        iFirst = std::max(iFirst, start - (limit - 1));
        iLast = std::min(iLast, start);
    }
    const Wide minorStart = xMajor ? y0 : x0;
    const Wide minorDelta = xMajor ? dy : dx;
    for (Wide i = iFirst; i <= iLast; ++i) {
        const Wide major = start + i * step;
        // The minor coordinate rounded half up: minorStart + round(i * minorDelta / n).
        const Wide minor = minorStart + floorDiv(2 * i * minorDelta + n, 2 * n);
        const Wide x = xMajor ? major : minor;
        const Wide y = xMajor ? minor : major;
        // Only the major axis was clipped above; the minor one can still leave the surface.
        if (x < 0 || y < 0 || x >= clip.width || y >= clip.height) continue;
        out.push_back({static_cast<int>(y), static_cast<int>(x), static_cast<int>(x)});
    }
}

// The x range of row y within distance r of the point (cx, cy).
std::optional<Interval> diskRow(double cx, double cy, double r, double y) {
    const double d = y - cy;
    // A row exactly r away is left out, in keeping with the open ends, and the root below stays of
    // a positive number.
    if (std::fabs(d) >= r) return std::nullopt;
    const double half = std::sqrt(r * r - d * d);
    return Interval{cx - half, cx + half};
}

// Narrows [lo, hi] to the x where lower <= c*x + k <= upper.
void narrow(Interval& iv, double c, double k, double lower, double upper) {
    if (c == 0) {
        // With c zero the expression is the same for every x: the row either keeps its interval or
        // gets an inverted one, which `take` drops.
        if (k < lower || k > upper) iv = {1, 0};
        return;
    }
    double a = (lower - k) / c, b = (upper - k) / c;
    // Dividing by a negative c swaps the bounds.
    if (a > b) std::swap(a, b);
    iv.lo = std::max(iv.lo, a);
    iv.hi = std::min(iv.hi, b);
}

// The shape is a disk at each end and a rectangle between them. Together they are convex, so a row
// meets them in one interval, and the least lo and greatest hi of the three parts describe it
// without a gap.
void wideLine(double ax, double ay, double bx, double by, double r, Clip clip, std::vector<Span>& out) {
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    const double len = std::sqrt(len2);
    const double top = std::max(std::floor(std::min(ay, by) - r), 0.0);
    const double bottom = std::min(std::ceil(std::max(ay, by) + r), static_cast<double>(clip.height - 1));
    for (double y = top; y <= bottom; ++y) {
        double lo = INFINITY, hi = -INFINITY;
        const auto take = [&](const Interval& iv) {
            if (!(iv.hi > iv.lo)) return;
            lo = std::min(lo, iv.lo);
            hi = std::max(hi, iv.hi);
        };
        if (const auto a = diskRow(ax, ay, r, y)) take(*a);
        if (const auto b = diskRow(bx, by, r, y)) take(*b);
        // A segment of no length is just its disk; both tests below would be constant.
        if (len2 > 0) {
            // Points whose projection falls on the segment and lie within r of its line.
            Interval body{-INFINITY, INFINITY};
            narrow(body, dx, (0 - ax) * dx + (y - ay) * dy, 0, len2);
            // This cross product is the distance from the line times len, so it is compared with r
            // * len and no division is needed.
            narrow(body, dy, -ax * dy - (y - ay) * dx, -r * len, r * len);
            take(body);
        }
        addOpen(lo, hi, static_cast<int>(y), clip, out);
    }
}

}  // namespace

void rasterLine(long long x0, long long y0, long long x1, long long y1, int penWidth, Clip clip,
                std::vector<Span>& out) {
    if (clip.width <= 0 || clip.height <= 0) return;
    if (penWidth <= 1) {
        thinLine(x0, y0, x1, y1, clip, out);
        return;
    }
    // An even width is centred between pixels so that it covers exactly `penWidth` rows.
    const double shift = penWidth % 2 == 0 ? 0.5 : 0.0;
    wideLine(static_cast<double>(x0) + shift, static_cast<double>(y0) + shift, static_cast<double>(x1) + shift,
             static_cast<double>(y1) + shift, penWidth / 2.0, clip, out);
}

void rasterEllipse(long long left, long long top, long long right, long long bottom, int penWidth, Clip clip,
                   std::vector<Span>& outline, std::vector<Span>& inside) {
    if (clip.width <= 0 || clip.height <= 0) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (right - left < 1 || bottom - top < 1) return;
    // The centre and radii are those of the path through the middle of the box's edge pixels: for
    // 0..10 the centre is 4.5 and the radius 4.5.
    const double cx = (static_cast<double>(left) + static_cast<double>(right) - 1) / 2;
    const double cy = (static_cast<double>(top) + static_cast<double>(bottom) - 1) / 2;
    const double a = (static_cast<double>(right) - static_cast<double>(left) - 1) / 2;
    const double b = (static_cast<double>(bottom) - static_cast<double>(top) - 1) / 2;
    const double h = penWidth <= 1 ? 0.5 : penWidth / 2.0;
    const double ao = a + h, bo = b + h, ai = a - h, bi = b - h;
    const double rowFirst = std::max(std::floor(cy - bo), 0.0);
    const double rowLast = std::min(std::ceil(cy + bo), static_cast<double>(clip.height - 1));
    for (double y = rowFirst; y <= rowLast; ++y) {
        const double d = y - cy;
        // floor and ceil can let in a row at or beyond the outer edge, where the root would be of
        // zero or a negative number.
        if (std::fabs(d) >= bo) continue;
        const double outer = ao * std::sqrt(1 - (d / bo) * (d / bo));
        const int row = static_cast<int>(y);
        const double outerFirst = std::floor(cx - outer) + 1, outerLast = std::ceil(cx + outer) - 1;
        double innerFirst = 1, innerLast = 0;
        // Fails when the pen is thick enough to fill the ellipse, or on rows above or below the
        // inner edge; the inner range then stays empty and the whole row is outline.
        if (ai > 0 && bi > 0 && std::fabs(d) < bi) {
            const double inner = ai * std::sqrt(1 - (d / bi) * (d / bi));
            innerFirst = std::floor(cx - inner) + 1;
            innerLast = std::ceil(cx + inner) - 1;
        }
        if (innerFirst > innerLast) {
            addClosed(outerFirst, outerLast, row, clip, outline);
            continue;
        }
        // The three pieces adjoin without sharing a pixel. For a 10 x 10 box at the origin and a
        // thin pen, row 4 has outline 0, inside 1..8 and outline 9.
        addClosed(outerFirst, innerFirst - 1, row, clip, outline);
        addClosed(innerFirst, innerLast, row, clip, inside);
        addClosed(innerLast + 1, outerLast, row, clip, outline);
    }
}

}  // namespace quor::platform
