#include "drawing/figures.h"

namespace quor::drawing {
namespace {

// An end p + l*dir(a) whose last term and sum are double precision.
DPoint plusD(FPoint p, double l, double a) { return {p.x + l * std::cos(a), p.y + l * std::sin(a)}; }
DPoint minusD(FPoint p, double l, double a) { return {p.x - l * std::cos(a), p.y - l * std::sin(a)}; }

enum class Variant { stick, sprite };

// Arms from the trunk top, legs from the hip, and two 20-unit strokes at each wrist and
// ankle. The stick figure turns those by 1.57, with the last term in double precision;
// the plain figure uses the values as they are.
void drawLimbs(StrokeDrawer& d, FPoint hip, FPoint t, const StickFigurePose& p, Colorref colour, Colorref hand1,
               bool turned) {
    const auto end1 = [&](FPoint w, float v) {
        return turned ? plusD(w, 20, static_cast<double>(v) + quarterTurnD) : DPoint{plus(w, 20, v).x, plus(w, 20, v).y};
    };
    const auto end2 = [&](FPoint w, float v) {
        return turned ? minusD(w, 20, quarterTurnD - static_cast<double>(v)) : DPoint{minus(w, 20, -v).x, minus(w, 20, -v).y};
    };
    const auto limbPair = [&](FPoint root, float a1, float a2, float b1, float b2, Colorref c1, float c1a, float c1b,
                              float c2a, float c2b) {
        d.newPen(10, colour);
        const FPoint j1 = plus(root, 40, a1), j2 = minus(root, 40, -a2);
        const FPoint e1 = plus(j1, 40, b1), e2 = minus(j2, 40, -b2);
        d.stroke(root, j1);
        d.stroke(root, j2);
        d.stroke(j1, e1);
        d.stroke(j2, e2);
        d.newPen(3, c1);
        d.stroke(e1, end1(e1, c1a));
        d.stroke(e1, end1(e1, c1b));
        d.newPen(3, colour);
        d.stroke(e2, end2(e2, c2a));
        d.stroke(e2, end2(e2, c2b));
    };
    limbPair(t, p.upperArm1, p.upperArm2, p.forearm1, p.forearm2, hand1, p.hand1a, p.hand1b, p.hand2a, p.hand2b);
    limbPair(hip, p.thigh1, p.thigh2, p.shin1, p.shin2, colour, p.foot1a, p.foot1b, p.foot2a, p.foot2b);
}

// The stick figure; the sprite figure is the same in yellow with a topknot in place of
// the widest face stroke.
void drawJointedFigure(Variant v, Placement place, const StickFigurePose& p) {
    const auto [dc, rop, scale, x, y] = place;
    const bool sprite = v == Variant::sprite;
    const Colorref face = sprite ? yellow : red;
    StrokeDrawer d(dc, rop);
    // Each point with an offset is computed afresh from the integers: the offset joins
    // x or y before the conversion.
    const auto top = [&](int dx, int dy) { return plus(at(x, y, dx, dy), 100, -p.trunk); };
    const FPoint hip = at(x, y);
    const FPoint t = top(0, 0);

    d.newPen(20.0f * scale, sprite ? yellow : magenta);
    d.stroke(hip, t);

    d.newPen(3, face);
    const FPoint b = plus(t, 33, -p.headBack);
    d.stroke(t, b);
    d.stroke(b, minus(b, 33, p.headBack));
    const FPoint f = minus(t, 35, p.headFront);
    d.stroke(t, f);
    d.stroke(f, plusD(f, 42, static_cast<double>(-p.headFront) - 0.18));

    d.newPen(6.0f * p.faceWidth1, face);
    const FPoint s1 = minus(top(10, 0), 40, p.headFront);
    d.stroke(s1, shifted(s1, 5, 0));
    d.newPen(6.0f * p.faceWidth2, face);
    const FPoint s2 = top(-15, -16);
    d.stroke(s2, shifted(s2, 5, 0));
    if (sprite) {
        d.newPen(5, yellow);
        const FPoint start = top(0, -60);
        const FPoint u = shifted(start, 1, 0);
        d.stroke(start, u);
        d.stroke(shifted(u, 0, -10), shifted(u, 0, -20));
        const FPoint c = shifted(shifted(u, 0, -20), 15, -15);
        d.stroke(shifted(u, 0, -20), c);
        const FPoint e = shifted(c, -10, -10);
        d.stroke(c, e);
        d.stroke(e, shifted(e, -10, 10));
        d.newPen(5, yellow);
    } else {
        d.newPen(20, red);
        const FPoint s3 = top(-8, -50);
        d.stroke(s3, shifted(s3, 15, 0));
        d.newPen(5, red);
    }
    const FPoint s4 = plus(top(-29, -5), 40, -p.headFront);
    d.stroke(s4, plus(s4, 8, p.trunk));
    d.newPen(3, face);
    const FPoint s5 = top(-27, -23);
    d.stroke(s5, shifted(s5, 5, 0));
    const FPoint s6 = top(-19, -35);
    d.stroke(s6, shifted(s6, 10, 0));

    drawLimbs(d, hip, t, p, face, face, true);
}

}  // namespace

void drawStickFigure(Placement place, const StickFigurePose& p) { drawJointedFigure(Variant::stick, place, p); }

void drawSpriteFigure(Placement place, const StickFigurePose& p) { drawJointedFigure(Variant::sprite, place, p); }

void drawPlainFigure(Placement place, const Pen& pen, const StickFigurePose& p) {
    const auto [dc, rop, scale, x, y] = place;
    StrokeDrawer d(dc, rop);
    const auto top = [&](int dx, int dy) { return plus(at(x, y, dx, dy), 100, -p.trunk); };
    const FPoint hip = at(x, y);
    const FPoint t = top(0, 0);
    d.usePen(pen);
    d.stroke(hip, t);

    // The head's side corners.
    const FPoint n = plus(t, 40, -p.headBack), q = minus(t, 40, p.headBack);
    d.newPen(3, red);
    d.stroke(t, n);
    d.stroke(n, minus(n, 40, p.headBack));
    d.stroke(t, q);
    d.stroke(q, plus(q, 40, -p.headBack));

    d.newPen(6.0f * p.headFront, red);
    d.stroke(plus(top(-10, 0), 40, -p.headBack), shifted(n, -20, 0));
    d.newPen(6.0f * p.faceWidth1, red);
    d.stroke(minus(top(10, 0), 40, p.headBack), shifted(q, 20, 0));
    // Horizontal strokes that move with the trunk top alone.
    const auto across = [&](int dx, int dy, float length) {
        const FPoint s = top(dx, dy);
        d.stroke(s, shifted(s, length, 0));
    };
    d.newPen(6.0f * p.faceWidth2, red);
    across(-5, -16, 10);
    d.newPen(20, red);
    across(-6, -48, 15);
    d.newPen(5, red);
    const FPoint s5 = plus(top(0, -5), 40, -p.headBack);
    d.stroke(s5, plus(s5, 8, p.trunk));
    const FPoint s6 = minus(top(0, -5), 40, p.headBack);
    d.stroke(s6, minus(s6, 8, -p.trunk));
    d.newPen(3, red);
    across(-2, -23, 4);
    across(-20, -35, 10);
    across(8, -35, 10);

    drawLimbs(d, hip, t, p, red, yellow, false);
}

}  // namespace quor::drawing
