// The buffers of an OSMesa window that is drawn only where views are: the GL buffers are
// made valid (realised) in the region the views have covered since the window opened, and
// every other pixel holds what the last whole-window clear gave it, kept here as one colour
// and one depth. So the rasteriser clears and reads only the views, the picture is read
// back onto the scene surface only where it changed, and the pages of the rest of the
// window are never touched.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/gl/gl_functions.h"
#include "platform/surface/surface.h"

namespace quor::platform {

// Rows y0..y1 (bottom-up, exclusive end) and columns x0..x1 of the GL buffer.
struct GlRegion {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool contains(const GlRegion& r) const {
        return r.empty() || (!empty() && r.x0 >= x0 && r.y0 >= y0 && r.x1 <= x1 && r.y1 <= y1);
    }
    bool contains(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
    void add(const GlRegion& r) {
        if (r.empty()) return;
        if (empty()) {
            *this = r;
            return;
        }
        x0 = std::min(x0, r.x0), y0 = std::min(y0, r.y0), x1 = std::max(x1, r.x1), y1 = std::max(y1, r.y1);
    }
};

class WindowBuffers {
public:
    // A new window of that size in the current context: black, its depth the far value 1,
    // as the picks expect; the clear values those of a new context.
    void open(const GlFunctions& functions, int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The clear values the next clear uses (already given to the context).
    void clearColourSet(const std::array<float, 4>& colour) { clearColour_ = colour; }
    void clearDepthSet(double depth) { clearDepth_ = depth; }
    const std::array<float, 4>& clearColour() const { return clearColour_; }

    // A clear of the whole window: the realised part in the buffers (only when `drawing`:
    // a frame painted over leaves them), the rest as the values kept for it.
    void clear(GLbitfield mask, bool drawing);
    // Grows the realised region over `r`; what it newly covers takes the values the rest of
    // the window holds.
    void realise(const GlRegion& r);
    const GlRegion& realised() const { return realised_; }
    // The region of a viewport, clipped to the window.
    GlRegion windowRegion(const Viewport& v) const;
    // The depth at a window pixel; outside the window it reads as the far value, as a new
    // window holds everywhere.
    float readDepth(int x, int y);

    // The window's pixels outside the realised region, on the surface: the colour kept.
    // Where the surface is still blank in that colour, it shows it already.
    // Both these write a band of rows at a time, and give up between two (false) once an
    // interrupt is noted: the run ends before anyone sees the picture, whose first fill
    // of a big surface touches every page.
    bool fillOutside(Surface& surface) const;
    // The buffers' pixels in `r` onto the surface.
    bool copy(Surface& surface, const GlRegion& r);

private:
    // Clears `r` of the buffers with the clear values in force.
    void clearInside(const GlRegion& r, GLbitfield mask) const;

    const GlFunctions* l_ = nullptr;
    int width_ = 0, height_ = 0;
    GlRegion realised_;
    std::array<float, 4> outsideColour_{};
    double outsideDepth_ = 1;
    bool depthCleared_ = false;  // outside the realised region too
    std::array<float, 4> clearColour_{};
    double clearDepth_ = 1;
    std::vector<std::uint8_t> pixels_;  // a copy read back
};

}  // namespace quor::platform
