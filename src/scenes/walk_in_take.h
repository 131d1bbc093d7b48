// The walk in from the right along a fixed course and the take poses at the fixed point
// (260, 700), one code each, with the hands published at fixed points: shared by the
// detailed-figure character scene (stick figures) and the placeholder and exclamative
// sprite scenes (sprites, as their cast says).
#pragma once
#include "scenes/scene_spec.h"

namespace quor::scenes {

inline constexpr ScreenPoint takePoint{260, 700};

void walkInFromRight(World& world, SceneContext& ctx);  // 37 frames from the walk end's x
void takeBend(World& world, SceneContext& ctx);         // pose 2
void takeFirstHand(World& world, SceneContext& ctx);    // pose 2 again, pose 3; the left hand
void takeSecondHand(World& world, SceneContext& ctx);   // pose 3 again, pose 4; the right hand
void takeStraighten(World& world, SceneContext& ctx);   // pose 4 again; both hands; pose 5
void takeArmsDown(World& world, SceneContext& ctx);     // pose 5 again, pose 6

}  // namespace quor::scenes
