// The scenes by name: the routine that plays each scene of scene_names.h, above both
// scene families (the 2-D scenes and the OpenGL scenes). Every dispatch of a scene's key
// plays its entry once (one scene step) and is counted; an entry whose scene is not built
// yet does nothing else.
#pragma once
#include <array>
#include <string_view>

#include "scenes/scene_names.h"

namespace quor {
struct World;
}

namespace quor::scenes {

using SceneBody = void (*)(World&);

struct SceneEntry {
    std::string_view name;
    SceneBody body;
};

// Entry i plays the scene whose id is i.
extern const std::array<SceneEntry, sceneCount> sceneRegistry;

// One step of a scene: counts the call, then runs the scene's body.
void playScene(World& world, SceneId id);

}  // namespace quor::scenes
