// Which pixels a line or an ellipse covers, as row spans clipped to a surface. Every
// pixel appears at most once per primitive, so a primitive drawn twice under XOR gives
// the old pixels back. Coordinates may lie far outside the surface: nothing overflows
// and the work is bounded by the surface, not by the length of the line.
#pragma once
#include <vector>

namespace quor::platform {

struct Span {
    int y, x0, x1;  // inclusive, inside the surface
};

struct Clip {
    int width, height;
};

// A pen of width 0 or 1 (or below): one pixel wide, the last point left out. A wider pen:
// every pixel within width/2 of the segment, so the ends are round.
void rasterLine(long long x0, long long y0, long long x1, long long y1, int penWidth, Clip clip,
                std::vector<Span>& out);

// The ellipse in the box left..right-1 x top..bottom-1: its outline drawn with a pen of
// `penWidth`, and the inside that the brush fills, never overlapping.
void rasterEllipse(long long left, long long top, long long right, long long bottom, int penWidth, Clip clip,
                   std::vector<Span>& outline, std::vector<Span>& inside);

}  // namespace quor::platform
