/*
 * Works out where a figure's hands end up from the angles of its arms and stores them in the world
 * for later scenes; a hand that the set leaves empty keeps the point published before.
 */
#include "scenes/hands.h"

#include <cmath>

#include "world/world.h"

namespace quor::scenes {

ScreenPoint handPoint(ScreenPoint base, const Arm& a, bool right) {
    const double s = a.sign;
    const double x = static_cast<double>(base.x) + 100 * std::cos(-1.57) + s * 40 * std::cos(a.upperArm) +
                     s * 40 * std::cos(a.forearm) + s * 20 * std::cos(a.handX) - (8 + 10 * std::cos(-1.57));
    // The constants add up to about -72, or -66 for the right hand.
    const double y = static_cast<double>(base.y) + 100 * std::sin(-1.57) + s * 40 * std::sin(a.upperArm) +
                     s * 40 * std::sin(a.forearm) + s * 20 * std::sin(a.handY) + (-10 * std::sin(-1.57) + 18) +
                     (right ? 6 : 0);
    // Every base is bounded (file values, walks of bounded frames): both fit an int.
    return {static_cast<int>(x), static_cast<int>(y)};
}

void publishHands(World& world, const HandSet& set, ScreenPoint base) {
    if (set.left) world.followUp.leftHandPos = handPoint(base, *set.left, false);
    if (set.right) world.scene.rightHandPos = handPoint(base, *set.right, true);
}

}  // namespace quor::scenes
