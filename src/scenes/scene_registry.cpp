/*
 * Uses a scene id to index both its call counter and its registered body.
 */
#include "scenes/scene_registry.h"

#include "world/world.h"

namespace quor::scenes {

void playScene(World& world, SceneId id) {
    const auto index = static_cast<std::size_t>(id);
    ++world.sceneCalls.counts[index];
    sceneRegistry[index].body(world);
}

}  // namespace quor::scenes
