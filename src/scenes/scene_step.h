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

// The figure's turn flag (figureShown), which scenes hand between them: open while 0.
bool turnOpen(const World& world);
void showFigure(World& world);  // figureShown := 1
void hideFigure(World& world);  // figureShown := 0
// True, and figureShown cleared, when it was 1.
bool takeFigureShown(World& world);
// The same as actions of a code row.
void showFigure(World& world, SceneContext& ctx);
void hideFigure(World& world, SceneContext& ctx);

// The row of objects: object i at (origin x + i * spacing, origin y).
void setRow(World& world, ScreenPoint origin, int spacing);
ScreenPoint rowPoint(const World& world, int i);

// The standard apple (scale 6, angles 0 and 1.57) under XOR at a point of the window.
void appleAt(platform::DeviceContext& dc, ScreenPoint at);
inline void appleAt(SceneContext& ctx, ScreenPoint at) { appleAt(ctx.dc, at); }
// After a how-many numeral (howManyNumeralFlag 1): an apple at (60, 520) and an empty
// query label beside it.
void drawHowManyMark(World& world, SceneContext& ctx);

// Shows a frame before it is erased, where someone can see it.
void paceFrame(World& world);
// A counted busy loop of the original, as a delay.
void busyWait(World& world, long long passes);

}  // namespace quor::scenes
