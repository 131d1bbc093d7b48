#include "drawing/detailed_figure.h"

#include <initializer_list>

namespace quor::drawing {
namespace {

using P = FPoint;  // a stored point: single precision

constexpr Colorref black{0x000000};
constexpr Colorref foreheadBlue{0x640000};
constexpr Colorref faceRed{0x000032};

// A point beside an axis point p: s = +1 towards larger x, half-width with square w2,
// the axis's slope k = dx/dy.
P sideOffset(P p, int s, double w2, float k) {
    const float x = static_cast<float>(p.x + s * std::sqrt(w2 / (std::pow(k, 2) + 1)));
    return {x, p.y + k * (x - p.x)};
}
float slopeAt(float t) { return std::cos(t) / std::sin(t); }

// A chain of segments summed in double precision from its anchor; `stored` rounds to a
// point as the figure keeps it.
struct Chain {
    double x, y;
    Chain then(double length, float angle) const { return {x + length * std::cos(angle), y + length * std::sin(angle)}; }
    P stored() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};
Chain from(P p) { return {p.x, p.y}; }
DPoint unrounded(const Chain& c) { return {c.x, c.y}; }

struct Finger {
    DPoint base, middle, tip;
};

// Five fingers or toes from a wrist or ankle: segment lengths in units, angles added to
// the limb's angle.
std::array<Finger, 5> digits(P root, int unit, float limbAngle, const std::array<double, 5>& first,
                             const std::array<double, 5>& second, const std::array<double, 5>& third,
                             const std::array<float, 5>& firstAngles, const std::array<float, 10>& laterAngles) {
    std::array<Finger, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) {
        const Chain b = from(root).then(first[i] * unit, limbAngle + firstAngles[i]);
        const Chain m = b.then(second[i] * unit, limbAngle + laterAngles[2 * i]);
        const Chain t = m.then(third[i] * unit, limbAngle + laterAngles[2 * i + 1]);
        out[i] = {unrounded(b), unrounded(m), unrounded(t)};
    }
    return out;
}

P rounded(DPoint d) { return {static_cast<float>(d.x), static_cast<float>(d.y)}; }

// Everything the figure draws and reports, computed from the pose.
struct Figure {
    P hip, spineJoint1, spineTop, chestMid, neckBase, headBase, h00, zj1, yj1, zt0, yt0;
    P spine1Left, spine1Right, spineTopLeft, spineTopRight, armpitLeft, armpitRight;
    P shoulderCapLeft, shoulderCapRight, shoulderInnerLeft, shoulderInnerRight;
    P hipOuterLeft, hipOuterRight, outerThighLeft, outerThighRight, innerThighLeft, innerThighRight;
    float k2 = 0;
    // head
    P h20, h4, h21, h16, h22, h09, h23, h5, h24, h6, h25, h26, h27, h11, h10, h28, h29, h19, h18, h30;
    P h20a, h20b, h20c, h20d, h30a, h30b, h4a, h4b, h11a, h10b, h24a, h25b, h5a, h6b;
    P h16a, h16b, h16c, h16d, h16e, h16f, h22a, h22b, h09a, h09b;
    // arms
    P zj2, zj3, yj2, yj3, shoulderLineEndLeft, shoulderLineEndRight;
    P upperArmTopOuterLeft, upperArmLowOuterLeft, upperArmLowInnerLeft, elbowOuterLeft, elbowInnerLeft;
    P wristOuterLeft, wristInnerLeft;
    P upperArmTopOuterRight, upperArmLowOuterRight, upperArmLowInnerRight, elbowOuterRight, elbowInnerRight;
    P wristOuterRight, wristInnerRight;
    std::array<Finger, 5> leftFingers, rightFingers;
    // legs
    P zt1, zt2, yt1, yt2, kneeOuterLeft, kneeInnerLeft, ankleOuterLeft, ankleInnerLeft;
    P kneeOuterRight, kneeInnerRight, ankleOuterRight, ankleInnerRight;
    std::array<Finger, 5> leftToes, rightToes;
};

constexpr std::array<double, 5> fingerFirst{0.4, 0.6, 0.7, 0.6, 0.5};
constexpr std::array<double, 5> fingerSecond{0.3, 0.2, 0.2, 0.2, 0.2};
constexpr std::array<double, 5> fingerThird{0.3, 0.4, 0.4, 0.4, 0.4};
constexpr std::array<double, 5> toeMetatarsal{0.9, 1.0, 1.1, 0.9, 0.8};
constexpr std::array<double, 5> toePhalanx{0.25, 0.2, 0.2, 0.2, 0.15};
// The right thigh's base angle: argument 88 is not read.
constexpr float rightThighBase = 1.57f;

// The point where the line through h00 towards the inner knee meets the line through the
// outer thigh point along the thigh's slope.
P innerThigh(P h00, P kneeInner, P outerThigh, float thighAngle) {
    const float m = (kneeInner.y - h00.y) / (kneeInner.x - h00.x);
    const float k = slopeAt(thighAngle);
    const float x = ((h00.x * m - h00.y) - k * outerThigh.x + outerThigh.y) / (m - k);
    return {x, m * (x - h00.x) + h00.y};
}

void computeFrame(const DetailedFigurePose& a, Figure& f) {
    const int body = a.bodyUnit, leg = a.legUnit;
    const Chain hip{static_cast<double>(a.hipX), static_cast<double>(a.hipY)};
    float spineC = 0, spineS = 0;
    for (const float t : a.spineAngles) {
        spineC += std::cos(t);
        spineS += std::sin(t);
    }
    float neckC = 0, neckS = 0;
    for (const float t : a.neckAngles) {
        neckC += std::cos(t);
        neckS += std::sin(t);
    }
    const Chain spineTop{hip.x + 0.24 * body * spineC, hip.y + 0.24 * body * spineS};
    const Chain neck = spineTop.then(1.8 * body, a.chestAngle);
    f.hip = hip.stored();
    f.spineJoint1 = hip.then(0.24 * body, a.spineAngles[0]).stored();
    f.spineTop = spineTop.stored();
    f.chestMid = spineTop.then(0.9 * body, a.chestAngle).stored();
    f.neckBase = neck.stored();
    f.headBase = Chain{neck.x + 0.17 * body * neckC, neck.y + 0.17 * body * neckS}.stored();
    f.h00 = hip.then(1.8 * leg, 1.57f).stored();
    const Chain zj1 = neck.then(1.2 * body, a.leftShoulderAngle);
    const Chain yj1 = neck.then(1.2 * body, a.rightShoulderAngle);
    f.zj1 = zj1.stored();
    f.yj1 = yj1.stored();
    const Chain zt0 = hip.then(1.6 * leg, a.leftHipJointAngle);
    const Chain yt0 = hip.then(1.6 * leg, a.rightHipJointAngle);
    f.zt0 = zt0.stored();
    f.yt0 = yt0.stored();

    // Arms.
    const float aL = a.leftUpperArmAngle + (-0.085f), aR = a.rightUpperArmAngle + 0.085f;
    const double upperArm2 = 0.04 * a.armWidth * a.armWidth * body * body;
    const double wrist2 = 0.01 * a.armWidth * a.armWidth * body * body;
    const Chain zj2 = zj1.then(2.7 * body, aL), yj2 = yj1.then(2.7 * body, aR);
    const Chain zj3 = zj2.then(2.3 * body, a.leftForearmAngle), yj3 = yj2.then(2.3 * body, a.rightForearmAngle);
    f.zj2 = zj2.stored();
    f.zj3 = zj3.stored();
    f.yj2 = yj2.stored();
    f.yj3 = yj3.stored();
    const Chain capL = zj1.then(0.2 * body, a.leftShoulderAngle - 0.785f);
    const Chain capR{yj1.x + 0.2 * body * std::cos(a.rightShoulderAngle - 0.785f),
                     yj1.y - 0.2 * body * std::sin(a.rightShoulderAngle - 0.785f)};
    f.shoulderCapLeft = capL.stored();
    f.shoulderCapRight = capR.stored();
    const float cL = std::cos(a.leftShoulderAngle), sL = std::sin(a.leftShoulderAngle);
    f.shoulderInnerLeft = Chain{capL.x - 0.3 * body * cL, capL.y - 0.3 * body * sL}.stored();
    f.shoulderInnerRight = Chain{capR.x + 0.3 * body * cL, capR.y - 0.3 * body * sL}.stored();
    f.shoulderLineEndLeft = Chain{capL.x - 1.0 * body * cL, capL.y - 1.0 * body * sL}.stored();
    f.shoulderLineEndRight = Chain{capR.x + 1.0 * body * -std::cos(a.rightShoulderAngle),
                                   capR.y + 1.0 * body * std::sin(a.rightShoulderAngle)}.stored();
    const P topL = zj1.then(0.3 * body, aL).stored(), topR = yj1.then(0.3 * body, aR).stored();
    const P lowR = yj1.then(2.6 * body, aR).stored();
    const float kL = slopeAt(aL), kR = slopeAt(aR), kFL = slopeAt(a.leftForearmAngle), kFR = slopeAt(a.rightForearmAngle);
    f.upperArmTopOuterLeft = sideOffset(topL, +1, upperArm2, kL);
    f.armpitLeft = sideOffset(topL, -1, upperArm2, kL);
    f.upperArmLowOuterLeft = sideOffset(f.zj2, +1, upperArm2, kL);
    f.upperArmLowInnerLeft = sideOffset(f.zj2, -1, upperArm2, kL);
    f.elbowOuterLeft = sideOffset(f.zj2, +1, upperArm2, kFL);
    f.elbowInnerLeft = sideOffset(f.zj2, -1, upperArm2, kFL);
    f.wristOuterLeft = sideOffset(f.zj3, +1, wrist2, kFL);
    f.wristInnerLeft = sideOffset(f.zj3, -1, wrist2, kFL);
    f.upperArmTopOuterRight = sideOffset(topR, -1, upperArm2, kR);
    f.armpitRight = sideOffset(topR, +1, upperArm2, kR);
    f.upperArmLowOuterRight = sideOffset(lowR, -1, upperArm2, kR);
    f.upperArmLowInnerRight = sideOffset(lowR, +1, upperArm2, kR);
    f.elbowOuterRight = sideOffset(f.yj2, -1, upperArm2, kFR);
    f.elbowInnerRight = sideOffset(f.yj2, +1, upperArm2, kFR);
    f.wristOuterRight = sideOffset(f.yj3, -1, wrist2, kFR);
    f.wristInnerRight = sideOffset(f.yj3, +1, wrist2, kFR);
    f.leftFingers = digits(f.zj3, body, a.leftForearmAngle, fingerFirst, fingerSecond, fingerThird,
                           a.leftFingerAngles1, a.leftFingerAngles23);
    f.rightFingers = digits(f.yj3, body, a.rightForearmAngle, fingerFirst, fingerSecond, fingerThird,
                            a.rightFingerAngles1, a.rightFingerAngles23);

    // Legs.
    const float tL = a.leftThighAngleA + a.leftThighAngleB, tR = a.rightThighAngleA + rightThighBase;
    const double thigh2 = 0.09 * a.legWidth * a.legWidth * leg * leg;
    const double ankle2 = 0.0169 * a.legWidth * a.legWidth * leg * leg;
    const Chain zt1 = zt0.then(3.0 * leg, tL), yt1 = yt0.then(3.0 * leg, tR);
    f.zt1 = zt1.stored();
    f.yt1 = yt1.stored();
    f.zt2 = zt1.then(3.0 * leg, a.leftShinAngle).stored();
    f.yt2 = yt1.then(3.0 * leg, a.rightShinAngle).stored();
    const float kTL = slopeAt(tL), kTR = slopeAt(tR), kSL = slopeAt(a.leftShinAngle), kSR = slopeAt(a.rightShinAngle);
    f.hipOuterLeft = sideOffset(f.zt0, +1, thigh2, kTL);
    f.kneeOuterLeft = sideOffset(f.zt1, +1, thigh2, kTL);
    f.kneeInnerLeft = sideOffset(f.zt1, -1, thigh2, kTL);
    f.ankleOuterLeft = sideOffset(f.zt2, +1, ankle2, kSL);
    f.ankleInnerLeft = sideOffset(f.zt2, -1, ankle2, kSL);
    f.hipOuterRight = sideOffset(f.yt0, -1, thigh2, kTR);
    f.kneeOuterRight = sideOffset(f.yt1, -1, thigh2, kTR);
    f.kneeInnerRight = sideOffset(f.yt1, +1, thigh2, kTR);
    f.ankleOuterRight = sideOffset(f.yt2, -1, ankle2, kSR);
    f.ankleInnerRight = sideOffset(f.yt2, +1, ankle2, kSR);
    f.outerThighLeft = sideOffset(zt0.then(1.5 * leg, tL).stored(), +1, thigh2, kTL);
    f.outerThighRight = sideOffset(yt0.then(1.5 * leg, tR).stored(), -1, thigh2, kTR);
    f.innerThighLeft = innerThigh(f.h00, f.kneeInnerLeft, f.outerThighLeft, tL);
    f.innerThighRight = innerThigh(f.h00, f.kneeInnerRight, f.outerThighRight, tR);
    f.leftToes = digits(f.zt2, leg, a.leftShinAngle, toeMetatarsal, toePhalanx, toePhalanx, a.leftMetatarsalAngles,
                        a.leftPhalanxAngles);
    f.rightToes = digits(f.yt2, leg, a.rightShinAngle, toeMetatarsal, toePhalanx, toePhalanx,
                         a.rightMetatarsalAngles, a.rightPhalanxAngles);

    // Trunk outline.
    const float k1 = (f.spineJoint1.x - f.spineTop.x) / (f.spineJoint1.y - f.spineTop.y);
    f.k2 = (f.spineTop.x - f.neckBase.x) / (f.spineTop.y - f.neckBase.y);
    const double b4 = static_cast<double>(body) * body * body * body;
    const double tw2 = static_cast<double>(a.trunkWidth) * a.trunkWidth;
    f.spine1Left = sideOffset(f.spineJoint1, +1, 0.0004 * tw2 * b4, k1);
    f.spine1Right = sideOffset(f.spineJoint1, -1, 0.0004 * tw2 * b4, k1);
    f.spineTopLeft = sideOffset(f.spineTop, +1, 0.00040625 * tw2 * b4, f.k2);
    f.spineTopRight = sideOffset(f.spineTop, -1, 0.00040625 * tw2 * b4, f.k2);
}

void computeHead(const DetailedFigurePose& a, Figure& f) {
    const int unit = a.headUnit;
    const float lambda = static_cast<float>(unit);
    const float th = a.headAngle;
    const P base = f.headBase;
    const auto axis = [&](double factor) { return from(base).then(factor * unit, th).stored(); };
    f.h20 = axis(0.2);
    f.h4 = axis(0.8);
    f.h21 = axis(0.9);
    f.h16 = axis(1.3);
    f.h22 = axis(1.67);
    f.h09 = axis(1.8);
    f.h23 = from(base).then(0.9 * unit, th).then(1.0 * unit, th).stored();
    const float kappa = (f.h23.x - base.x) / (f.h23.y - base.y);
    const auto feature = [&](double r, float phi) { return from(f.h21).then(r * unit, th + phi).stored(); };
    f.h5 = feature(0.5, a.leftEyePointAngle);
    f.h24 = feature(0.4, a.leftEyeCentreAngle);
    f.h6 = feature(0.5, a.rightEyePointAngle);
    f.h25 = feature(0.4, a.rightEyeCentreAngle);
    f.h11 = feature(0.7, a.leftEarAngle);
    f.h10 = feature(0.7, a.rightEarAngle);
    // The brow reach and its products are single precision.
    const auto brow = [&](float reach, float phi) {
        const float r = reach * lambda;
        return Chain{f.h21.x + static_cast<double>(r * std::cos(th + phi)), f.h21.y + static_cast<double>(r * std::sin(th + phi))}.stored();
    };
    f.h26 = brow(a.leftBrowReach, a.leftBrowAngle);
    f.h27 = brow(a.rightBrowReach, a.rightBrowAngle);
    const auto around = [&](double r, float phi) { return from(base).then(r * unit, th + phi).stored(); };
    f.h28 = around(0.8, a.leftNoseBaseAngle);
    f.h29 = around(0.8, a.rightNoseBaseAngle);
    f.h19 = around(0.5, a.leftMouthAngle);
    f.h18 = around(0.5, a.rightMouthAngle);
    f.h30 = from(base).then(1.0 * unit, th + a.cheekAngle).then(0.6 * unit, th + 2.0933f).stored();
    const auto side = [&](P p, int s, double factor, float k) {
        return sideOffset(p, s, factor * factor * static_cast<double>(lambda) * lambda, k);
    };
    f.h20a = side(f.h20, +1, 0.35, kappa);
    f.h20b = side(f.h20, -1, 0.35, kappa);
    f.h20c = side(f.h20, +1, 0.4, kappa);
    f.h20d = side(f.h20, -1, 0.4, kappa);
    f.h30a = side(f.h30, +1, 0.6, -kappa);
    f.h30b = side(f.h30, -1, 0.6, kappa);
    f.h4a = side(f.h4, +1, 0.65, kappa);
    f.h4b = side(f.h4, -1, 0.65, kappa);
    f.h11a = side(f.h11, +1, 0.15, -kappa);
    f.h10b = side(f.h10, -1, 0.15, kappa);
    f.h24a = side(f.h24, +1, 0.5, -kappa);
    f.h25b = side(f.h25, -1, 0.5, kappa);
    f.h5a = side(f.h5, +1, 0.4, -kappa);
    f.h6b = side(f.h6, -1, 0.4, -kappa);
    f.h16a = side(f.h16, +1, 0.15, kappa);
    f.h16b = side(f.h16, -1, 0.15, kappa);
    f.h16c = side(f.h16, +1, 0.45, -kappa);
    f.h16d = side(f.h16, -1, 0.45, -kappa);
    f.h16e = side(f.h16c, +1, 0.4, kappa);
    f.h16f = side(f.h16d, -1, 0.4, kappa);
    f.h22a = side(f.h22, +1, 0.65, kappa);
    f.h22b = side(f.h22, -1, 0.65, kappa);
    f.h09a = side(f.h09, +1, 0.5, kappa);
    f.h09b = side(f.h09, -1, 0.5, kappa);
}

// Ellipse with each bound truncated; skipped when a bound cannot be converted.
template <class T>
void ellipse(DeviceContext& dc, T left, T top, T right, T bottom) {
    const auto l = truncated(left), t = truncated(top), r = truncated(right), b = truncated(bottom);
    if (l && t && r && b) dc.ellipse(*l, *t, *r, *b);
}

// A run of connected segments, each its own move-to and line-to.
template <class Pt>
void path(StrokeDrawer& d, std::initializer_list<Pt> points) {
    const Pt* prev = nullptr;
    for (const Pt& p : points) {
        if (prev) d.stroke(*prev, p);
        prev = &p;
    }
}

void drawHead(StrokeDrawer& d, const DetailedFigurePose& a, const Figure& f) {
    const double unit = a.headUnit;
    const double e = (3 - a.eyeClosure) * 0.025 * unit;
    for (const P c : {f.h24, f.h25}) {
        ellipse(d.dc(), c.x - 0.2 * unit, c.y - e, c.x + 0.2 * unit, c.y + e);
        ellipse(d.dc(), c.x - 0.075 * unit, c.y - e, c.x + 0.075 * unit, c.y + e);
    }
    if (a.colourFlag == 1) {
        d.newPen(3, foreheadBlue);
        d.stroke(shifted(f.h09a, -40, 2), shifted(f.h09b, 40, 2));
        d.newPen(12, foreheadBlue);
        d.stroke(shifted(f.h09a, 1, -3), shifted(f.h09b, -1, -3));
    }
    d.newPen(3, faceRed);
    path(d, {f.h16a, f.h26, f.h16c});
    path(d, {f.h16b, f.h27, f.h16d});
    d.stroke(f.h16, f.h4);
    const float m = a.mouthMargin * static_cast<float>(a.headUnit);
    ellipse(d.dc(), f.h18.x - m, f.h18.y - m, f.h19.x + m, f.h19.y + m);
    d.stroke(f.h28, f.h29);
    path(d, {f.h4a, f.h11a, f.h24a, f.h16e, f.h5a});
    path(d, {f.h4b, f.h10b, f.h25b, f.h16f, f.h6b});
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
    const double w2 = 0.0002 * a.trunkWidth * a.trunkWidth * body * body * body * body;
    for (const int s : {+1, -1}) {
        const P q = sideOffset(f.chestMid, s, w2, f.k2);
        const double hw = 0.345 * a.trunkWidth * body, hh = 0.3 * a.trunkWidth * body;
        ellipse(d.dc(), q.x - hw, q.y - hh, q.x + hw, q.y + hh);
    }
}

// The coordinate report: groups of labelled points, each value as "%g" prints it.
struct ReportEntry {
    const char* label;
    P Figure::*point;
    int finger = -1;  // >= 0: a fingertip or toe tip of the digits below instead
    std::array<Finger, 5> Figure::*digits = nullptr;
};
struct ReportGroup {
    int selector;
    const char* header;
    std::initializer_list<ReportEntry> entries;
};

constexpr int reportAll = 20;

const std::array<ReportGroup, 6> reportGroups{{
    {11, "----------头部坐标-------------",
     {{"鼻尖坐标(h4x,h4y)：", &Figure::h4}, {"左眼坐标(h5x,h5y)：", &Figure::h5}, {"右眼坐标(h6x,h6y)：", &Figure::h6},
      {"左耳孔坐标(h11x,h11y)：", &Figure::h11}, {"右耳孔坐标(h10x,h10y)：", &Figure::h10},
      {"眉尖中点坐标(h16x,h16y)：", &Figure::h16}, {"嘴巴椭圆坐标(h18x,h18y)：", &Figure::h18},
      {"嘴巴椭圆坐标(h19x,h19y)：", &Figure::h19}}},
    {12, "----------身高---------------",
     {{"脑门点h009(h09x,h09y):", &Figure::h09}, {"腚部会阴穴h00(h00x,h00y):", &Figure::h00},
      {"左踝关节zt2(zt2x,zt2y):", &Figure::zt2}, {"右踝关节t2(yt2x,yt2y):", &Figure::yt2}}},
    {13, "--------左上肢----------- ",
     {{"左肘关节(zj1x,zj1y):", &Figure::zj1}, {"左腕关节(zj3x,zj3y):", &Figure::zj3},
      {"母指尖坐标(zs0x,zs0y):", nullptr, 0, &Figure::leftFingers}, {"2指尖坐标(zs1x,zs1y):", nullptr, 1, &Figure::leftFingers},
      {"中指尖坐标(zs2x,zs2y):", nullptr, 2, &Figure::leftFingers}, {"无名指尖坐标(zs3x,zs3y):", nullptr, 3, &Figure::leftFingers},
      {"小指尖坐标(zs4x,zs4y):", nullptr, 4, &Figure::leftFingers}}},
    {14, "--------右上肢----------- ",
     {{"右肩关节(yj1x,yj1y):", &Figure::yj1}, {"右肘关节(yj2x,yj2y):", &Figure::yj2}, {"右腕关节(yj3x,yj3y):", &Figure::yj3},
      {"母指尖坐标(ys0x,ys0y):", nullptr, 0, &Figure::rightFingers}, {"2指尖坐标(ys1x,ys1y):", nullptr, 1, &Figure::rightFingers},
      {"中指尖坐标(ys2x,ys2y):", nullptr, 2, &Figure::rightFingers}, {"无名指尖坐标(ys3x,ys3y):", nullptr, 3, &Figure::rightFingers},
      {"小指尖坐标(ys4x,ys4y):", nullptr, 4, &Figure::rightFingers}}},
    {15, "--------左下肢----------- ",
     {{"左胯关节(zt0x,zt0y):", &Figure::zt0}, {"左漆关节(zt1x,zt1y):", &Figure::zt1}, {"左踝关节(zt2x,zt2y):", &Figure::zt2},
      {"左足母指尖坐标(zu0x,zu0y):", nullptr, 0, &Figure::leftToes}, {"左足2指尖坐标(zu1x,zu1y):", nullptr, 1, &Figure::leftToes},
      {"左足中指尖坐标(zu2x,zu2y):", nullptr, 2, &Figure::leftToes}, {"左足无名指尖坐标(zu3x,zs3y):", nullptr, 3, &Figure::leftToes},
      {"左足小指尖坐标(zu4x,zu4y):", nullptr, 4, &Figure::leftToes}}},
    {16, "--------右下肢----------- ",
     {{"右胯关节(yt0x,yt0y):", &Figure::yt0}, {"右漆关节(yt2x,yt2y):", &Figure::yt2}, {"右踝关节(yt2x,yt2y):", &Figure::yt2},
      {"右足母指尖坐标(yu0x,yu0y):", nullptr, 0, &Figure::rightToes}, {"右足2指尖坐标(yu1x,yu1y):", nullptr, 1, &Figure::rightToes},
      {"右足中指尖坐标(yu2x,yu2y):", nullptr, 2, &Figure::rightToes}, {"右足无名指尖坐标(yu3x,yu3y):", nullptr, 3, &Figure::rightToes},
      {"右足小指尖坐标(yu4x,yu4y):", nullptr, 4, &Figure::rightToes}}},
}};

void report(platform::Console& console, int selector, const Figure& f) {
    for (const ReportGroup& g : reportGroups) {
        if (selector != reportAll && selector != g.selector) continue;
        console.write(g.header);
        for (const ReportEntry& e : g.entries) {
            const P p = e.digits ? rounded((f.*e.digits)[e.finger].tip) : f.*e.point;
            console.printf("%s%g   %g", e.label, static_cast<double>(p.x), static_cast<double>(p.y));
        }
    }
}

}  // namespace

DetailedFigurePose detailedRestPose() {
    DetailedFigurePose p{};
    p.headUnit = p.bodyUnit = p.legUnit = 30;
    p.armWidth = p.trunkWidth = p.legWidth = p.unused11 = 1.0f;
    p.colourFlag = 0;
    p.hipX = 800;
    p.hipY = 400;
    p.spineAngles = {-1.57f, -1.57f, -1.57f, -1.57f, -1.57f};
    p.neckAngles = {-1.57f, -1.57f, -1.57f};
    p.chestAngle = -1.57f;
    p.unused24to26 = {0.414f, -0.414f, -0.4f};
    p.leftShoulderAngle = 0.0f;
    p.rightShoulderAngle = 3.14f;
    p.leftUpperArmAngle = p.leftForearmAngle = p.rightUpperArmAngle = p.rightForearmAngle = 1.57f;
    p.headAngle = -1.57f;
    p.unused34 = 0.5233f;
    p.cheekAngle = -0.5233f;
    p.leftNoseBaseAngle = 0.174f;
    p.rightNoseBaseAngle = -0.174f;
    p.leftEyePointAngle = 0.5234f;
    p.leftEyeCentreAngle = 1.0466f;
    p.rightEyePointAngle = -0.5233f;
    p.rightEyeCentreAngle = -1.0233f;
    p.eyeClosure = 0;
    p.leftBrowReach = p.rightBrowReach = 0.6f;
    p.leftBrowAngle = 0.5234f;
    p.rightBrowAngle = -0.5233f;
    p.leftEarAngle = 1.57f;
    p.rightEarAngle = 4.71f;
    p.leftMouthAngle = 0.44f;
    p.rightMouthAngle = -0.44f;
    p.mouthMargin = 0.1f;
    p.leftFingerAngles1 = {-0.658f, -0.262f, 0.0f, 0.261f, 0.523f};
    p.leftFingerAngles23 = {};
    p.rightFingerAngles1 = {0.528f, 0.161f, 0.0f, -0.162f, -0.523f};
    p.rightFingerAngles23 = {};
    p.leftHipJointAngle = 1.067f;
    p.leftThighAngleA = 0.087f;
    p.leftThighAngleB = 1.57f;
    p.leftShinAngle = 1.57f;
    p.rightHipJointAngle = 2.093f;
    p.rightThighAngleA = -0.097f;
    p.rightThighBaseAngle = 1.57f;
    p.rightShinAngle = 1.57f;
    p.leftMetatarsalAngles = {0.5725f, 0.3762f, 0.18f, -0.0162f, -0.2125f};
    p.leftPhalanxAngles.fill(0.18f);
    p.rightMetatarsalAngles = {-0.21256f, -0.0262f, 0.18f, 0.3762f, 0.5725f};
    p.rightPhalanxAngles.fill(0.18f);
    p.reportSelector = 13;
    return p;
}

void drawDetailedFigure(platform::Console& console, DeviceContext& dc, RasterOp rop, const DetailedFigurePose& a) {
    StrokeDrawer d(dc, rop, true);
    Figure f;
    computeFrame(a, f);
    computeHead(a, f);
    d.newPen(3, black);
    drawHead(d, a, f);
    drawArms(d, f);
    drawLeg(d, f, f.spine1Left, f.hipOuterLeft, f.kneeOuterLeft, f.ankleOuterLeft, f.kneeInnerLeft, f.ankleInnerLeft,
            f.zt2, f.leftToes);
    drawLeg(d, f, f.spine1Right, f.hipOuterRight, f.kneeOuterRight, f.ankleOuterRight, f.kneeInnerRight,
            f.ankleInnerRight, f.yt2, f.rightToes);
    d.newPen(3, a.colourFlag == 1 ? magenta : cyan);
    drawTrunkOutline(d, a, f);
    report(console, a.reportSelector, f);
}

}  // namespace quor::drawing
