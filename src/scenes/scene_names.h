// The names of the scenes that the sense tables reach, grouped by the scene family that
// plays them. A scene's id is its place in this list; the registry (registry/) joins each
// name to the routine that plays it.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "world/scene_calls.h"

namespace quor::scenes {

// The order carries meaning, because a scene's id is its index: sceneHeActor1 is 0, and
// sceneYouSubject04, after the nine actor scenes, is 9. The entries stand in the same order as
// those of sceneRegistry, so an id means the same scene in both. A name inserted in the middle
// shifts the id of each later one, and must go to the same place in the registry.
inline constexpr std::string_view sceneNames[] = {
    // Scene step and actor scenes
    "sceneHeActor1",
    "sceneHeActor2",
    "sceneHeActor3",
    "sceneIActor1",
    "sceneIActor2",
    "sceneIActor3",
    "sceneSheActor1",
    "scenePersonAActor2",
    "scenePersonBActor2",
    // Subject scenes
    "sceneYouSubject04",
    "sceneItDrink",
    "sceneSheSubject05",
    "sceneHeSubject05",
    "sceneHeSubject07",
    "sceneYouSubject06",
    "sceneISubject04",
    "sceneISubject06",
    "sceneHeSubject04",
    "sceneISubject07",
    "sceneGrandpaSubject05",
    "sceneFatherSubject05",
    "sceneWho",
    "scenePersonASubject",
    "sceneSeenSubject",
    // Object scenes
    "sceneSheGiveObject0401",
    "sceneIVerbObject04",
    "sceneSheGiveObject05",
    "sceneSheVerbObject04",
    "sceneSheVerbObject0401",
    "sceneSheVerbObject05",
    "sceneSheVerbObject06",
    "sceneHeVerbObject07",
    "sceneHeVerbObject04",
    "sceneWhatObject",
    "sceneWhatColloquialObject",
    "sceneAppleFruitObject0402",
    "sceneOrangeFruitObject0401",
    "sceneOrangeFruitObject0402",
    "scenePearFruitObject",
    "scenePearObject",
    "sceneOrangeObject",
    "sceneOrangeObject0402",
    "sceneTreeObject",
    "sceneElephantSubject04",
    "sceneAntNestObject04",
    "sceneAppleOfActor3",
    "sceneAppleOfActor2",
    "sceneAppleOfActor1",
    "sceneTestApple",
    // Character scenes
    "sceneCharacterSubject04",
    "sceneSpriteZeroSubject04",
    "sceneSpriteZeroSubject05",
    "sceneSpriteZeroSubject06",
    "sceneSpriteZeroSubject07",
    "scenePersonAActor1",
    "sceneCharacterSubject05",
    "sceneSpriteSubject07",
    "sceneSpriteObject07",
    "sceneSpriteSubject04",
    "sceneSpriteSubject05",
    "sceneSpriteSubject06",
    // Nature, answer and body-part scenes
    "sceneLeftHandObject04",
    "sceneRightHandObject04",
    "sceneBothHandsObject04",
    "sceneLeftLegObject04",
    "sceneRightLegObject04",
    "sceneWaistObject04",
    "sceneSomersaultObject04",
    "sceneDanceObject04",
    "sceneBothArmsObject",
    "sceneMouthObject",
    "sceneReasonObject",
    "sceneAutumnAdverbial",
    "sceneTreeSubject",
    "sceneElephantSubject05",
    "sceneAntNestObject05",
    "sceneStoneObject",
    "sceneAppleSubject04",
    "sceneAppleSubject05",
    "sceneAppleSubject105",
    "sceneApple901",
    "scenePearSubject",
    "sceneMoneyActor2Question",
    "sceneMoneyOfActor1",
    "sceneAppleOfActor2Question",
    "sceneAppleActor1",
    "scenePearActor1",
    "scenePearOfActor2Question",
    "scenePersonAOfActor2Question",
    "sceneMouthOfActor2Question",
    "scenePersonCActor2Question",
    "scenePersonCOfActor1",
    "sceneAppleFruitObject07",
    "sceneOrangeFruitObject05",
    "sceneAppleObject05",
    "sceneAppleObject06",
    "sceneAppleObject07",
    "sceneAppleObject04",
    "sceneAppleObject0402",
    "sceneElderObject",
    "sceneLeftHandObject00",
    "sceneRightHandObject00",
    "sceneBothHandsObject00",
    "sceneLeftLegObject00",
    "sceneRightLegObject00",
    "sceneWaistObject00",
    "sceneSomersaultObject00",
    "sceneDanceObject00",
    // OpenGL scenes and helpers
    "sceneIntroduction",
    "sceneMusic",
    "sceneTubeManSubject",
    "sceneMusicMenu",
    "sceneGamesMenu",
    "sceneVideoMenu",
    "sceneFilesMenu",
    "scenePicturesMenu",
    "sceneBallObject",
    "sceneDuckSongObject",
    "sceneMountainSongObject",
    "sceneVideoFileObject",
    "sceneDiscComplement",
    "sceneDiscObject",
    "sceneMuralObject",
    "sceneStickObject",
    "sceneWallAdverbial",
    "sceneSphereSubject",
    "sceneRectangleSubject",
    "sceneMorphBodySubject",
    "sceneTenMinutesAdverbial",
};

// Taken from the array itself, so adding a name needs no second edit.
inline constexpr std::size_t sceneCount = std::size(sceneNames);
// Stops the build when the list outgrows the id type. Without it the cast in findScene could wrap,
// and two scenes would share one id.
static_assert(sceneCount <= sceneIdCapacity, "a scene id fits its byte");

// Scans from the front and compares whole names, case included, so "sceneItDrink" gives id 10
// while a prefix such as "sceneIt" gives no id. Were a name listed twice, the first place would
// win and the second could not be reached by name.
constexpr std::optional<SceneId> findScene(std::string_view name) {
    for (std::size_t i = 0; i < sceneCount; ++i)
        if (sceneNames[i] == name) return static_cast<SceneId>(i);
    return std::nullopt;
}

// A scene by its name, checked while compiling.
consteval SceneId sceneNamed(std::string_view name) {
    const auto id = findScene(name);
    // A throw cannot be part of a constant expression, so reaching it in a consteval function
    // turns a misspelled name into a compile error. Nothing is thrown at run time.
    if (!id) throw "no scene of that name";
    return *id;
}

// The reverse of findScene: id 9 gives "sceneYouSubject04". The id is used as an index without a
// check, so it must be below sceneCount.
constexpr std::string_view sceneName(SceneId id) { return sceneNames[static_cast<std::size_t>(id)]; }

}  // namespace quor::scenes
