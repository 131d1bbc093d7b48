// The frame that the menu, media, song, ball, disc, stick, mural, shape and ten-minute
// scenes wrap their codes in: an opening banner (with a line end) before the window
// opens, the scene step with its files, a new OpenGL context and the pick of the
// object's point with its labels, the code, and a closing banner (no line end) after
// it, handled or not. Also the small actions these scenes share.
#pragma once
#include <string_view>

#include "gl/gl_pick.h"
#include "scenes/scene_spec.h"

namespace quor::gl {

struct GlScene {
    scenes::SceneSpec step;
    std::string_view openingBanner;  // empty: none
    std::string_view closingBanner;  // empty: none
};

void runGlScene(World& world, const GlScene& scene);

// Openings (the step's hook after its files): a context and a pick of objectTarget with
// the given labels; a context alone (the shape scenes pick nothing).
template <const PickLabels& labels>
void openAndPickObject(World& world) {
    openGlContext(world);
    pickObject(world, labels);
}
void openContextOnly(World& world);

// Shared actions.
void showFigure(World& world, scenes::SceneContext& ctx);    // figureShown := 1
void hideFigure(World& world, scenes::SceneContext& ctx);    // figureShown := 0
void viewAndShow(World& world, scenes::SceneContext& ctx);   // the 1200 x 700 view, figureShown := 1
// figureShown := 1, then the whole-body pose flags that the character scene dances by.
void wholeBodyPose(World& world, scenes::SceneContext& ctx);

// The wall's and the ten minutes' mark: it and figureShown become 1 when both are 0.
void markPostureShown(World& world);

// The scenes' counted busy wait: it shows the frame and waits where someone can see it.
void busyWait(World& world, long long passes);

}  // namespace quor::gl
