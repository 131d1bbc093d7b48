// The glyphs: small fixed pictures of a few strokes around a reference point (fruits, a
// stone, trees, an elephant, an ant nest, marks, arrows, bars, a digit and a character),
// drawn like the figures: own pens, the caller's raster operation, scale on pen widths
// only. Six take one or two angles in radians that turn some strokes.
#pragma once
#include "drawing/strokes.h"

namespace quor::drawing {

// The glyphs made of straight strokes only, in one table.
enum class StraightGlyph {
    bar, loop, triangle, barDot, shortBarDot, tick, fourSpokes, forkMark, branch, yuan, doubleLineArrow,
    leftArrow, elephant, antNest, crossMark
};
void drawStraightGlyph(StraightGlyph g, DeviceContext& dc, int rop, float scale, int x, int y);

// A body stroke and, except for the stone, a stem.
enum class Fruit { apple, orange, pear, stone };
void drawFruit(Fruit f, DeviceContext& dc, int rop, float scale, int x, int y, float bodyAngle, float stemAngle);

// `pen` is never read: every glyph makes its own.
inline void drawApple(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y, float body, float stem) { drawFruit(Fruit::apple, dc, rop, scale, x, y, body, stem); }
inline void drawOrange(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y, float body, float stem) { drawFruit(Fruit::orange, dc, rop, scale, x, y, body, stem); }
inline void drawPear(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y, float body, float stem) { drawFruit(Fruit::pear, dc, rop, scale, x, y, body, stem); }
inline void drawStone(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y, float body) { drawFruit(Fruit::stone, dc, rop, scale, x, y, body, 0); }

inline void drawBar(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::bar, dc, rop, scale, x, y); }
inline void drawLoopGlyph(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::loop, dc, rop, scale, x, y); }
inline void drawTriangle(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::triangle, dc, rop, scale, x, y); }
inline void drawBarDot(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::barDot, dc, rop, scale, x, y); }
inline void drawShortBarDot(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::shortBarDot, dc, rop, scale, x, y); }
inline void drawTick(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::tick, dc, rop, scale, x, y); }
inline void drawFourSpokes(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::fourSpokes, dc, rop, scale, x, y); }
inline void drawForkMark(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::forkMark, dc, rop, scale, x, y); }
inline void drawBranch(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::branch, dc, rop, scale, x, y); }
inline void drawYuanGlyph(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::yuan, dc, rop, scale, x, y); }
inline void drawDoubleLineArrow(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::doubleLineArrow, dc, rop, scale, x, y); }
inline void drawLeftArrow(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::leftArrow, dc, rop, scale, x, y); }
inline void drawElephant(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::elephant, dc, rop, scale, x, y); }
inline void drawAntNest(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::antNest, dc, rop, scale, x, y); }
inline void drawCrossMark(DeviceContext& dc, const Pen&, int rop, float scale, int x, int y) { drawStraightGlyph(StraightGlyph::crossMark, dc, rop, scale, x, y); }

// A question mark with its dot; angles a1 (stem) and a2 (top).
void drawQuestionMark(DeviceContext& dc, const Pen& pen, int rop, float scale, int x, int y, float a1, float a2);
// A tree with a stem and a fruit on its right branch.
void drawTreeWithFruit(DeviceContext& dc, const Pen& pen, int rop, float scale, int x, int y, float stemAngle,
                       float fruitAngle);

}  // namespace quor::drawing
