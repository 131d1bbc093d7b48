// The scene step: every call of a scene handler opens a scene window on the shared scene
// surface, makes the scene's pen, reads its position file into its position in use,
// writes the sync file, applies its settings, stops at a set hold flag, and performs the
// code at its script's cursor within its budget. Also the helpers every action shares.
#pragma once
#include "drawing/figures.h"
#include "scenes/scene_description.h"

namespace quor::scenes {

// With a display, the pause that makes one walk frame and one step visible.
inline constexpr long long walkFramePasses = 40'000'000;
inline constexpr long long scenePausePasses = 250'000'000;

// One step of the scene.
void runSceneStep(World& world, const SceneDescription& desc);

// The labels, step count and clock of the figure scenes.
void countStep(World& world);
void startClock(World& world);
// elapsedEnd := the clock, while elapsedTimeOn is set.
void stopClock(World& world);
// Counts and draws the count label, while the step count is on.
void drawCountStepLabel(World& world, SceneContext& ctx);
// Counts and draws the count label, then the elapsed label (each while its flag is on).
void drawStepLabels(World& world, SceneContext& ctx);

// A stick or plain figure at half scale under XOR.
void drawFigure(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at);
void drawPlain(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at);
void drawSprite(SceneContext& ctx, const drawing::StickFigurePose& pose, ScreenPoint at);
// The yellow tick a held subject scene shows at (300, 700).
void drawHoldTick(World& world, SceneContext& ctx);

// Shows a frame before it is erased, where someone can see it.
void paceFrame(World& world);
// A counted busy loop of the original, as a delay.
void busyWait(World& world, long long passes);

}  // namespace quor::scenes
