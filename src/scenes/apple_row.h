// The apple row that the apple-row, fruit-object and elder scenes share: the row itself,
// the held apples and their hand-over to the figure's hands, the carry walk's hand
// points, the bites of the eating sequence and the carry path towards the object.
#pragma once
#include "scenes/scene_glyphs.h"

namespace quor::scenes {

inline constexpr long long applePause = 20'000;
// A carry walk draws at most this many frames each way.
inline constexpr int maxCarryFrames = 499;

// Apples at (origin x + i * spacing, origin y) while i < numeralValue (read before each).
void appleRow(World& world, SceneContext& ctx, ScreenPoint origin, int spacing);
// Apples at the held points, which erases the held apples.
void eraseHeld(World& world, SceneContext& ctx);
// An apple at each hand, and the held points := the hands.
void applesToHands(World& world, SceneContext& ctx);
void heldToHands(World& world);

// The codes that move the held apples, each on the fruit's turn (figureShown 0), which it
// then ends: the apples follow the hands; they are let go first, whatever the turn; they
// are let go, the hands recorded without a drawing, and one apple put down at (160, 680).
void followHands(World& world, SceneContext& ctx);
void letGoThenFollow(World& world, SceneContext& ctx);
void handOnAside(World& world, SceneContext& ctx);

// Where the carry walk hangs an apple on the left hand (arm angle a) and on the right
// hand of a figure whose hip is at x = h, on the subject's line.
ScreenPoint leftCarryPoint(int h, int subjectY, double a);
ScreenPoint rightCarryPoint(int h, int subjectY);

// The pauses of one member's carry walk.
struct CarryPauses {
    int afterForwardRight = 1;     // 1 or 2
    bool afterReturnRight = true;
    bool afterLastFrame = true;
};
// The apples go along on the figure's last walk (the carry hand-over's frame range).
void carryWalk(World& world, SceneContext& ctx, const CarryPauses& pauses);

// Fills the bite tables: sizes 6, 3, 2; body angles 0, 0, 0; stem angles 1, 0, 0.
void fillBiteTables(World& world);
// A fruit at one of the verb-object figure's hands with the size of entry `size` and the
// angles of entry `angles` of the bite tables.
void bite(World& world, SceneContext& ctx, drawing::Fruit fruit, int hand, int size, int angles);

// How a member plays the eating sequence (codes 15 to 18): whether it also acts on the
// figure's turn (and then hands that back too), and its pauses.
struct EatingStyle {
    bool eitherTurn = false;
    bool pauseAfterTables = false;
    bool pauseAfterErase = true;
};
// Code 15: an apple at the left hand and the first bite at the figure's first hand (the
// bodies cancel, the stems stay); 16: a smaller bite shown and taken, and the smallest at
// the second hand; 17: a pause; 18: nothing. Each acts only on the fruit's turn.
void eatingCode(World& world, SceneContext& ctx, int code, const EatingStyle& style);

// The apples' path from the figure towards where the object was drawn: the object walk's
// slope, span and directions, and frames of the left hand with an apple drawn twice.
void carryPath(World& world, SceneContext& ctx);

}  // namespace quor::scenes
