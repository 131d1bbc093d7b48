/*
 * Turns GDI-style calls into changed bytes of a surface's RGB pixels. Lines and ellipses become
 * clipped row spans, which paint writes with the colour and raster operation in force, while text
 * goes through drawText, which ignores the raster operation. In whenRead mode text calls wait in a
 * queue with the state they were made in, and that queue is drawn before a shape touches the
 * pixels, so the result is that of drawing in call order.
 */
#include "platform/surface/device_context.h"

#include <algorithm>

#include "platform/text/encoding.h"

namespace quor::platform {

namespace {

// Text calls kept waiting at most; the next one draws them.
constexpr std::size_t pendingTextCapacity = 64;

}  // namespace

// Both pointers are kept and not freed here, so the surface and the font engine must outlive the
// context. `fonts` may be null: textOut then records its call and draws nothing.
DeviceContext::DeviceContext(Surface& surface, FontEngine* fonts, bool trace, TextDrawing textDrawing)
    : surface_(&surface), fonts_(fonts), tracing_(trace), textDrawing_(textDrawing) {}

void DeviceContext::selectPen(const Pen& pen) {
    pen_ = pen;
    record(DrawCall::Op::selectPen, [&](DrawCall& c) { c.pen = pen; });
}

void DeviceContext::selectBrush(const Brush& brush) {
    brush_ = brush;
    record(DrawCall::Op::selectBrush, [&](DrawCall& c) { c.brush = brush; });
}

RasterOp DeviceContext::setRop2(RasterOp rop) {
    // Recorded before the check, so the trace also holds the codes that are refused.
    record(DrawCall::Op::setRop, [&](DrawCall& c) { c.rop = rop; });
    if (rop != RasterOp::xorPen && rop != RasterOp::copyPen) return RasterOp::none;
    const RasterOp previous = rop_;
    rop_ = rop;
    return previous;
}

void DeviceContext::moveTo(int x, int y) {
    position_ = {x, y};
    record(DrawCall::Op::moveTo, [&](DrawCall& c) { c.x = x; c.y = y; });
}

void DeviceContext::paint(const std::vector<Span>& spans, Colorref colour) {
    if (spans.empty()) return;
    drawPendingText();  // an XOR stroke reads what lies under it
    PixelRect bounds;
    // Spans include x1 while the rectangle excludes its far edges, hence the + 1: a span 3..5 on
    // row 2 adds {3, 2, 6, 3}.
    for (const Span& s : spans) bounds.add({s.x0, s.y, s.x1 + 1, s.y + 1});
    std::uint8_t* pixels = surface_->drawRgb(bounds).data();
    const std::uint8_t r = colour.red(), g = colour.green(), b = colour.blue();
    const bool xorPen = rop_ == RasterOp::xorPen;
    for (const Span& s : spans) {
        std::uint8_t* p = pixels + surface_->offset(s.x0, s.y);
        // One past the last byte of pixel x1, at three bytes a pixel. XOR relies on each pixel
        // appearing in one span only; a second visit would undo the first.
        std::uint8_t* const end = pixels + surface_->offset(s.x1, s.y) + 3;
        if (xorPen)
            for (; p < end; p += 3) p[0] ^= r, p[1] ^= g, p[2] ^= b;
        else
            for (; p < end; p += 3) p[0] = r, p[1] = g, p[2] = b;
    }
}

void DeviceContext::lineTo(int x, int y) {
    record(DrawCall::Op::lineTo, [&](DrawCall& c) { c.x = x; c.y = y; });
    // The rasteriser appends, so spans left from the last shape would be painted again. The member
    // is reused to keep its storage between calls.
    spans_.clear();
    rasterLine(position_.x, position_.y, x, y, pen_.width, {surface_->width(), surface_->height()}, spans_);
    paint(spans_, pen_.colour);
    // Moves even if the line was clipped away entirely, so that a chain of lineTo calls stays
    // connected.
    position_ = {x, y};
}

void DeviceContext::ellipse(int left, int top, int right, int bottom) {
    record(DrawCall::Op::ellipse, [&](DrawCall& c) { c.x = left; c.y = top; c.right = right; c.bottom = bottom; });
    spans_.clear();
    insideSpans_.clear();
    rasterEllipse(left, top, right, bottom, pen_.width, {surface_->width(), surface_->height()}, spans_,
                  insideSpans_);
    // The outline and the inside share no pixel, so under XOR neither pass disturbs the other. A
    // hollow brush leaves the inside as it was.
    paint(spans_, pen_.colour);
    if (!brush_.hollow) paint(insideSpans_, brush_.colour);
}

void DeviceContext::selectFont(const FontRequest& font) {
    font_ = font;
    record(DrawCall::Op::selectFont, [&](DrawCall& c) { c.font = font; });
}

void DeviceContext::setBkColor(Colorref colour) {
    bkColour_ = colour;
    record(DrawCall::Op::setBkColor, [&](DrawCall& c) { c.colour = colour; });
}

void DeviceContext::setTextColor(Colorref colour) {
    textColour_ = colour;
    record(DrawCall::Op::setTextColor, [&](DrawCall& c) { c.colour = colour; });
}

void DeviceContext::textOut(int x, int y, std::string_view gbk) {
    record(DrawCall::Op::textOut, [&](DrawCall& c) { c.x = x; c.y = y; c.text = std::string(gbk); });
    if (!fonts_) return;
    // Copies the font and both colours, so later select or set calls don't alter text that is
    // still waiting.
    TextCall call{x, y, std::string(gbk), font_, textColour_, bkColour_};
    if (textDrawing_ == TextDrawing::immediate) {
        drawText(call);
        return;
    }
    // The queue is emptied before the new call joins it: the 65th call draws the 64 waiting ones
    // and then waits alone.
    if (pendingText_.size() >= pendingTextCapacity) drawPendingText();
    pendingText_.push_back(std::move(call));
}

void DeviceContext::drawPendingText() {
    // Oldest first, because a later opaque cell must cover earlier text where they overlap.
    for (const TextCall& call : pendingText_) drawText(call);
    pendingText_.clear();
}

void DeviceContext::drawText(const TextCall& call) {
    const auto metrics = fonts_->metrics(call.font);
    if (!metrics) return;
    // Positions are long long so that a call near the limits of int can't overflow when ascent,
    // bearings or advances are added. They are narrowed to int only after clipping.
    const long long cellTop = call.y;
    const long long cellBottom = cellTop + metrics->ascent + metrics->descent;  // exclusive
    const long long baseline = cellTop + metrics->ascent;
    long long pen = call.x;
    // Mixes one channel, with 127 added to round to the nearest value. Alpha 255 gives `over`
    // exactly; 100 under 200 at alpha 128 gives (12700 + 25600 + 127) / 255 = 150.
    const auto blend = [](std::uint8_t under, std::uint8_t over, int alpha) {
        return static_cast<std::uint8_t>((under * (255 - alpha) + over * alpha + 127) / 255);
    };
    const long long width = surface_->width(), height = surface_->height();
    for (const char32_t c : gbkCodePoints(call.gbk)) {
        const auto g = fonts_->glyph(call.font, c);
        // A character without a glyph doesn't advance the pen, so the next one takes its place.
        if (!g) continue;
        // The opaque cell first, then the glyph over it: both claimed once, then written.
        const long long cellX0 = std::max(pen, 0LL), cellX1 = std::min(pen + g->advance, width);
        const long long cellY0 = std::max(cellTop, 0LL), cellY1 = std::min(cellBottom, height);
        const long long glyphX0 = std::max(pen + g->left, 0LL), glyphX1 = std::min(pen + g->left + g->width, width);
        const long long glyphY0 = std::max(baseline - g->top, 0LL), glyphY1 = std::min(baseline - g->top + g->height, height);
        PixelRect claimed;
        // An empty intersection is left out of the claim. The glyph is clipped apart from its cell
        // because it may stick out of it, or be visible when the cell isn't.
        if (cellX0 < cellX1 && cellY0 < cellY1) claimed.add({int(cellX0), int(cellY0), int(cellX1), int(cellY1)});
        if (glyphX0 < glyphX1 && glyphY0 < glyphY1) claimed.add({int(glyphX0), int(glyphY0), int(glyphX1), int(glyphY1)});
        if (!claimed.empty()) {
            std::uint8_t* const pixels = surface_->drawRgb(claimed).data();
            const std::uint8_t bk[3] = {call.bkColour.red(), call.bkColour.green(), call.bkColour.blue()};
            for (long long row = cellY0; row < cellY1; ++row)
                for (long long col = cellX0; col < cellX1; ++col) {
                    std::uint8_t* p = pixels + surface_->offset(int(col), int(row));
                    p[0] = bk[0], p[1] = bk[1], p[2] = bk[2];
                }
            const std::uint8_t text[3] = {call.textColour.red(), call.textColour.green(), call.textColour.blue()};
            for (long long py = glyphY0; py < glyphY1; ++py) {
                const long long gy = py - (baseline - g->top);
                for (long long px = glyphX0; px < glyphX1; ++px) {
                    // Column within the glyph's bitmap. When the left edge is cut off, px starts
                    // at 0 and not at the glyph's edge: with pen + left = -3 the first column read
                    // is 3.
                    const long long gx = px - (pen + g->left);
                    const int alpha = g->coverage[static_cast<std::size_t>(gy * g->width + gx)];
                    if (alpha == 0) continue;
                    std::uint8_t* p = pixels + surface_->offset(int(px), int(py));
                    for (int k = 0; k < 3; ++k) p[k] = blend(p[k], text[k], alpha);
                }
            }
        }
        pen += g->advance;
        if (pen >= width) break;  // the rest lies right of the surface
    }
}

}  // namespace quor::platform
