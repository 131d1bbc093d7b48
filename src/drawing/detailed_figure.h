// The detailed jointed figure: trunk outline around a spine, neck, a head with a face,
// arms with five-fingered hands and legs with five-toed feet, drawn through the caller's
// raster operation (XOR, so that the same call again erases it); afterwards the
// coordinates of named joints can be printed to the console.
#pragma once
#include <array>

#include "drawing/strokes.h"
#include "platform/console/console.h"

namespace quor::drawing {

// The pose values, in call order. Lengths are pixels, angles radians (-1.57 points up the
// screen). Left and right are the figure's own sides.
struct DetailedFigurePose {
    int headUnit, bodyUnit, legUnit;
    float armWidth, trunkWidth, legWidth;
    float unused11;
    int colourFlag;  // exactly 1: magenta trunk, forehead strokes and chest ellipses
    int hipX, hipY;
    std::array<float, 5> spineAngles;  // from the hip upward
    std::array<float, 3> neckAngles;
    float chestAngle;
    std::array<float, 3> unused24to26;
    float leftShoulderAngle, rightShoulderAngle;
    float leftUpperArmAngle, leftForearmAngle, rightUpperArmAngle, rightForearmAngle;
    float headAngle;
    float unused34;
    float cheekAngle, leftNoseBaseAngle, rightNoseBaseAngle;
    float leftEyePointAngle, leftEyeCentreAngle, rightEyePointAngle, rightEyeCentreAngle;
    float eyeClosure, leftBrowReach, rightBrowReach, leftBrowAngle, rightBrowAngle;
    float leftEarAngle, rightEarAngle, leftMouthAngle, rightMouthAngle, mouthMargin;
    std::array<float, 5> leftFingerAngles1;     // first segments, thumb to little finger
    std::array<float, 10> leftFingerAngles23;   // second and third segment of each finger
    std::array<float, 5> rightFingerAngles1;
    std::array<float, 10> rightFingerAngles23;
    float leftHipJointAngle, leftThighAngleA, leftThighAngleB, leftShinAngle;
    float rightHipJointAngle, rightThighAngleA, rightThighBaseAngle, rightShinAngle;
    std::array<float, 5> leftMetatarsalAngles;  // big toe to little toe
    std::array<float, 10> leftPhalanxAngles;    // proximal and distal of each toe
    std::array<float, 5> rightMetatarsalAngles;
    std::array<float, 10> rightPhalanxAngles;
    int reportSelector;  // 11..16: one group of coordinates, 20: all six, else none
};

// The values the character scene starts from: upright, facing the viewer.
DetailedFigurePose detailedRestPose();

// The hip point is part of the pose.
void drawDetailedFigure(platform::Console& console, DeviceContext& dc, RasterOp rop, const DetailedFigurePose& pose);

}  // namespace quor::drawing
