// The detailed figure's rest pose.
#include "drawing/detailed_figure.h"

namespace quor::drawing {

DetailedFigurePose detailedRestPose() {
    // Zeroes the whole pose first, so a field added later starts at 0 until it is set here.
    DetailedFigurePose p{};
    // With units of 30 and the hip at y 400, the top of the head comes to about y 238 and the
    // ankles to about 621.
    p.headUnit = p.bodyUnit = p.legUnit = 30;
    p.armWidth = p.trunkWidth = p.legWidth = p.unused11 = 1.0f;
    p.colourFlag = 0;
    p.hipX = 800;
    p.hipY = 400;
    p.spineAngles = {-quarterTurn, -quarterTurn, -quarterTurn, -quarterTurn, -quarterTurn};
    p.neckAngles = {-quarterTurn, -quarterTurn, -quarterTurn};
    p.chestAngle = -quarterTurn;
    p.unused24to26 = {0.414f, -0.414f, -0.4f};
    // 0 points to larger x and 3.14 to smaller x, so the figure's left is on the viewer's right.
    p.leftShoulderAngle = 0.0f;
    p.rightShoulderAngle = 3.14f;
    p.leftUpperArmAngle = p.leftForearmAngle = p.rightUpperArmAngle = p.rightForearmAngle = quarterTurn;
    p.headAngle = -quarterTurn;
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
    p.leftEarAngle = quarterTurn;
    // Equals about -1.57 after a full turn, the mirror of the left ear.
    p.rightEarAngle = 4.71f;
    p.leftMouthAngle = 0.44f;
    p.rightMouthAngle = -0.44f;
    p.mouthMargin = 0.1f;
    // The negative first angle turns the left thumb outward; the right hand needs the opposite
    // sign.
    p.leftFingerAngles1 = {-0.658f, -0.262f, 0.0f, 0.261f, 0.523f};
    p.leftFingerAngles23 = {};
    p.rightFingerAngles1 = {0.528f, 0.161f, 0.0f, -0.162f, -0.523f};
    p.rightFingerAngles23 = {};
    p.leftHipJointAngle = 1.067f;
    p.leftThighAngleA = 0.087f;
    p.leftThighAngleB = quarterTurn;
    p.leftShinAngle = quarterTurn;
    p.rightHipJointAngle = 2.093f;
    p.rightThighAngleA = -0.097f;
    p.rightThighBaseAngle = quarterTurn;
    p.rightShinAngle = quarterTurn;
    p.leftMetatarsalAngles = {0.5725f, 0.3762f, 0.18f, -0.0162f, -0.2125f};
    p.leftPhalanxAngles.fill(0.18f);
    // The left foot's spread in reverse order around the same 0.18 lean, which keeps both big toes
    // on the inside.
    p.rightMetatarsalAngles = {-0.21256f, -0.0262f, 0.18f, 0.3762f, 0.5725f};
    p.rightPhalanxAngles.fill(0.18f);
    // Prints the left arm's group each time this pose is drawn; 0 would keep it silent.
    p.reportSelector = 13;
    return p;
}

}  // namespace quor::drawing
