// The walk-by: a glyph passes along a row of frames without leaving anything. Frame k is
// drawn at (x + dx * k, y) and at once drawn again, which erases it. The frames run for i
// from 8 while i < n (k counting up), then for j from n down to 8 (k moving by backStep,
// and walkFrames := k after each). With n below 8 nothing is drawn.
#pragma once
#include <algorithm>

#include "scenes/scene_glyphs.h"

namespace quor::scenes {

// An n from the position files is cut here, so that a walk-by draws at most 999 frames.
inline constexpr int maxWalkByReach = 507;

template <class Glyph>
void walkBy(World& world, int n, ScreenPoint from, int dx, int backStep, long long framePause, Glyph glyph) {
    n = std::min(n, maxWalkByReach);
    int k = 0;
    const auto frame = [&] {
        const ScreenPoint at{from.x + dx * k, from.y};
        glyph(at);
        busyWait(world, framePause);
        glyph(at);
    };
    for (int i = 8; i < n; ++i) {
        ++k;
        frame();
    }
    for (int j = n; j >= 8; --j) {
        k += backStep;
        frame();
        world.scene.walk.walkFrames = k;
    }
}

// ((from - to) / step) / 2, truncating; 0 when the step is 0.
inline int walkByReach(int from, int to, int step) { return step == 0 ? 0 : (from - to) / step / 2; }

}  // namespace quor::scenes
