// The frame every OpenGL scene wraps its codes in: an opening banner, the scene step
// with, after its files, a new OpenGL context and the pick of the object's screen
// position (printed by the scene's labels), and a closing banner. `glSceneFrames` holds
// the frame of each OpenGL scene by name, for the scenes to run with their codes.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "scenes/scene_description.h"

namespace quor::gl {

// What the step does after its files: the context, and the pick with its labels.
enum class GlOpening : std::uint8_t { pickStandard, pickSpaced, pickWall, pickSilent, contextOnly };

struct GlSceneFrame {
    scenes::SceneDescription desc;  // files, position, pen, hold, script; its codes are the scene's own
    GlOpening opening = GlOpening::pickStandard;
    std::string_view openingBanner;  // printed with a line end before the window opens
    std::string_view closingBanner;  // printed without one after the code step
};

// The opening step a frame's desc runs.
void (*openingStep(GlOpening opening))(World&);

// One call of an OpenGL scene with the codes in `codes`.
void runGlSceneStep(World& world, const GlSceneFrame& frame, scenes::CodeTable codes);

// The frames of the OpenGL scenes that share this form, in their listed order.
std::span<const GlSceneFrame> glSceneFrames();

}  // namespace quor::gl
