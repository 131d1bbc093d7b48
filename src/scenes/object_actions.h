// What the object scenes share: their props (a fruit or a question mark) drawn upright,
// in a row, at the figure's hands or at a bite slot; the hand-over into the held places;
// the bite tables and the hand points of the plain verb-object figure; the turn flags;
// the walk replay that carries a fruit along a figure's walk; and the swing of the hands
// of a walking figure, frame by frame.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "scenes/hands.h"
#include "scenes/poses.h"
#include "scenes/scene_step.h"
#include "scenes/walk.h"

namespace quor::scenes {

enum class Prop : std::uint8_t { apple, orange, pear, questionMark };

// A loop over frames or row places whose count comes from the scenes' state stops here.
inline constexpr int maxObjectFrames = 1000;

void drawProp(SceneContext& ctx, Prop prop, float scale, ScreenPoint at, float body, float stem);
// Upright: a fruit at scale 6 with angles 0 and 1.57; the question mark at scale 0.5
// with angles 1.57 and 0.78.
void drawUpright(SceneContext& ctx, Prop prop, ScreenPoint at);
// At a hand of the verb-object figure, with the scale of one bite slot and the angles
// of another (the tables hold whole radians).
void drawBite(World& world, SceneContext& ctx, Prop prop, int hand, int scaleSlot, int angleSlot);

// numeralValue props from objectRowOrigin, objectRowSpacing apart.
void drawRow(World& world, SceneContext& ctx, Prop prop);
// Upright at the left and the right held place.
void drawHeld(World& world, SceneContext& ctx, Prop prop);
// Upright at the left hand, which becomes the left held place; then the same right.
void takeHands(World& world, SceneContext& ctx, Prop prop);
// The hands become the held places; nothing is drawn.
void holdHands(World& world);

// The fruit hold's stages: scales 6, 3, 2; body angles 0, 0, 0; stem angles 1, 0, 0.
void setBiteTables(World& world);
// The tip of hand 1 of the plain figure at `base` holding up its arm (trunk at -1.57,
// upper arm at 0.41, forearm at `forearm`, hand at 4.07).
ScreenPoint heldItemPoint(ScreenPoint base, double forearm);
// The fruit hold's points 0 and 1 from `base` (forearm raised 3.2, lowered 2.1) and its stages.
void placeHeldItems(World& world, ScreenPoint base);

bool biteOpen(const World& world);      // objectTurnDone is 0
void takeBiteTurn(World& world);        // objectTurnDone := 1
void setNumeral(World& world, int value);

// While the bite is open: `held` upright at the left hand, the bite tables set, a wait,
// then each biter at hand 0 twice, with the angles of slot 0 and of slot 1.
void biteFromLeftHand(World& world, SceneContext& ctx, Prop held, long long wait, std::initializer_list<Prop> biters);
// While the bite is open: the prop at hand 0 at the middle scale, flashed across a wait,
// another wait, then at hand 1 at the small scale.
void flashBiteAcrossHands(World& world, SceneContext& ctx, Prop prop, long long waitBetween, long long waitAfter);

// Actions that many object scenes' rows share.
inline void shown(World& world, SceneContext&) { showFigure(world); }
inline void biteTaken(World& world, SceneContext&) { takeBiteTurn(world); }
inline void forgetNumeral(World& world, SceneContext&) { setNumeral(world, 0); }
inline void forgetNumeralShown(World& world, SceneContext&) {
    setNumeral(world, 0);
    showFigure(world);
}
template <Prop P>
void rowShown(World& world, SceneContext& ctx) {
    drawRow(world, ctx, P);
    showFigure(world);
}
// While the turn is open: the row (erasing one drawn before) or the held props (erasing
// them), then the hands take the prop.
template <Prop P, void (*First)(World&, SceneContext&, Prop)>
void intoHands(World& world, SceneContext& ctx) {
    if (!turnOpen(world)) return;
    First(world, ctx, P);
    takeHands(world, ctx, P);
    showFigure(world);
}
template <Prop P>
inline constexpr Action rowIntoHands = intoHands<P, drawRow>;
template <Prop P>
inline constexpr Action heldIntoHands = intoHands<P, drawHeld>;
template <Prop P>
void heldThenHands(World& world, SceneContext& ctx) {
    drawHeld(world, ctx, P);
    if (!turnOpen(world)) return;
    takeHands(world, ctx, P);
    showFigure(world);
}
// Upright at the scene's published position.
template <Prop P>
void atOwnPlace(World& world, SceneContext& ctx) {
    drawUpright(ctx, P, spot(world, ctx.desc.position));
}

// Carries the fruit along a walk from `start` towards `target` (or away, sense -1): each
// frame moves the left hand there and flashes the fruit; returns the frames drawn.
int replayWalk(World& world, SceneContext& ctx, ScreenPoint start, ScreenPoint target, Prop fruit, int sense,
               bool countsFrames);

// The hands of a figure walking right from `hip`, 2 * stride per frame, its left arm
// swinging 0.1 i for i from `first` up to `last` - 1 and back down to `first`: each frame
// publishes both hands and calls `frame`. Returns the frames drawn.
int swingHands(World& world, SceneContext& ctx, int first, int last, ScreenPoint hip, int stride,
               void (*frame)(World&, SceneContext&));

}  // namespace quor::scenes
