/*
 * Draws small stroke pictures around a reference point. Straight glyphs and fruits are looked up
 * by enum value in row tables, while the question mark and the tree build their strokes in code.
 * Each call makes its own StrokeDrawer and sets a pen before the first stroke, which also applies
 * the caller's raster operation. Angles turn counter-clockwise on the screen, so the sine is
 * subtracted from y, unlike in plus.
 */
#include "drawing/glyphs.h"

#include <array>
#include <initializer_list>
#include <span>

namespace quor::drawing {
namespace {

struct Offset {
    int dx, dy;
};
struct Straight {
    Offset from, to;
};
struct StraightRow {
    StraightGlyph glyph;
    float widthFactor;  // the pen is trunc(factor x scale) wide
    Colorref colour;
    std::initializer_list<Straight> strokes;
};

// One row per glyph, start -> end as offsets from (x, y).
const std::array<StraightRow, 15> straightGlyphs{{
    {StraightGlyph::bar, 5, violet, {{{0, 0}, {0, 40}}}},
    {StraightGlyph::loop, 5, violet, {{{0, 0}, {-20, 0}}, {{-20, 0}, {-20, 60}}, {{-20, 60}, {5, 60}}, {{5, 60}, {5, 20}}, {{5, 20}, {-20, 20}}}},
    {StraightGlyph::triangle, 5, cyan, {{{0, 0}, {-40, 40}}, {{-40, 40}, {40, 40}}, {{40, 40}, {0, 0}}}},
    {StraightGlyph::barDot, 10, yellow, {{{0, 0}, {0, -30}}, {{0, -35}, {0, -40}}}},
    {StraightGlyph::shortBarDot, 10, yellow, {{{0, 0}, {0, -20}}, {{0, -35}, {0, -40}}}},
    {StraightGlyph::tick, 10, yellow, {{{0, 0}, {20, -30}}, {{0, 0}, {-20, -20}}}},
    {StraightGlyph::fourSpokes, 10, yellow, {{{0, 0}, {20, -30}}, {{0, 0}, {-20, -20}}, {{0, 0}, {20, 20}}, {{0, 0}, {-20, 20}}}},
    {StraightGlyph::forkMark, 10, yellow, {{{0, 0}, {0, -30}}, {{0, -40}, {-10, -50}}, {{0, -40}, {10, -52}}, {{0, 10}, {0, 15}}}},
    {StraightGlyph::branch, 10, yellow, {{{0, 0}, {0, -60}}, {{0, -40}, {-10, -50}}, {{0, -30}, {10, -42}}}},
    {StraightGlyph::yuan, 10, yellow, {{{0, 0}, {30, 0}}, {{0, 30}, {50, 30}}, {{25, 30}, {-10, 65}}, {{25, 30}, {55, 65}}, {{55, 65}, {55, 55}}}},
    {StraightGlyph::doubleLineArrow, 10, yellow, {{{0, 0}, {100, 0}}, {{0, 10}, {100, 10}}, {{100, 10}, {90, 20}}}},
    {StraightGlyph::leftArrow, 10, yellow, {{{0, 0}, {-100, 0}}, {{-100, 0}, {-90, -10}}, {{-100, 0}, {-90, 10}}}},
    {StraightGlyph::elephant, 10, yellow, {{{0, 0}, {10, 30}}, {{10, 30}, {-20, 30}}, {{10, 30}, {20, 30}}, {{10, 30}, {100, 100}}, {{100, 100}, {70, 130}}, {{100, 100}, {80, 130}}, {{100, 100}, {80, 160}}}},
    {StraightGlyph::antNest, 10, yellow, {{{0, 0}, {0, -20}}, {{0, 0}, {-30, 40}}}},
    {StraightGlyph::crossMark, 10, yellow, {{{0, 0}, {-20, -40}}, {{0, 0}, {20, -40}}, {{0, 0}, {-20, 40}}, {{0, 0}, {20, 40}}, {{-40, -10}, {-40, 10}}, {{-40, 0}, {-20, 10}}, {{40, -10}, {40, 10}}, {{40, 10}, {30, 10}}}},
}};

// Without a stem, drawFruit leaves its stem angle unused.
struct FruitRow {
    Fruit fruit;
    Colorref body;
    bool stem;
};
const std::array<FruitRow, 4> fruits{{
    {Fruit::apple, cyan, true},
    {Fruit::orange, blue, true},
    {Fruit::pear, green, true},
    {Fruit::stone, violet, false},
}};

// Fixed, so the stem stays equally thin at every scale.
constexpr int stemWidth = 2;

// A stroke of length l at angle a (counter-clockwise on the screen) from p.
FPoint angled(FPoint p, float l, float a) { return {p.x + l * std::cos(a), p.y - l * std::sin(a)}; }

void angleStroke(StrokeDrawer& d, FPoint from, float l, float a) { d.stroke(from, angled(from, l, a)); }

}  // namespace

// Searches the table by glyph value, so the order of the rows does not matter; a glyph without a
// row draws nothing.
void drawStraightGlyph(StraightGlyph g, Placement place) {
    const auto [dc, rop, scale, x, y] = place;
    for (const StraightRow& row : straightGlyphs) {
        if (row.glyph != g) continue;
        StrokeDrawer d(dc, rop);
        // The factor is scaled first and truncated in newPen: 5 at scale 1.5 is 7.5, giving a pen
        // 7 wide.
        d.newPen(row.widthFactor * scale, row.colour);
        // Every stroke starts with its own move-to, so a connected shape has to repeat the shared
        // corner in its table row, as the triangle does. Scale does not touch these offsets.
        for (const Straight& s : row.strokes) d.stroke(at(x, y, s.from.dx, s.from.dy), at(x, y, s.to.dx, s.to.dy));
        return;
    }
}

void drawFruit(Fruit f, Placement place, float bodyAngle, float stemAngle) {
    const auto [dc, rop, scale, x, y] = place;
    for (const FruitRow& row : fruits) {
        if (row.fruit != f) continue;
        StrokeDrawer d(dc, rop);
        d.newPen(5.0f * scale, row.body);
        angleStroke(d, at(x, y), 10, bodyAngle);
        if (row.stem) {
            d.newPen(stemWidth, yellow);
            // The stem starts at a fixed offset from the reference point, so turning the body does
            // not move it.
            angleStroke(d, at(x, y, 8, -18), 10, stemAngle);
        }
        return;
    }
}

void drawQuestionMark(Placement place, float a1, float a2) {
    const auto [dc, rop, scale, x, y] = place;
    StrokeDrawer d(dc, rop);
    d.newPen(10.0f * scale, yellow);
    const FPoint p0 = at(x, y);
    // From (100, 100) with a1 = 1.57 this ends near (100.02, 80), almost straight up; the next
    // stroke continues from the untruncated point, so rounding does not build up along the curve.
    const FPoint p1 = angled(p0, 20, a1);
    d.stroke(p0, p1);
    d.newPen(10.0f * scale, yellow);
    const FPoint p2 = angled(p1, 23, a2);
    d.stroke(p1, p2);
    // The top turns back over the stem: the second stroke's direction mirrored left to right.
    const FPoint p3 = minus(p2, 20, a2);
    d.stroke(p2, p3);
    d.stroke(p3, shifted(p3, -10, 10));
    // The dot is a 5-unit stroke starting 20 below the reference point; it turns with the stem
    // angle a1.
    angleStroke(d, at(x, y, 0, 20), 5, a1);
}

void drawTreeWithFruit(Placement place, float stemAngle, float fruitAngle) {
    const auto [dc, rop, scale, x, y] = place;
    StrokeDrawer d(dc, rop);
    d.newPen(5.0f * scale, yellow);
    d.stroke(at(x, y), at(x, y, 0, -160));
    d.stroke(at(x, y, 0, -140), at(x, y, -60, -150));
    d.stroke(at(x, y, 0, -130), at(x, y, 60, -142));
    // Starts at the tip of the right branch, the end point of the stroke above; moving one means
    // moving the other.
    angleStroke(d, at(x, y, 60, -142), 10, stemAngle);
    d.newPen(10.0f * scale, blue);
    // The fruit hangs on a fixed offset, not on the computed stem end, so changing stemAngle
    // leaves it in place.
    angleStroke(d, at(x, y, 68, -160), 10, fruitAngle);
}

}  // namespace quor::drawing
