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
void drawStraightGlyph(StraightGlyph g, Placement place);

// A body stroke and, except for the stone, a stem.
enum class Fruit { apple, orange, pear, stone };
void drawFruit(Fruit f, Placement place, float bodyAngle, float stemAngle);

inline void drawApple(Placement place, float body, float stem) { drawFruit(Fruit::apple, place, body, stem); }
inline void drawOrange(Placement place, float body, float stem) { drawFruit(Fruit::orange, place, body, stem); }
inline void drawPear(Placement place, float body, float stem) { drawFruit(Fruit::pear, place, body, stem); }
inline void drawStone(Placement place, float body) { drawFruit(Fruit::stone, place, body, 0); }

inline void drawBar(Placement place) { drawStraightGlyph(StraightGlyph::bar, place); }
inline void drawLoopGlyph(Placement place) { drawStraightGlyph(StraightGlyph::loop, place); }
inline void drawTriangle(Placement place) { drawStraightGlyph(StraightGlyph::triangle, place); }
inline void drawBarDot(Placement place) { drawStraightGlyph(StraightGlyph::barDot, place); }
inline void drawShortBarDot(Placement place) { drawStraightGlyph(StraightGlyph::shortBarDot, place); }
inline void drawTick(Placement place) { drawStraightGlyph(StraightGlyph::tick, place); }
inline void drawFourSpokes(Placement place) { drawStraightGlyph(StraightGlyph::fourSpokes, place); }
inline void drawForkMark(Placement place) { drawStraightGlyph(StraightGlyph::forkMark, place); }
inline void drawBranch(Placement place) { drawStraightGlyph(StraightGlyph::branch, place); }
inline void drawYuanGlyph(Placement place) { drawStraightGlyph(StraightGlyph::yuan, place); }
inline void drawDoubleLineArrow(Placement place) { drawStraightGlyph(StraightGlyph::doubleLineArrow, place); }
inline void drawLeftArrow(Placement place) { drawStraightGlyph(StraightGlyph::leftArrow, place); }
inline void drawElephant(Placement place) { drawStraightGlyph(StraightGlyph::elephant, place); }
inline void drawAntNest(Placement place) { drawStraightGlyph(StraightGlyph::antNest, place); }
inline void drawCrossMark(Placement place) { drawStraightGlyph(StraightGlyph::crossMark, place); }

// A question mark with its dot; angles a1 (stem) and a2 (top).
void drawQuestionMark(Placement place, float a1, float a2);
// A tree with a stem and a fruit on its right branch.
void drawTreeWithFruit(Placement place, float stemAngle, float fruitAngle);

}  // namespace quor::drawing
