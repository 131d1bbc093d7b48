// The parts of the detailed figure that its drawing, its coordinate report and its
// geometry share: the points computed from a pose, in the figure's own names.
#pragma once
#include <array>
#include <cmath>

#include "drawing/detailed_figure.h"

namespace quor::drawing::detailed {

using P = FPoint;  // a stored point: single precision

// A point beside an axis point p: s = +1 towards larger x, half-width with square w2,
// the axis's slope k = dx/dy.
inline P sideOffset(P p, int s, double w2, float k) {
    const float x = static_cast<float>(p.x + s * std::sqrt(w2 / (std::pow(k, 2) + 1)));
    return {x, p.y + k * (x - p.x)};
}
inline float slopeAt(float t) { return std::cos(t) / std::sin(t); }

struct Finger {
    DPoint base, middle, tip;
};

inline P rounded(DPoint d) { return {static_cast<float>(d.x), static_cast<float>(d.y)}; }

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

// Every point of the figure from the pose.
void computeFigure(const DetailedFigurePose& pose, Figure& f);

// Prints the coordinates of the group `selector` names (all six for 20, none for others).
void reportCoordinates(platform::Console& console, int selector, const Figure& f);

}  // namespace quor::drawing::detailed
