// What the apple-row, elder and fruit-object scenes add to the object scenes' helpers
// (object_actions.h): a row with a spacing of its own, the apples put down aside, the
// carry walk of the held apples along the figure's last walk, the eating sequence of a
// member, and the carry path towards where the object was drawn.
#pragma once
#include "scenes/object_actions.h"
#include "scenes/scene_glyphs.h"

namespace quor::scenes {

inline constexpr long long applePause = 20'000;

// Apples at (origin x + i * spacing, origin y) while i < numeralValue.
void appleRow(World& world, SceneContext& ctx, ScreenPoint origin, int spacing);

// On the fruit's turn (figureShown 0), which it ends: the held apples are let go, the
// hands recorded without a drawing, and one apple put down at (160, 680).
void handOnAside(World& world, SceneContext& ctx);

// Both hands of a figure walking with its left arm at 0.1 i, its hip at (h, y).
void swingHandsAt(World& world, int i, ScreenPoint hip);

// The pauses of one member's carry walk.
struct CarryPauses {
    int afterForwardRight = 1;     // 1 or 2
    bool afterReturnRight = true;
    bool afterLastFrame = true;
};
// The apples go along on the figure's last walk (the carry hand-over's frame range).
void carryWalk(World& world, SceneContext& ctx, const CarryPauses& pauses);

// How a member plays the eating sequence (codes 15 to 18): whether it also acts on the
// figure's turn (and then hands that back too), and its pauses.
struct EatingStyle {
    bool eitherTurn = false;
    bool pauseAfterTables = false;
    bool pauseAfterErase = true;
    bool pauseIn17 = true;  // else code 17 only takes the turn
};
// Code 15: an apple at the left hand and the first bite at the figure's first hand (the
// bodies cancel, the stems stay); 16: a smaller bite shown and taken, and the smallest at
// the second hand; 17: a pause; 18: nothing. Each acts only on the fruit's turn.
void eatingCode(World& world, SceneContext& ctx, int code, const EatingStyle& style);

// The apples' path from the figure towards where the object was drawn: the object walk's
// slope, span and directions, and frames of the left hand with an apple drawn twice.
void carryPath(World& world, SceneContext& ctx);

}  // namespace quor::scenes
