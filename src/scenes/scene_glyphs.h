// The small helpers of the glyph scenes: a glyph under XOR at a point of the step's
// window, the pear and the hooked mark.
#pragma once
#include "drawing/glyphs.h"
#include "scenes/object_actions.h"
#include "scenes/scene_description.h"
#include "world/world.h"

namespace quor::scenes {

inline drawing::Placement placed(SceneContext& ctx, float scale, ScreenPoint p) {
    return {ctx.dc, platform::RasterOp::xorPen, scale, p.x, p.y};
}

inline void pear(SceneContext& ctx, ScreenPoint p) { drawing::drawPear(placed(ctx, 6, p), 0, drawing::quarterTurn); }

// The hooked mark at scale 1.57, angles 0.8 and 1.9.
inline void hookMark(SceneContext& ctx, ScreenPoint p) { drawing::drawQuestionMark(placed(ctx, 1.57f, p), 0.8f, 1.9f); }

// The mark that several glyph scenes share.
inline void markAt270(World&, SceneContext& ctx) { hookMark(ctx, {270, 700}); }


inline ScreenPoint& objectTargetOf(World& world) { return world.senses.objectTarget; }

}  // namespace quor::scenes
