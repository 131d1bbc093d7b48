// What a step of a glyph scene should draw, drawn here on a recording device context
// with the same drawers and read back as strokes.
#pragma once
#include <vector>

#include "drawing/figures.h"
#include "drawing/glyphs.h"
#include "support/draw_trace.h"
#include "world/screen_point.h"

namespace quor::scenes::testing {

struct Expected {
    platform::Surface surface{1, 1};
    platform::DeviceContext dc{surface, nullptr, true};

    drawing::Placement at(float scale, lexicon::ScreenPoint p) { return {dc, platform::RasterOp::xorPen, scale, p.x, p.y}; }
    void apple(lexicon::ScreenPoint p, float scale = 6, float body = 0, float stem = drawing::quarterTurn) {
        drawing::drawApple(at(scale, p), body, stem);
    }
    void hookMark(lexicon::ScreenPoint p) { drawing::drawQuestionMark(at(1.57f, p), 0.8f, 1.9f); }
    std::vector<quor::testing::Stroke> strokes() const { return quor::testing::strokesOf(dc.trace()); }
};

}  // namespace quor::scenes::testing
