// Where a figure scene publishes its hands for the object scenes: the end of a hand
// stroke of an upright figure at a standing point, from the angles of an arm (which need
// not be the pose drawn), computed in double precision and truncated toward zero.
#pragma once
#include <optional>

#include "world/scene_state.h"

namespace quor {
struct World;
}

namespace quor::scenes {

// sign +1 for arm 1, -1 for the mirrored arm 2 (whose angles are then negative); the hand
// angle of x and of y differ in one set.
struct Arm {
    int sign;
    double upperArm, forearm, handX, handY;
};

struct HandSet {
    std::optional<Arm> left, right;
};

// The angles as the figure's strokes form them: a side-1 hand turned by 1.57, a side-2
// hand by 1.57 - h (x and y may take different hand angles).
inline constexpr Arm side1(double upper, double fore, double hand) { return {1, upper, fore, hand + 1.57, hand + 1.57}; }
inline constexpr Arm side2(double upper, double fore, double handX, double handY) {
    return {-1, -upper, -fore, 1.57 - handX, 1.57 - handY};
}

// Bowing with both arms out (left raised by 0.1 * 20).
inline constexpr HandSet handSet3{side1(0.1 * 20, 1.57, 0.11), side2(3.43, 2.0, 2.6, 2.6)};
inline constexpr HandSet handSet4{std::nullopt, side2(3.43, 2.0, 2.6, 2.6)};
inline constexpr HandSet handSet5{side1(0.1 * 15, 1.57, 0.11), side2(2.43, 2.0, 2.0, 2.0)};
inline constexpr HandSet handSet6{side1(0.1 * 15, 1.4, 0.11), side2(2.43, 2.0, 2.6, 3.9)};
// The same with the left arm raised by 0.03 more, as some subject scenes hold it.
inline constexpr HandSet handSet3Raised{side1(2.03, 1.57, 0.11), handSet3.right};
inline constexpr HandSet handSet5Raised{side1(1.53, 1.57, 0.11), handSet5.right};
// Letting go with one hand angle for both coordinates of the right hand.
inline constexpr HandSet handSet6Level{handSet6.left, side2(2.43, 2.0, 2.6, 2.6)};
inline constexpr HandSet handSet6RaisedLevel{side1(1.53, 1.4, 0.11), handSet6Level.right};
// At the second target: the left hand from side 2, the right from side 1.
inline constexpr HandSet handSet13{side2(0.3, 1.0, 1.6, 1.6), side1(1.53, 1.4, 0.11)};

// The hands a take script publishes at codes 3 to 6, as most figures hold them.
struct TakeHands {
    HandSet bow, lower, armBack, letGo;
};
inline constexpr TakeHands usualTakeHands{handSet3, handSet4, handSet5, handSet6};

inline constexpr HandSet leftOnly(const HandSet& s) { return {s.left, std::nullopt}; }
inline constexpr HandSet rightOnly(const HandSet& s) { return {std::nullopt, s.right}; }

// One hand's point; the right hand lies 6 lower.
ScreenPoint handPoint(ScreenPoint base, const Arm& arm, bool right);
// Publishes the hands the set names into leftHandPos and rightHandPos.
void publishHands(World& world, const HandSet& set, ScreenPoint base);

}  // namespace quor::scenes
