/*
 * Checks that the scene table holds distinct names with non-null bodies, that a name survives the
 * trip to a SceneId and back, and that playing a scene raises its own call count and not a
 * neighbour's.
 */
#include "registry/scene_registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/test_world.h"

namespace quor::scenes {
namespace {

TEST(SceneRegistry, HoldsEveryNamedSceneOnce) {
    std::set<std::string_view> names;
    for (const SceneEntry& entry : sceneRegistry) {
        // insert yields false in second for a name already present, so a duplicate fails here.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_NE(entry.body, nullptr) << entry.name;
    }
    EXPECT_EQ(sceneCount, 129u);
    EXPECT_EQ(sceneName(sceneNamed("sceneWho")), "sceneWho");
    EXPECT_FALSE(findScene("sceneNobody").has_value());
}

TEST(SceneRegistry, PlayingASceneCountsThatSceneOnly) {
    quor::testing::TestWorld t;
    const SceneId apple = sceneNamed("sceneTestApple");
    playScene(t.world, apple);
    playScene(t.world, apple);
    playScene(t.world, sceneNamed("sceneHeActor1"));
    EXPECT_EQ(t.world.sceneCalls.of(apple), 2);
    EXPECT_EQ(t.world.sceneCalls.of(sceneNamed("sceneHeActor1")), 1);
    EXPECT_EQ(t.world.sceneCalls.of(sceneNamed("sceneHeActor2")), 0);
}

}  // namespace
}  // namespace quor::scenes
