// Pixels: a COLORREF colour value and a surface of RGB pixels that device contexts draw
// on and that the display and the snapshots show. A surface keeps the bounds of what was
// written since it was last all one colour, so that clearing it again rewrites only those,
// and of what was written since the display last took it, so that only those are shown anew.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <span>
#include <utility>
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

// Columns x0..x1-1 of rows y0..y1-1, rows counted from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    // Grows to the bounds of both.
    void add(const PixelRect& r);
    // The part both cover; empty (all zero) when none.
    PixelRect overlap(const PixelRect& r) const;
    bool operator==(const PixelRect&) const = default;
};

// Bytes taken zeroed from calloc and left as they come: the pages of a big surface that
// nothing draws on are never touched, so they cost neither the time to zero them nor memory.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    // A value-initialised element is the zero calloc already gave.
    template <class U>
    void construct(U*) {}
    template <class U, class... A>
    void construct(U* p, A&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const { return true; }
};

inline constexpr int sceneWidth = 3280;
inline constexpr int sceneHeight = 1858;

// Width x height pixels, three bytes each (red, green, blue), rows top to bottom.
// Pixels another writer still owes (a frame rendered elsewhere and not copied yet) are
// written by that writer the first time anything reads or draws on the surface, so every
// read sees them; so is the colour of a surface made or filled all one colour.
class Surface {
public:
    Surface(int width, int height, Colorref fill = {});
    // A copy holds every owed pixel; the writer stays with the original.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);

    // `writer` writes the owed pixels when the surface is next read or drawn on (it may
    // draw on the surface itself); an empty writer takes the debt back.
    void owePixels(std::function<void()> writer) { owed_ = std::move(writer); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(long long x, long long y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the surface: black.
    Colorref pixel(int x, int y) const;
    void setPixel(int x, int y, Colorref c);
    void fill(Colorref c);
    // Makes the whole surface `c`; when it was all `c` before the drawing since, only the
    // drawn bounds are rewritten.
    void clear(Colorref c);

    std::span<const std::uint8_t> rgb() const {
        settle();
        return pixels_;
    }
    // The pixels for a writer that changes nothing outside `region` (clipped to the
    // surface), which counts as drawn from now on.
    std::span<std::uint8_t> drawRgb(const PixelRect& region);
    // What was written since the surface was last all one colour, and that colour: outside
    // `drawn()` every pixel is `blank()`.
    // Neither these nor `takeUnshown` have a surface of one colour filled in: a display
    // shows it as that colour.
    const PixelRect& drawn() const {
        settleOwed();
        return drawn_;
    }
    Colorref blank() const {
        settleOwed();
        return blank_;
    }
    // The bounds written since the last call (since the surface was made, the first time).
    PixelRect takeUnshown() {
        settleOwed();
        return std::exchange(unshown_, {});
    }
    // Whether anything was written since `takeUnshown` (owed pixels count), without having
    // owed pixels written.
    bool hasUnshown() const { return owed_ || !unshown_.empty(); }
    // Bounds taken that the display could not show: they are taken again next time.
    void keepUnshown(const PixelRect& region) { unshown_.add(region); }
    std::size_t offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 3; }

private:
    // Has the owed pixels written, and the fill of a surface made all one colour, which
    // waits until its pixels are read or drawn on. A surface is never itself const, so a
    // const read may have them written.
    void settle() const;
    void settleOwed() const {
        if (owed_) std::exchange(owed_, nullptr)();
    }
    void fillRect(const PixelRect& r, Colorref c);
    void paint(const PixelRect& r, Colorref c);  // fillRect, not counted as unshown

    int width_;
    int height_;
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> pixels_;
    Colorref blank_;    // the colour the whole surface had when `drawn_` was last emptied
    PixelRect drawn_;
    PixelRect unshown_;
    mutable bool unfilled_;  // every pixel is `blank_`, but written only when first needed
    mutable std::function<void()> owed_;
};

}  // namespace quor::platform
