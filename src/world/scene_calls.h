// How often each scene was played in this run, by scene id.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace quor::scenes {

enum class SceneId : std::uint8_t {};

// One count for every id a scene can have.
inline constexpr std::size_t sceneIdCapacity = 256;

struct SceneCalls {
    std::array<int, sceneIdCapacity> counts{};
    int of(SceneId id) const { return counts[static_cast<std::size_t>(id)]; }
};

}  // namespace quor::scenes
