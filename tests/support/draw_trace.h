// Reading a device context's trace: the strokes a drawer made (each a move-to and a
// line-to, with the pen selected then) and the texts it drew with their font and colours.
#pragma once
#include <string>
#include <vector>

#include "platform/surface/device_context.h"

namespace quor::testing {

// Strokes compare by every field, so an expected stroke has to name its raster operation too:
// strokesOf reports the one in force, which is copyPen until the trace sets another.
struct Stroke {
    platform::Pen pen;
    platform::Point from, to;
    platform::RasterOp rop = platform::RasterOp::none;
    bool operator==(const Stroke&) const = default;
};

// Replays the trace, carrying pen, raster operation and position forward, so each stroke gets what
// was last set before it.
inline std::vector<Stroke> strokesOf(const std::vector<platform::DrawCall>& trace) {
    using Op = platform::DrawCall::Op;
    std::vector<Stroke> out;
    platform::Pen pen{platform::psSolid, 1, {}};
    platform::RasterOp rop = platform::RasterOp::copyPen;
    platform::Point at;
    for (const auto& c : trace) {
        if (c.op == Op::selectPen) pen = c.pen;
        if (c.op == Op::setRop) rop = c.rop;
        if (c.op == Op::moveTo) at = {c.x, c.y};
        if (c.op == Op::lineTo) {
            out.push_back({pen, at, {c.x, c.y}, rop});
            // A line leaves the position at its end: a move to (0,0) and lines to (5,0) and (5,5)
            // give a second stroke from (5,0).
            at = {c.x, c.y};
        }
    }
    return out;
}

// One entry for each selection, in order, with repeats and pens that drew nothing kept.
inline std::vector<platform::Pen> pensOf(const std::vector<platform::DrawCall>& trace) {
    std::vector<platform::Pen> out;
    for (const auto& c : trace)
        if (c.op == platform::DrawCall::Op::selectPen) out.push_back(c.pen);
    return out;
}

struct DrawnText {
    int x = 0, y = 0;
    std::string text;
    platform::FontRequest font;
    platform::Colorref textColour, bkColour;
};

inline std::vector<DrawnText> textsOf(const std::vector<platform::DrawCall>& trace) {
    using Op = platform::DrawCall::Op;
    std::vector<DrawnText> out;
    platform::FontRequest font;
    // Text drawn before a colour is set reports these starting colours.
    platform::Colorref text{}, bk{0xFFFFFF};
    for (const auto& c : trace) {
        if (c.op == Op::selectFont) font = c.font;
        if (c.op == Op::setTextColor) text = c.colour;
        if (c.op == Op::setBkColor) bk = c.colour;
        if (c.op == Op::textOut) out.push_back({c.x, c.y, c.text, font, text, bk});
    }
    return out;
}

}  // namespace quor::testing
