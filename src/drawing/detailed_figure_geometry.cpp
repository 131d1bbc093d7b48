// The geometry of the detailed figure: every point from the pose's units and angles.
#include <cmath>

#include "drawing/detailed_figure_parts.h"

namespace quor::drawing::detailed {
namespace {

// A chain of segments summed in double precision from its anchor; `stored` rounds to a
// point as the figure keeps it.
struct Chain {
    double x, y;
    // The angle is absolute on the screen, not relative to the previous segment. Its cosine and
    // sine are single precision; the product and the sum are double.
    Chain then(double length, float angle) const { return {x + length * std::cos(angle), y + length * std::sin(angle)}; }
    P stored() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};
// Starts from a point already rounded to single precision, so whatever is chained from here
// carries that rounding.
Chain from(P p) { return {p.x, p.y}; }
DPoint unrounded(const Chain& c) { return {c.x, c.y}; }

// Five fingers or toes from a wrist or ankle: segment lengths in units, angles added to
// the limb's angle.
std::array<Finger, 5> digits(P root, int unit, float limbAngle, const std::array<double, 5>& first,
                             const std::array<double, 5>& second, const std::array<double, 5>& third,
                             const std::array<float, 5>& firstAngles, const std::array<float, 10>& laterAngles) {
    std::array<Finger, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) {
        const Chain b = from(root).then(first[i] * unit, limbAngle + firstAngles[i]);
        // Later segments add their angle to the limb's, not to that of the segment before. With
        // later angles of 0 the finger ends run parallel to the forearm however far the first
        // segments spread. Digit i owns entries 2i and 2i + 1, so digit 3 reads 6 and 7.
        const Chain m = b.then(second[i] * unit, limbAngle + laterAngles[2 * i]);
        const Chain t = m.then(third[i] * unit, limbAngle + laterAngles[2 * i + 1]);
        out[i] = {unrounded(b), unrounded(m), unrounded(t)};
    }
    return out;
}

// Lengths per digit in body units, thumb first. The middle finger is 0.7 + 0.2 + 0.4 = 1.3 units,
// or 39 pixels at bodyUnit 30.
constexpr std::array<double, 5> fingerFirst{0.4, 0.6, 0.7, 0.6, 0.5};
constexpr std::array<double, 5> fingerSecond{0.3, 0.2, 0.2, 0.2, 0.2};
constexpr std::array<double, 5> fingerThird{0.3, 0.4, 0.4, 0.4, 0.4};
constexpr std::array<double, 5> toeMetatarsal{0.9, 1.0, 1.1, 0.9, 0.8};
// Serves as both the second and the third toe segment, so a change here lengthens each toe twice.
constexpr std::array<double, 5> toePhalanx{0.25, 0.2, 0.2, 0.2, 0.15};
// The right thigh's base angle: argument 88 is not read.
constexpr float rightThighBase = quarterTurn;

// The point where the line through h00 towards the inner knee meets the line through the
// outer thigh point along the thigh's slope.
P innerThigh(P h00, P kneeInner, P outerThigh, float thighAngle) {
    // Needs an inner knee whose x differs from that of h00, and below a slope m that differs from
    // k; otherwise the division has no finite result.
    const float m = (kneeInner.y - h00.y) / (kneeInner.x - h00.x);
    const float k = slopeAt(thighAngle);
    // Comes from setting m * (x - h00.x) + h00.y equal to k * (x - outerThigh.x) + outerThigh.y.
    // The second line is the one sideOffset used to place the outer point, so the inner point lies
    // across the thigh from it.
    const float x = ((h00.x * m - h00.y) - k * outerThigh.x + outerThigh.y) / (m - k);
    return {x, m * (x - h00.x) + h00.y};
}

void computeFrame(const DetailedFigurePose& a, Figure& f) {
    const int body = a.bodyUnit, leg = a.legUnit;
    const Chain hip{static_cast<double>(a.hipX), static_cast<double>(a.hipY)};
    // Sums the unit vectors first and scales once below. Each of the five joints adds 0.24 body
    // units, so a straight spine measures 1.2 units, 36 pixels at bodyUnit 30.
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
    // Kept unrounded, because the chest, neck and arms are chained from it; the stored copies are
    // for drawing and slopes.
    const Chain spineTop{hip.x + 0.24 * body * spineC, hip.y + 0.24 * body * spineS};
    const Chain neck = spineTop.then(1.8 * body, a.chestAngle);
    f.hip = hip.stored();
    f.spineJoint1 = hip.then(0.24 * body, a.spineAngles[0]).stored();
    f.spineTop = spineTop.stored();
    f.chestMid = spineTop.then(0.9 * body, a.chestAngle).stored();
    f.neckBase = neck.stored();
    f.headBase = Chain{neck.x + 0.17 * body * neckC, neck.y + 0.17 * body * neckS}.stored();
    // Always straight below the hip whatever the limbs do: 1.8 * 30 = 54 pixels at legUnit 30.
    // Both inner leg lines start here.
    f.h00 = hip.then(1.8 * leg, quarterTurn).stored();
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
    // Squared half-widths, since sideOffset takes the square. With armWidth 1 and bodyUnit 30 this
    // gives 36, hence 6 pixels to each side of the bone, and the wrist gets 9, hence 3.
    const double upperArm2 = 0.04 * a.armWidth * a.armWidth * body * body;
    const double wrist2 = 0.01 * a.armWidth * a.armWidth * body * body;
    const Chain zj2 = zj1.then(2.7 * body, aL), yj2 = yj1.then(2.7 * body, aR);
    const Chain zj3 = zj2.then(2.3 * body, a.leftForearmAngle), yj3 = yj2.then(2.3 * body, a.rightForearmAngle);
    f.zj2 = zj2.stored();
    f.zj3 = zj3.stored();
    f.yj2 = yj2.stored();
    f.yj3 = yj3.stored();
    const Chain capL = zj1.then(0.2 * body, a.leftShoulderAngle - 0.785f);
    // The sine is subtracted here to mirror the left cap. At the rest angles of 0 and 3.14 both
    // caps end up about 4 pixels outward and 4 pixels up; adding it would put the right one below
    // its shoulder.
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
    // A slope is finite only while the sine of its angle is not zero, so a limb lying exactly
    // level has none.
    const float kL = slopeAt(aL), kR = slopeAt(aR), kFL = slopeAt(a.leftForearmAngle), kFR = slopeAt(a.rightForearmAngle);
    // The left side has the larger x, so outer is +1 on the left and -1 on the right. The elbow
    // gets two pairs of points, one by the upper arm's slope and one by the forearm's, so each
    // segment keeps its own edges when the arm bends.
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
    // Squared half-widths again: at legWidth 1 and legUnit 30 the thigh has 0.3 * 30 = 9 pixels to
    // each side and the ankle 0.13 * 30 = 3.9.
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
    // Halfway down the thigh, 1.5 of its 3.0 units; the trunk outline ends there.
    f.outerThighLeft = sideOffset(zt0.then(1.5 * leg, tL).stored(), +1, thigh2, kTL);
    f.outerThighRight = sideOffset(yt0.then(1.5 * leg, tR).stored(), -1, thigh2, kTR);
    // Needs h00, the inner knee and the outer thigh point, so it must follow their assignments.
    f.innerThighLeft = innerThigh(f.h00, f.kneeInnerLeft, f.outerThighLeft, tL);
    f.innerThighRight = innerThigh(f.h00, f.kneeInnerRight, f.outerThighRight, tR);
    f.leftToes = digits(f.zt2, leg, a.leftShinAngle, toeMetatarsal, toePhalanx, toePhalanx, a.leftMetatarsalAngles,
                        a.leftPhalanxAngles);
    f.rightToes = digits(f.yt2, leg, a.rightShinAngle, toeMetatarsal, toePhalanx, toePhalanx,
                         a.rightMetatarsalAngles, a.rightPhalanxAngles);

    // Trunk outline.
    const float k1 = (f.spineJoint1.x - f.spineTop.x) / (f.spineJoint1.y - f.spineTop.y);
    // Slope of the chest, kept in the figure because the chest ellipses are placed by it later.
    // Like k1 it needs end points at different heights.
    f.k2 = (f.spineTop.x - f.neckBase.x) / (f.spineTop.y - f.neckBase.y);
    // The cast comes before the multiplication because the fourth power leaves the range of a
    // 32-bit int from 216 on.
    const double b4 = static_cast<double>(body) * body * body * body;
    const double tw2 = static_cast<double>(a.trunkWidth) * a.trunkWidth;
    // Half-width 0.02 * body squared: 18 pixels at bodyUnit 30, but 72 at 60. The trunk therefore
    // widens faster than it lengthens when the unit grows.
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
    // A point on the head's axis, the factor being head units up from the head's base.
    const auto axis = [&](double factor) { return from(base).then(factor * unit, th).stored(); };
    f.h20 = axis(0.2);
    f.h4 = axis(0.8);
    f.h21 = axis(0.9);
    f.h16 = axis(1.3);
    f.h22 = axis(1.67);
    f.h09 = axis(1.8);
    f.h23 = from(base).then(0.9 * unit, th).then(1.0 * unit, th).stored();
    // The axis slope dx/dy, about 0 with the head upright. It is taken from rounded points and
    // reused for the side points below.
    const float kappa = (f.h23.x - base.x) / (f.h23.y - base.y);
    // Polar placement around h21 with angles relative to the head, so features turn with it. On an
    // upright head a positive angle goes towards larger x, the figure's left.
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
    // Goes out along the cheek angle and back at a fixed one. In the rest pose the x steps are
    // about -15 and +15.6 pixels, so the point ends within a pixel of the axis, 17 pixels above
    // the base.
    f.h30 = from(base).then(1.0 * unit, th + a.cheekAngle).then(0.6 * unit, th + 2.0933f).stored();
    const auto side = [&](P p, int s, double factor, float k) {
        // The factor is the half-width in head units and is squared for sideOffset: 0.35 gives
        // 10.5 pixels at headUnit 30. The sign passed with the slope decides whether the point
        // moves up or down as it goes sideways, which shows only once the head tilts.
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
    // Built on h16c, so it must come after it. On an upright head the two offsets add up to 0.85
    // units from h16.
    f.h16e = side(f.h16c, +1, 0.4, kappa);
    f.h16f = side(f.h16d, -1, 0.4, kappa);
    f.h22a = side(f.h22, +1, 0.65, kappa);
    f.h22b = side(f.h22, -1, 0.65, kappa);
    f.h09a = side(f.h09, +1, 0.5, kappa);
    f.h09b = side(f.h09, -1, 0.5, kappa);
}

}  // namespace

void computeFigure(const DetailedFigurePose& a, Figure& f) {
    // Must run first: computeHead starts from the headBase that this call stores.
    computeFrame(a, f);
    computeHead(a, f);
}

}  // namespace quor::drawing::detailed
