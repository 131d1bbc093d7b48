// The walk: a figure (or a mark) moves from its start towards a target or away from it
// as a run of frames, each drawn under XOR and at once drawn again, so that nothing of it
// stays but an optional rest pose. It leaves the shared walk state, from which a later
// step finds where the figure stands (the walk end).
#pragma once
#include <optional>

#include "drawing/glyphs.h"
#include "scenes/poses.h"
#include "scenes/scene_description.h"

namespace quor::scenes {

inline constexpr ScreenPoint walkFallbackPoint{600, 700};
// A span of this size gives 999 frames; longer walks are cut to it.
inline constexpr int maxWalkSpan = 1997;

// Where a walk keeps its slope, span and directions: a figure's walk in the walk state;
// an object's walk in the object scenes' own; an object replaying a figure's walk keeps
// its slope and directions apart but leaves its span in the walk state.
enum class WalkLog : std::uint8_t { figureWalk, objectWalk, replay };

struct WalkPlan {
    ScreenPoint start;
    ScreenPoint reference;  // the directions are those of this point from the start
    int dx = 0, dy = 0;     // set the span and the slope
    int sense = 1;          // +1 towards the reference, -1 away
    int stride = 20;
    Mover mover = Mover::figure;
    bool rest = false;
    WalkLog log = WalkLog::figureWalk;
    bool countsFrames = true;  // walkFrames := the frame count, in the return loop
    drawing::Fruit fruit = drawing::Fruit::apple;  // what Mover::heldFruit carries
};

// The plan of a walk from `start` that aims 4 walkSteps right of and one walkStep above
// `target`, in the given log and stride.
WalkPlan walkTowards(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride, Mover mover, WalkLog log);

// Draws the frames and sets the slope, span and directions where the plan's log keeps
// them, and walkFrames unless the plan says not to; returns the frame count. A frame
// without a finite position is skipped: with dx = 0 and dy not 0 the walk has one frame,
// which is not drawn; with both 0 it has none and walkFrames stays.
int walkFigure(World& world, SceneContext& ctx, const WalkPlan& plan);

// One walk of a scene's table of uses, with the actor's stride.
void walkAsUsed(World& world, SceneContext& ctx, const WalkUse& use, int stride);

// Where the last walk of any scene leaves a figure that started at `start`: x from its
// frames, y the target's.
ScreenPoint walkEnd(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride);

// Where the frame the last walk ended with stood, for a walk towards its target from
// `start`; nullopt when its height is not finite.
std::optional<ScreenPoint> lastWalkFrame(const WalkState& walk, ScreenPoint start, int stride);

// A level walk to the left: frames for n from `first` up to `last` - 1 in the outbound
// pose, then from `last` down to `first` in the return pose, frame c `step` * c left of
// the start, each drawn and at once drawn again; a companion drawing (an apple in a hand)
// follows each drawing of an outbound frame and the second drawing of a return frame. The
// frame count when the return half ran (at most maxSteppedFrames frames), else nothing.
// No walk state is written.
inline constexpr int maxSteppedFrames = 999;
using FramePose = StickFigurePose (*)(int n, bool outbound);
struct SteppedWalk {
    ScreenPoint start;
    int first, last, step;
    FramePose pose;
    FigureDrawer draw;
    Action companion = nullptr;
    // Busy waits: between the two drawings of a frame, before a return frame, and after
    // each drawing (the erasure too) of an outbound frame.
    long long framePause = 0, returnFramePause = 0, outboundPause = 0;
};
std::optional<int> steppedWalk(World& world, SceneContext& ctx, const SteppedWalk& walk);

// The stick figure and the sprite as FigureDrawers.
void drawStick(World& world, SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at);
void drawSpriteFrame(World& world, SceneContext& ctx, const StickFigurePose& pose, ScreenPoint at);

// The walk of a fixed course: 37 frames 20 units apart to the left; no walk state.
// `top` (at most 26) shortens it; the companion is drawn as in steppedWalk; `draw` draws
// the walker; the scene's frame pauses and outbound pause pace it.
void fixedWalk(World& world, SceneContext& ctx, ScreenPoint start, int top = 26, Action companion = nullptr,
               FigureDrawer draw = drawStick);

}  // namespace quor::scenes
