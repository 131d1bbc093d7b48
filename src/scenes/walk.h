// The walk: a figure (or a mark) moves from its start towards a target or away from it
// as a run of frames, each drawn under XOR and at once drawn again, so that nothing of it
// stays but an optional rest pose. It leaves the shared walk state, from which a later
// step finds where the figure stands (the walk end).
#pragma once
#include <optional>

#include "scenes/scene_spec.h"

namespace quor::scenes {

inline constexpr ScreenPoint walkFallbackPoint{600, 700};
// A span of this size gives 999 frames; longer walks are cut to it.
inline constexpr int maxWalkSpan = 1997;

struct WalkPlan {
    ScreenPoint start;
    ScreenPoint reference;  // the directions are those of this point from the start
    int dx = 0, dy = 0;     // set the span and the slope
    int sense = 1;          // +1 towards the reference, -1 away
    int stride = 20;
    Mover mover = Mover::figure;
    bool rest = false;
    bool unslopedOneFrame = false;
};

// Draws the frames and sets walkSlope, walkSpan, walkDirX, walkDirY and walkFrames. A
// walk with dx = 0 (no finite slope) draws nothing and changes nothing; where the walk
// use says so, it counts instead the one frame of span 0, which has no finite height.
void walkFigure(World& world, SceneContext& ctx, const WalkPlan& plan);

// One walk of a scene's table of uses, with the actor's stride.
void walkAsUsed(World& world, SceneContext& ctx, const WalkUse& use, int stride);

// Where the last walk of any scene leaves a figure that started at `start`: x from its
// frames, y the target's.
ScreenPoint walkEnd(const WalkState& walk, ScreenPoint start, ScreenPoint target, int stride);

// Where the frame the last walk ended with stood, for a walk towards its target from
// `start`; nullopt when its height is not finite.
std::optional<ScreenPoint> lastWalkFrame(const WalkState& walk, ScreenPoint start, int stride);

// The walk of a fixed course: 37 frames 20 units apart to the left; no walk state.
void fixedWalk(World& world, SceneContext& ctx, ScreenPoint start, Mover mover = Mover::figure);

}  // namespace quor::scenes
