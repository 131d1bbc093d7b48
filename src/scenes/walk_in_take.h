// The walk in from the right along a fixed course and the take poses at the fixed point
// (260, 700), one code each, with the hands published at fixed points: shared by the
// detailed-figure character scene (stick figures) and the placeholder and exclamative
// sprite scenes (sprites, as their cast says).
#pragma once
#include <array>

#include "scenes/actor_actions.h"

namespace quor::scenes {

inline constexpr ScreenPoint takePoint{260, 700};

void walkInFromRight(World& world, SceneContext& ctx);  // 37 frames from the walk end's x
void takeBend(World& world, SceneContext& ctx);         // pose 2
void takeFirstHand(World& world, SceneContext& ctx);    // pose 2 again, pose 3; the left hand
void takeSecondHand(World& world, SceneContext& ctx);   // pose 3 again, pose 4; the right hand
void takeStraighten(World& world, SceneContext& ctx);   // pose 4 again; both hands; pose 5
void takeArmsDown(World& world, SceneContext& ctx);     // pose 5 again, pose 6

// The same poses for a figure scene that tells the object scenes, by figureShown, that
// its figure is not done (codes 2-7) and then that it is (code 8).
template <Action take>
void takeUnshown(World& world, SceneContext& ctx) {
    takeFigureShown(world);
    take(world, ctx);
}

// Codes 2-8 of a take script at the fixed point.
inline constexpr std::array<CodeRow, 7> takeAtFixedPointRows{{
    {2, takeUnshown<takeBend>, countAfter},
    {3, takeUnshown<takeFirstHand>, countAlways},
    {4, takeUnshown<takeSecondHand>, countAfter},
    {5, takeUnshown<takeStraighten>, countAfter},
    {6, takeUnshown<takeArmsDown>, countAfter},
    {7, clearFigureShown, labelsAlways},
    {8, showFigure},
}};

}  // namespace quor::scenes
