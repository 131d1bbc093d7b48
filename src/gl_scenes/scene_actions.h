// The small actions the OpenGL media scenes share, and the call of such a scene with its
// codes in the frame that `glSceneFrames` holds for it.
#pragma once
#include "gl_scenes/gl_scene_frame.h"
#include "scenes/scene_step.h"

namespace quor::gl {

// One call of the OpenGL scene `scene` (one of the frame table's) with its codes, on the
// frame's script or, for the scenes that play a posture script, on the one given.
void playGlScene(World& world, scenes::SceneId scene, scenes::CodeTable codes,
                 lexicon::ActionCodes lexicon::ActionScripts::*script = nullptr,
                 int lexicon::ScriptCursors::*cursor = nullptr);

// Shared actions; the figure's turn flag as every scene keeps it.
using scenes::hideFigure;
using scenes::showFigure;
using scenes::turnOpen;
void viewAndShow(World& world, scenes::SceneContext& ctx);   // the 1200 x 700 view, figureShown := 1
// figureShown := 1, then the whole-body pose flags that the character scene dances by.
void wholeBodyPose(World& world, scenes::SceneContext& ctx);

// The wall's and the ten minutes' mark: it and figureShown become 1 when both are 0.
void markPostureShown(World& world);

// The hand point of the tube figure on the console: "jjj...pX0..." with its x, then the
// "pY0" label with its y and once more with `third` (the ball gives z, the introduction y).
void printHandLabels(World& world, float third);
// The stick's and the mural's line: "=====pX0 xx=====" before each of x, y, z, then "=====-----=====".
void printHandLine(World& world);

// The scenes' counted busy wait: it shows the frame and waits where someone can see it.
void busyWait(World& world, long long passes);
// Code 0 of the ball and the introduction: a long wait the first time, then the figure shown.
void waitUnshown(World& world, scenes::SceneContext&);

// After a file was handed to the shell: the scene window is shown as it is and minimised.
void minimiseSceneWindow(World& world);

}  // namespace quor::gl
