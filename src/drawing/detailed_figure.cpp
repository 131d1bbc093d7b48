/*
 * Draws the whole jointed figure for one pose and then reports its joints. The pose is first
 * turned into a Figure holding the points, and the drawing functions read those points, taking
 * from the pose only sizes and the colour flag. Strokes go through one shared StrokeDrawer, while
 * ellipses go straight to its device context. The pen is shared state: a function that picks none
 * draws with the one left by the function before it, so the order of the calls decides colours as
 * well as layering.
 */
#include "drawing/detailed_figure.h"

#include <initializer_list>

#include "drawing/detailed_figure_parts.h"

namespace quor::drawing {
namespace {

using namespace detailed;

constexpr Colorref black{0x000000};
constexpr Colorref foreheadBlue{0x640000};
constexpr Colorref faceRed{0x000032};

// Ellipse with each bound truncated; skipped when a bound cannot be converted.
template <class T>
void ellipse(DeviceContext& dc, T left, T top, T right, T bottom) {
    // The four bounds share one T, so a caller must pass them all as one type: the eyes come as
    // double, the mouth as float.
    const auto l = truncated(left), t = truncated(top), r = truncated(right), b = truncated(bottom);
    if (l && t && r && b) dc.ellipse(*l, *t, *r, *b);
}

// A run of connected segments, each its own move-to and line-to.
template <class Pt>
void path(StrokeDrawer& d, std::initializer_list<Pt> points) {
    // An empty list or a single point draws nothing, since a stroke needs a predecessor.
    const Pt* prev = nullptr;
    for (const Pt& p : points) {
        if (prev) d.stroke(*prev, p);
        prev = &p;
    }
}

// Starts with the caller's pen for the eyes and ends with the faceRed pen selected, which the arms
// and legs then inherit.
void drawHead(StrokeDrawer& d, const DetailedFigurePose& a, const Figure& f) {
    const double unit = a.headUnit;
    // Half the height of an eye. With headUnit 30, closure 0 gives 3 * 0.025 * 30 = 2.25 pixels
    // and closure 3 gives a flat eye. The inner ellipse is 0.075 * 30 = 2.25 pixels to each side,
    // so it is round when fully open.
    const double e = (3 - a.eyeClosure) * 0.025 * unit;
    for (const P c : {f.h24, f.h25}) {
        ellipse(d.dc(), c.x - 0.2 * unit, c.y - e, c.x + 0.2 * unit, c.y + e);
        ellipse(d.dc(), c.x - 0.075 * unit, c.y - e, c.x + 0.075 * unit, c.y + e);
    }
    if (a.colourFlag == 1) {
        d.newPen(3, foreheadBlue);
        // These shifts are fixed pixels and do not scale with the head. At headUnit 30 and an
        // upright head the ends lie 15 pixels either side of the axis, so a shift of 40 inward
        // carries them past each other to 25 pixels on the opposite sides.
        d.stroke(shifted(f.h09a, -40, 2), shifted(f.h09b, 40, 2));
        d.newPen(12, foreheadBlue);
        d.stroke(shifted(f.h09a, 1, -3), shifted(f.h09b, -1, -3));
    }
    d.newPen(3, faceRed);
    path(d, {f.h16a, f.h26, f.h16c});
    path(d, {f.h16b, f.h27, f.h16d});
    d.stroke(f.h16, f.h4);
    const float m = a.mouthMargin * static_cast<float>(a.headUnit);
    // h18 supplies the left and top bounds and h19 the right and bottom ones, each widened by the
    // margin. In the rest pose both points are level, so the height is the margin alone: 2 * 0.1 *
    // 30 = 6 pixels.
    ellipse(d.dc(), f.h18.x - m, f.h18.y - m, f.h19.x + m, f.h19.y + m);
    d.stroke(f.h28, f.h29);
    path(d, {f.h4a, f.h11a, f.h24a, f.h16e, f.h5a});
    path(d, {f.h4b, f.h10b, f.h25b, f.h16f, f.h6b});
    // Closed outline: from the head's base up the larger-x side, over h23 and down the other side
    // in mirrored order, back to the base.
    path(d, {f.headBase, f.h20a, f.h20c, f.h30a, f.h4a, f.h11, f.h5a, f.h22a, f.h09a, f.h23, f.h09b, f.h22b, f.h6b,
             f.h10, f.h4b, f.h30b, f.h20d, f.h20b, f.headBase});
}

// Fingers or toes: first segments from the root, then each digit's two further segments,
// then the outline over the bases.
void drawDigits(StrokeDrawer& d, P root, const std::array<Finger, 5>& digits, P outlineStart, P outlineEnd) {
    for (const Finger& g : digits) d.stroke(root, g.base);
    for (const Finger& g : digits) {
        d.stroke(g.base, g.middle);
        d.stroke(g.middle, g.tip);
    }
    // The outline joins digit 0 (thumb or big toe) to outlineStart and digit 4 to outlineEnd, so
    // the caller's argument order must match the side the thumb or big toe is on.
    d.stroke(outlineStart, digits[0].base);
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) d.stroke(digits[i].base, digits[i + 1].base);
    d.stroke(outlineEnd, digits[4].base);
}

void drawTrunkSides(StrokeDrawer& d, const Figure& f) {
    d.stroke(f.spine1Left, f.spineTopLeft);
    d.stroke(f.spine1Right, f.spineTopRight);
    d.stroke(f.spineTopLeft, f.armpitLeft);
    d.stroke(f.spineTopRight, f.armpitRight);
}

void drawArms(StrokeDrawer& d, const Figure& f) {
    d.stroke(f.shoulderCapLeft, f.shoulderLineEndLeft);
    d.stroke(f.shoulderCapLeft, f.upperArmTopOuterLeft);
    d.stroke(f.upperArmTopOuterLeft, f.upperArmLowOuterLeft);
    d.stroke(f.armpitLeft, f.upperArmLowInnerLeft);
    d.stroke(f.elbowOuterLeft, f.wristOuterLeft);
    d.stroke(f.elbowInnerLeft, f.wristInnerLeft);
    drawDigits(d, f.zj3, f.leftFingers, f.wristOuterLeft, f.wristInnerLeft);
    d.stroke(f.shoulderCapRight, f.shoulderLineEndRight);
    d.stroke(f.h20a, f.shoulderLineEndLeft);
    d.stroke(f.h20b, f.shoulderLineEndRight);
    d.stroke(f.shoulderCapRight, f.upperArmTopOuterRight);
    d.stroke(f.armpitRight, f.upperArmLowInnerRight);
    d.stroke(f.upperArmTopOuterRight, f.upperArmLowOuterRight);
    d.stroke(f.elbowInnerRight, f.wristInnerRight);
    d.stroke(f.elbowOuterRight, f.wristOuterRight);
    // The trunk sides are drawn here with the limbs' pen and again by drawTrunkOutline with the
    // trunk's pen. Under XOR the two passes combine, and equal pens would cancel out.
    drawTrunkSides(d, f);
    drawDigits(d, f.yj3, f.rightFingers, f.wristOuterRight, f.wristInnerRight);
}

void drawLeg(StrokeDrawer& d, const Figure& f, P spineSide, P hipOuter, P kneeOuter, P ankleOuter, P kneeInner,
             P ankleInner, P ankle, const std::array<Finger, 5>& toes) {
    d.stroke(spineSide, hipOuter);
    d.stroke(hipOuter, kneeOuter);
    d.stroke(kneeOuter, ankleOuter);
    d.stroke(f.h00, kneeInner);
    d.stroke(kneeInner, ankleInner);
    // The inner ankle comes first because the big toe is on the inside of the foot, whereas the
    // hands pass the outer wrist first for the thumb.
    drawDigits(d, ankle, toes, ankleInner, ankleOuter);
}

void drawTrunkOutline(StrokeDrawer& d, const DetailedFigurePose& a, const Figure& f) {
    drawTrunkSides(d, f);
    d.stroke(f.shoulderInnerLeft, f.armpitLeft);
    d.stroke(f.shoulderInnerRight, f.armpitRight);
    d.stroke(f.armpitLeft, f.armpitRight);
    d.stroke(f.spine1Left, f.spine1Right);
    d.stroke(f.spine1Left, f.hipOuterLeft);
    d.stroke(f.hipOuterLeft, f.outerThighLeft);
    d.stroke(f.h00, f.innerThighLeft);
    d.stroke(f.outerThighLeft, f.innerThighLeft);
    d.stroke(f.spine1Right, f.hipOuterRight);
    d.stroke(f.hipOuterRight, f.outerThighRight);
    d.stroke(f.h00, f.innerThighRight);
    d.stroke(f.outerThighRight, f.innerThighRight);
    if (a.colourFlag != 1) return;
    const double body = a.bodyUnit;
    // Squared distance of each ellipse from the chest axis, as sideOffset expects. With bodyUnit
    // 30 and trunkWidth 1 it is 0.0002 * 810000 = 162, about 12.7 pixels. The distance grows with
    // the square of bodyUnit, the ellipse radii below only linearly.
    const double w2 = 0.0002 * a.trunkWidth * a.trunkWidth * body * body * body * body;
    for (const int s : {+1, -1}) {
        const P q = sideOffset(f.chestMid, s, w2, f.k2);
        const double hw = 0.345 * a.trunkWidth * body, hh = 0.3 * a.trunkWidth * body;
        ellipse(d.dc(), q.x - hw, q.y - hh, q.x + hw, q.y + hh);
    }
}

}  // namespace

void drawDetailedFigure(platform::Console& console, DeviceContext& dc, RasterOp rop, const DetailedFigurePose& a) {
    StrokeDrawer d(dc, rop, true);
    Figure f;
    computeFigure(a, f);
    d.newPen(3, black);
    drawHead(d, a, f);
    drawArms(d, f);
    drawLeg(d, f, f.spine1Left, f.hipOuterLeft, f.kneeOuterLeft, f.ankleOuterLeft, f.kneeInnerLeft, f.ankleInnerLeft,
            f.zt2, f.leftToes);
    drawLeg(d, f, f.spine1Right, f.hipOuterRight, f.kneeOuterRight, f.ankleOuterRight, f.kneeInnerRight,
            f.ankleInnerRight, f.yt2, f.rightToes);
    d.newPen(3, a.colourFlag == 1 ? magenta : cyan);
    drawTrunkOutline(d, a, f);
    // Runs on each call, so drawing a pose and erasing it with the same pose prints the selected
    // group twice.
    reportCoordinates(console, a.reportSelector, f);
}

}  // namespace quor::drawing
