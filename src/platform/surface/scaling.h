// Scaling a picture to a window of another size, a region of the window at a time. Each
// window pixel mixes at most 2x2 picture pixels with the weights and the integer arithmetic
// of SDL's software renderer (its linear filter on x86-64) scaling the whole picture, so
// scaling again only the window pixels that a changed part of the picture reaches shows
// what scaling the whole picture again would.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface/surface.h"

namespace quor::platform {

class Scaling {
public:
    // From a picture of `fromWidth` x `fromHeight` pixels to a window of `toWidth` x
    // `toHeight` (all at least 1).
    Scaling(int fromWidth, int fromHeight, int toWidth, int toHeight);
    int fromWidth() const { return columns_.from(); }
    int fromHeight() const { return rows_.from(); }
    int toWidth() const { return columns_.to(); }
    int toHeight() const { return rows_.to(); }

    // The window pixels that read any picture pixel of `region`.
    PixelRect reach(const PixelRect& region) const;
    // The picture pixels that the window pixels of `region` read.
    PixelRect sources(const PixelRect& region) const;

    // The window pixels of `region` into `to` (the region's first pixel; rows `toPitch`
    // bytes apart), 32 bits each (0x00RRGGBB), from the picture's pixels in the same form:
    // `from` holds `sources(region)`, its rows `fromPitch` pixels apart.
    void scale(const std::uint32_t* from, int fromPitch, const PixelRect& region, std::uint8_t* to, int toPitch) const;

private:
    // Along one axis, each window pixel mixes picture pixels `first` and `second` (never
    // beyond the picture), the second with `weight` 128ths.
    class Axis {
    public:
        Axis(int from, int to, bool edgesRepeat);
        int from() const { return from_; }
        int to() const { return static_cast<int>(first_.size()); }
        int first(int i) const { return first_[i]; }
        int second(int i) const { return second_[i]; }
        int weight(int i) const { return weight_[i]; }
        // The window pixels that read any of picture pixels [p0, p1), as [i0, i1).
        void reach(int p0, int p1, int& i0, int& i1) const;

    private:
        int from_;
        std::vector<int> first_, second_;
        std::vector<int> weight_;
    };

    Axis columns_, rows_;
};

}  // namespace quor::platform
