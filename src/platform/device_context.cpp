/*
 * Draws lines, ellipses and text into a surface's RGB bytes with the pen, brush, font, colours and
 * raster mode selected before. Shapes are first turned into spans, which paint then fills under
 * the current mode; text sets its pixels directly and ignores that mode. With tracing on, each
 * call is also recorded, apart from whether it changes a pixel.
 */
#include "platform/device_context.h"

#include <algorithm>

namespace quor::platform {

// The surface and the fonts are held by pointer and not owned, so both must outlive the context.
// Without fonts, text is traced but not drawn.
DeviceContext::DeviceContext(Surface& surface, FontEngine* fonts, bool trace)
    : surface_(&surface), fonts_(fonts), tracing_(trace) {}

void DeviceContext::record(DrawCall call) {
    // Once the trace is full, later calls are dropped from it and the earliest are kept; drawing
    // goes on as before.
    if (tracing_ && trace_.size() < drawTraceCapacity) trace_.push_back(std::move(call));
}

void DeviceContext::selectPen(const Pen& pen) {
    pen_ = pen;
    DrawCall call; call.op = DrawCall::Op::selectPen; call.pen = pen; record(std::move(call));
}

void DeviceContext::selectBrush(const Brush& brush) {
    brush_ = brush;
    DrawCall call; call.op = DrawCall::Op::selectBrush; call.brush = brush; record(std::move(call));
}

int DeviceContext::setRop2(int rop) {
    DrawCall call; call.op = DrawCall::Op::setRop; call.rop = rop; record(std::move(call));
    // Only these two modes are taken. Another returns 0 and leaves the current mode as it was,
    // though the trace already holds the call.
    if (rop != r2XorPen && rop != r2CopyPen) return 0;
    const int previous = rop_;
    rop_ = rop;
    return previous;
}

void DeviceContext::moveTo(int x, int y) {
    position_ = {x, y};
    DrawCall call; call.op = DrawCall::Op::moveTo; call.x = x; call.y = y; record(std::move(call));
}

// Does no bounds check: the spans must already lie within the surface, whose size the callers give
// to the rasterizers.
void DeviceContext::paint(const std::vector<Span>& spans, Colorref colour) {
    auto pixels = surface_->rgb();
    const std::uint8_t c[3] = {colour.red(), colour.green(), colour.blue()};
    for (const Span& s : spans) {
        // x1 is inclusive, hence the 3 bytes added for the last pixel: a span from 2 to 4 covers
        // three pixels, 9 bytes.
        for (std::size_t i = surface_->offset(s.x0, s.y), end = surface_->offset(s.x1, s.y) + 3; i < end; i += 3) {
            for (int k = 0; k < 3; ++k) {
                // Painting the same spans twice in this mode brings back the pixels beneath. A
                // pixel covered twice within one list would cancel itself out in the same way.
                if (rop_ == r2XorPen) pixels[i + k] ^= c[k];
                else pixels[i + k] = c[k];
            }
        }
    }
}

void DeviceContext::lineTo(int x, int y) {
    DrawCall call; call.op = DrawCall::Op::lineTo; call.x = x; call.y = y; record(std::move(call));
    // The span list is a member used again by each shape, so the last shape's spans must go first.
    spans_.clear();
    rasterLine(position_.x, position_.y, x, y, pen_.width, {surface_->width(), surface_->height()}, spans_);
    paint(spans_, pen_.colour);
    // The end becomes the next line's start, so calls in a row draw a connected path.
    position_ = {x, y};
}

void DeviceContext::ellipse(int left, int top, int right, int bottom) {
    DrawCall call; call.op = DrawCall::Op::ellipse; call.x = left; call.y = top; call.right = right; call.bottom = bottom; record(std::move(call));
    spans_.clear();
    // Outline and inside are kept in separate lists because each is painted in its own colour, the
    // pen's and the brush's. A hollow brush leaves the inside untouched.
    insideSpans_.clear();
    rasterEllipse(left, top, right, bottom, pen_.width, {surface_->width(), surface_->height()}, spans_,
                  insideSpans_);
    paint(spans_, pen_.colour);
    if (!brush_.hollow) paint(insideSpans_, brush_.colour);
}

void DeviceContext::selectFont(const FontSpec& font) {
    font_ = font;
    DrawCall call; call.op = DrawCall::Op::selectFont; call.font = font; record(std::move(call));
}

void DeviceContext::setBkColor(Colorref c) {
    bkColour_ = c;
    DrawCall call; call.op = DrawCall::Op::setBkColor; call.colour = c; record(std::move(call));
}

void DeviceContext::setTextColor(Colorref c) {
    textColour_ = c;
    DrawCall call; call.op = DrawCall::Op::setTextColor; call.colour = c; record(std::move(call));
}

void DeviceContext::textOut(int x, int y, std::string_view gbk) {
    DrawCall call; call.op = DrawCall::Op::textOut; call.x = x; call.y = y; call.text = std::string(gbk); record(std::move(call));
    if (!fonts_) return;
    const auto metrics = fonts_->metrics(font_);
    if (!metrics) return;
    // With y 10, ascent 12 and descent 3, the cell covers rows 10 to 24 and the baseline is 22; a
    // glyph whose top is 9 starts at row 13. The sums are in long long, so a position near the int
    // limits does not overflow.
    const long long cellTop = y;
    const long long cellBottom = cellTop + metrics->ascent + metrics->descent;  // exclusive
    const long long baseline = cellTop + metrics->ascent;
    long long pen = x;
    const auto blend = [](std::uint8_t under, std::uint8_t over, int alpha) {
        // Adding 127 rounds to the nearest value: 200 over 0 at alpha 128 gives 25727 / 255, so
        // 100. Alpha 0 keeps the lower colour and 255 gives the upper one exactly.
        return static_cast<std::uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
    };
    for (const char32_t c : gbkCodePoints(std::string(gbk))) {
        const auto g = fonts_->glyph(font_, c);
        // A character without a glyph is left out and does not move the pen, so the next one takes
        // its place.
        if (!g) continue;
        // The opaque cell first, then the glyph over it.
        for (long long row = std::max(cellTop, 0LL); row < std::min(cellBottom, static_cast<long long>(surface_->height())); ++row)
            for (long long col = std::max(pen, 0LL); col < std::min(pen + g->advance, static_cast<long long>(surface_->width())); ++col)
                surface_->setPixel(static_cast<int>(col), static_cast<int>(row), bkColour_);
        for (int gy = 0; gy < g->height; ++gy) {
            for (int gx = 0; gx < g->width; ++gx) {
                const int alpha = g->coverage[static_cast<std::size_t>(gy) * g->width + gx];
                const long long px = pen + g->left + gx, py = baseline - g->top + gy;
                // A glyph may reach past its cell or the surface, so each pixel is checked before
                // it is read or set.
                if (alpha == 0 || !surface_->contains(px, py)) continue;
                const Colorref under = surface_->pixel(static_cast<int>(px), static_cast<int>(py));
                surface_->setPixel(static_cast<int>(px), static_cast<int>(py),
                                   Colorref::rgb(blend(under.red(), textColour_.red(), alpha),
                                                 blend(under.green(), textColour_.green(), alpha),
                                                 blend(under.blue(), textColour_.blue(), alpha)));
            }
        }
        // The next cell starts here, and its background covers whatever this glyph left beyond its
        // own advance.
        pen += g->advance;
        if (pen >= surface_->width()) break;  // the rest lies right of the surface
    }
}

}  // namespace quor::platform
