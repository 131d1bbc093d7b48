// The pose library of the scenes: every stick- and plain-figure pose by one name, each
// written as the fields in which it differs from the standing or the plain pose. Where
// the scenes name a pose after the code that draws it, docs/names.md lists the alias.
#pragma once
#include "drawing/figures.h"

namespace quor::scenes {

using drawing::StickFigurePose;
using drawing::standingPose;
using drawing::plainPose;

template <class Edit>
constexpr StickFigurePose changed(StickFigurePose p, Edit edit) {
    edit(p);
    return p;
}

// Leaning over to the side it faces, both hands turned in.
inline constexpr StickFigurePose arrivalPose = changed(standingPose, [](StickFigurePose& p) {
    p.trunk = 2.45f, p.upperArm1 = 2.03f, p.upperArm2 = 3.43f;
    p.hand1a = 2, p.hand1b = 1.21f, p.hand2a = 2, p.hand2b = 1.21f;
});
// As the arrival, hand 1 as standing.
inline constexpr StickFigurePose bowPose = changed(standingPose, [](StickFigurePose& p) {
    p.trunk = 2.45f, p.upperArm1 = 2.03f, p.upperArm2 = 3.43f;
    p.hand2a = 2, p.hand2b = 1.21f;
});
inline constexpr StickFigurePose bowArmsDownPose = changed(standingPose, [](StickFigurePose& p) {
    p.trunk = 2.45f, p.upperArm1 = 2.03f, p.upperArm2 = 2.03f;
});
// Upright with both upper arms back.
inline constexpr StickFigurePose armBackPose = changed(standingPose, [](StickFigurePose& p) {
    p.upperArm1 = 2.03f, p.upperArm2 = 3.43f;
});
// Arm 2 reaching up: the answer figure of the hold, and what codes 12 and 14 erase.
inline constexpr StickFigurePose heldFigurePose = changed(standingPose, [](StickFigurePose& p) {
    p.faceWidth2 = 0.41f, p.upperArm2 = 0.3f, p.forearm2 = 1, p.hand2a = 1.6f, p.hand2b = 0.9f;
});
inline constexpr StickFigurePose halfReachPose = changed(standingPose, [](StickFigurePose& p) {
    p.faceWidth2 = 0.41f, p.upperArm2 = 1.3f;
});

// The plain figure's hands turned up.
inline constexpr StickFigurePose plainHandsUpPose = changed(plainPose, [](StickFigurePose& p) {
    p.hand1a = 2.37f, p.hand1b = 2.27f, p.hand2a = 2.37f, p.hand2b = 2.27f;
});
// Arm 1 reaching out level with its hand open.
inline constexpr StickFigurePose plainReachPose = changed(plainHandsUpPose, [](StickFigurePose& p) {
    p.upperArm1 = 0.02f, p.forearm1 = 0.03f, p.hand1a = 0.07f, p.hand1b = 0.03f;
});
// Arm 1 raised with its forearm across the body.
inline constexpr StickFigurePose plainArmRaisedPose = changed(plainHandsUpPose, [](StickFigurePose& p) {
    p.upperArm1 = 0.41f, p.forearm1 = 3.1f, p.hand1a = 4.07f, p.hand1b = 4.53f;
});
inline constexpr StickFigurePose plainArmRaisedWideMouthPose =
    changed(plainArmRaisedPose, [](StickFigurePose& p) { p.faceWidth2 = 2.2f; });
inline constexpr StickFigurePose plainArmLoweredPose =
    changed(plainArmRaisedPose, [](StickFigurePose& p) { p.forearm1 = 2.1f; });

// A walk frame for loop value n: limbs at 0.1 n, forearm 1 too on the way out.
constexpr StickFigurePose walkPose(int n, bool outbound) {
    const auto a = static_cast<float>(0.1 * n);
    StickFigurePose p{1.57f, 1.13f, 0.75f, 1, 1, a, a, outbound ? a : 1.57f, 1.57f, 1.57f, 0.78f,
                      1.57f, 0.78f, a, a, 1.57f, 1.57f, 1.57f, 0.78f, 1.57f, 0.78f};
    return p;
}
// Where a walk that leaves its figure ends: arms and thighs straight out.
inline constexpr StickFigurePose walkRestPose = walkPose(0, false);

// A carrying walk's frame: the standing figure's hands and forearm 2, the limbs at 0.1 n;
// forearm 1 with them on the way out, at 1.4 on the way back.
constexpr StickFigurePose walkCarryPose(int n, bool outbound) {
    const auto a = static_cast<float>(0.1 * n);
    StickFigurePose p = standingPose;
    p.upperArm1 = p.upperArm2 = p.thigh1 = p.thigh2 = a;
    p.forearm1 = outbound ? a : 1.4f;
    return p;
}
// Upright after the carrying walk: arm 2 out to the right, a wide second face stroke.
inline constexpr StickFigurePose standArmRightPose = changed(standingPose, [](StickFigurePose& p) {
    p.faceWidth2 = 2.41f, p.upperArm2 = 3.0f;
});

// A pose as the scenes that follow the wish draw it: a second face stroke of width factor
// 1 or 0.41 grows by wishFlag (added in double precision); other widths stay.
constexpr StickFigurePose withWish(StickFigurePose p, int wishFlag) {
    if (p.faceWidth2 == 1.0f) p.faceWidth2 = static_cast<float>(wishFlag + 1);
    else if (p.faceWidth2 == 0.41f) p.faceWidth2 = static_cast<float>(wishFlag + 0.41);
    return p;
}

// The robot's swing: both upper arms and forearm 1 forward.
inline constexpr StickFigurePose robotSwingPose = changed(plainPose, [](StickFigurePose& p) {
    p.upperArm1 = 0.1f, p.upperArm2 = 0.1f, p.forearm1 = 0.1f;
});
// Upright, thighs apart at 1.25: arm 1 raised to p with its forearm, arm 2 held at 0.1.
constexpr StickFigurePose strikeRaisePose(float p) {
    StickFigurePose s = walkPose(0, true);
    s.upperArm1 = s.forearm1 = p, s.upperArm2 = 0.1f;
    s.thigh1 = s.thigh2 = 1.25f;
    return s;
}
// Upright, both upper arms and both thighs at 1.25, forearms hanging: also the figure an
// answer scene stands for a person.
inline constexpr StickFigurePose strideStandPose = changed(walkPose(0, false), [](StickFigurePose& p) {
    p.upperArm1 = p.upperArm2 = p.thigh1 = p.thigh2 = 1.25f;
});

}  // namespace quor::scenes
