#include "platform/surface/scaling.h"

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quor::platform {
namespace {

// Positions along an axis in 16.16 fixed point; weights in 128ths.
constexpr long long one = 1 << 16;
constexpr int weightBits = 7;
constexpr int whole = 1 << weightBits;

}  // namespace

// Window pixel i's centre falls at `start + i * step` in the picture, in fixed point, its
// weight the 7 bits below the whole pixel. Pixels whose centre lies before the first
// picture pixel's, or past the last but one, take the edge: along a row the last two
// picture pixels are mixed all the second's way, down a column an edge row is repeated.
Scaling::Axis::Axis(int from, int to, bool edgesRepeat) : from_(std::max(from, 1)) {
    from = from_, to = std::max(to, 1);
    const long long step = (static_cast<long long>(from) << 16) / to;
    const long long start = (step * (one / 2) + one / 2) / one - one / 2;
    const auto clamp = [from](long long p) { return static_cast<int>(std::clamp(p, 0LL, from - 1LL)); };
    first_.resize(to), second_.resize(to), weight_.resize(to);
    for (int i = 0; i < to; ++i) {
        const long long at = start + i * step;
        const long long index = at >> 16;
        if (at < 0) {
            first_[i] = 0, second_[i] = edgesRepeat ? 0 : clamp(1), weight_[i] = 0;
        } else if (index > from - 2) {
            first_[i] = edgesRepeat ? from - 1 : clamp(from - 2), second_[i] = from - 1;
            weight_[i] = edgesRepeat ? 0 : whole;
        } else {
            first_[i] = static_cast<int>(index), second_[i] = static_cast<int>(index) + 1;
            weight_[i] = static_cast<int>((at >> (16 - weightBits)) & (whole - 1));
        }
    }
}

void Scaling::Axis::reach(int p0, int p1, int& i0, int& i1) const {
    i0 = static_cast<int>(std::lower_bound(second_.begin(), second_.end(), p0) - second_.begin());
    i1 = static_cast<int>(std::lower_bound(first_.begin(), first_.end(), p1) - first_.begin());
}

Scaling::Scaling(int fromWidth, int fromHeight, int toWidth, int toHeight)
    : columns_(fromWidth, toWidth, false), rows_(fromHeight, toHeight, true) {}

PixelRect Scaling::reach(const PixelRect& region) const {
    if (region.empty()) return {};
    PixelRect r;
    columns_.reach(region.x0, region.x1, r.x0, r.x1);
    rows_.reach(region.y0, region.y1, r.y0, r.y1);
    return r.empty() ? PixelRect{} : r;
}

PixelRect Scaling::sources(const PixelRect& region) const {
    if (region.empty()) return {};
    return {columns_.first(region.x0), rows_.first(region.y0), columns_.second(region.x1 - 1) + 1,
            rows_.second(region.y1 - 1) + 1};
}

// Down the column first, the sums kept whole (at most 255 * 128), then along the row, and
// only then the fraction dropped; the four bytes of a pixel at once where SSE2 allows.
void Scaling::scale(const std::uint32_t* from, int fromPitch, const PixelRect& region, std::uint8_t* to,
                    int toPitch) const {
    if (region.empty()) return;
    const PixelRect src = sources(region);
    for (int y = region.y0; y < region.y1; ++y, to += toPitch) {
        const std::uint32_t* a = from + static_cast<std::ptrdiff_t>(rows_.first(y) - src.y0) * fromPitch - src.x0;
        const std::uint32_t* b = from + static_cast<std::ptrdiff_t>(rows_.second(y) - src.y0) * fromPitch - src.x0;
        const int down = rows_.weight(y);
        auto* out = reinterpret_cast<std::uint32_t*>(to);
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i up16 = _mm_set1_epi16(static_cast<short>(whole - down));
        const __m128i down16 = _mm_set1_epi16(static_cast<short>(down));
        for (int x = region.x0; x < region.x1; ++x, ++out) {
            const int l = columns_.first(x), r = columns_.second(x), right = columns_.weight(x);
            const __m128i top = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a[l])),
                                                   _mm_cvtsi32_si128(static_cast<int>(a[r])));
            const __m128i bottom = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(b[l])),
                                                      _mm_cvtsi32_si128(static_cast<int>(b[r])));
            // Eight sums: the four bytes of the left pixel, then the right's.
            const __m128i mixed = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, zero), up16),
                                                _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, zero), down16));
            const __m128i pairs = _mm_unpacklo_epi16(mixed, _mm_srli_si128(mixed, 8));
            const __m128i weights = _mm_set1_epi32((right << 16) | (whole - right));
            const __m128i sums = _mm_srli_epi32(_mm_madd_epi16(pairs, weights), 2 * weightBits);
            const __m128i words = _mm_packs_epi32(sums, sums);
            *out = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        }
#else
        for (int x = region.x0; x < region.x1; ++x, ++out) {
            const std::uint32_t pl = a[columns_.first(x)], pr = a[columns_.second(x)];
            const std::uint32_t ql = b[columns_.first(x)], qr = b[columns_.second(x)];
            const std::uint32_t right = columns_.weight(x), left = whole - right, up = whole - down;
            std::uint32_t pixel = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const auto at = [shift](std::uint32_t p) { return (p >> shift) & 0xFF; };
                const std::uint32_t l = at(pl) * up + at(ql) * down, r = at(pr) * up + at(qr) * down;
                pixel |= ((l * left + r * right) >> (2 * weightBits)) << shift;
            }
            *out = pixel;
        }
#endif
    }
}

}  // namespace quor::platform
