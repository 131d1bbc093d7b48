// The scenes by name: one entry per scene that the sense tables reach, grouped by the
// scene family that plays it. Every dispatch of a scene's key plays its entry once (one
// scene step) and is counted; an entry whose scene is not built yet does nothing else.
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "gl/tube_man_scene.h"
#include "scenes/actor_scenes.h"
#include "scenes/object_scenes.h"
#include "scenes/character_scenes.h"
#include "world/scene_calls.h"

namespace quor {
// Declared only, since the signatures in this header take World by reference and need no
// definition of it.
struct World;
}

namespace quor::scenes {

using SceneBody = void (*)(World&);

// Pairs a name with the routine that plays it. The compiler checks the type of the routine but not
// that it belongs to the name, so the two must be kept matching by hand.
struct SceneEntry {
    // A view of a string literal, which lives as long as the program, so an entry owns nothing.
    std::string_view name;
    // A plain function pointer holds no state of its own, so a body keeps whatever must last
    // between steps in the World it is given. It must not be null, because playScene calls it
    // without a test.
    SceneBody body;
};

// The body of every scene that is not built yet: the call is only counted.
void sceneNotBuiltYet(World& world);

// An entry's index is its scene's id, and playScene uses that id directly as the index here. The
// order therefore has to stay the same as in sceneNames: the nine actor scenes hold ids 0 to 8,
// the fifteen subject scenes 9 to 23, and the object scenes start at 24. To give a scene its real
// routine, replace sceneNotBuiltYet in its own entry; the id and the scene's counter then stay as
// they are. Moving or removing an entry changes the ids of those after it.
inline constexpr SceneEntry sceneRegistry[] = {
    // Scene step and actor scenes
    {"sceneHeActor1", sceneHeActor1},
    {"sceneHeActor2", sceneHeActor2},
    {"sceneHeActor3", sceneHeActor3},
    {"sceneIActor1", sceneIActor1},
    {"sceneIActor2", sceneIActor2},
    {"sceneIActor3", sceneIActor3},
    {"sceneSheActor1", sceneSheActor1},
    {"scenePersonAActor2", scenePersonAActor2},
    {"scenePersonBActor2", scenePersonBActor2},
    // Subject scenes
    {"sceneYouSubject04", sceneYouSubject04},
    {"sceneItDrink", sceneItDrink},
    {"sceneSheSubject05", sceneSheSubject05},
    {"sceneHeSubject05", sceneHeSubject05},
    {"sceneHeSubject07", sceneHeSubject07},
    {"sceneYouSubject06", sceneYouSubject06},
    {"sceneISubject04", sceneISubject04},
    {"sceneISubject06", sceneISubject06},
    {"sceneHeSubject04", sceneHeSubject04},
    {"sceneISubject07", sceneISubject07},
    {"sceneGrandpaSubject05", sceneGrandpaSubject05},
    {"sceneFatherSubject05", sceneFatherSubject05},
    {"sceneWho", sceneWho},
    {"scenePersonASubject", scenePersonASubject},
    {"sceneSeenSubject", sceneSeenSubject},
    // Object scenes
    {"sceneSheGiveObject0401", sceneSheGiveObject0401},
    {"sceneIVerbObject04", sceneIVerbObject04},
    {"sceneSheGiveObject05", sceneSheGiveObject05},
    {"sceneSheVerbObject04", sceneSheVerbObject04},
    {"sceneSheVerbObject0401", sceneSheVerbObject0401},
    {"sceneSheVerbObject05", sceneSheVerbObject05},
    {"sceneSheVerbObject06", sceneSheVerbObject06},
    {"sceneHeVerbObject07", sceneHeVerbObject07},
    {"sceneHeVerbObject04", sceneHeVerbObject04},
    {"sceneWhatObject", sceneWhatObject},
    {"sceneWhatColloquialObject", sceneWhatColloquialObject},
    {"sceneAppleFruitObject0402", sceneAppleFruitObject0402},
    {"sceneOrangeFruitObject0401", sceneOrangeFruitObject0401},
    {"sceneOrangeFruitObject0402", sceneOrangeFruitObject0402},
    {"scenePearFruitObject", scenePearFruitObject},
    {"scenePearObject", scenePearObject},
    {"sceneOrangeObject", sceneOrangeObject},
    {"sceneOrangeObject0402", sceneOrangeObject0402},
    {"sceneTreeObject", sceneTreeObject},
    {"sceneElephantSubject04", sceneElephantSubject04},
    {"sceneAntNestObject04", sceneAntNestObject04},
    {"sceneAppleOfActor3", sceneAppleOfActor3},
    {"sceneAppleOfActor2", sceneAppleOfActor2},
    {"sceneAppleOfActor1", sceneAppleOfActor1},
    {"sceneTestApple", sceneTestApple},
    // Character scenes
    {"sceneCharacterSubject04", sceneCharacterSubject04},
    {"sceneSpriteZeroSubject04", sceneSpriteZeroSubject04},
    {"sceneSpriteZeroSubject05", sceneSpriteZeroSubject05},
    {"sceneSpriteZeroSubject06", sceneSpriteZeroSubject06},
    {"sceneSpriteZeroSubject07", sceneSpriteZeroSubject07},
    {"scenePersonAActor1", scenePersonAActor1},
    {"sceneCharacterSubject05", sceneCharacterSubject05},
    {"sceneSpriteSubject07", sceneSpriteSubject07},
    {"sceneSpriteObject07", sceneSpriteObject07},
    {"sceneSpriteSubject04", sceneSpriteSubject04},
    {"sceneSpriteSubject05", sceneSpriteSubject05},
    {"sceneSpriteSubject06", sceneSpriteSubject06},
    // Nature, answer and body-part scenes
    {"sceneLeftHandObject04", sceneNotBuiltYet},
    {"sceneRightHandObject04", sceneNotBuiltYet},
    {"sceneBothHandsObject04", sceneNotBuiltYet},
    {"sceneLeftLegObject04", sceneNotBuiltYet},
    {"sceneRightLegObject04", sceneNotBuiltYet},
    {"sceneWaistObject04", sceneNotBuiltYet},
    {"sceneSomersaultObject04", sceneNotBuiltYet},
    {"sceneDanceObject04", sceneNotBuiltYet},
    {"sceneBothArmsObject", sceneNotBuiltYet},
    {"sceneMouthObject", sceneNotBuiltYet},
    {"sceneReasonObject", sceneNotBuiltYet},
    {"sceneAutumnAdverbial", sceneNotBuiltYet},
    {"sceneTreeSubject", sceneNotBuiltYet},
    {"sceneElephantSubject05", sceneNotBuiltYet},
    {"sceneAntNestObject05", sceneNotBuiltYet},
    {"sceneStoneObject", sceneNotBuiltYet},
    {"sceneAppleSubject04", sceneNotBuiltYet},
    {"sceneAppleSubject05", sceneNotBuiltYet},
    {"sceneAppleSubject105", sceneNotBuiltYet},
    {"sceneApple901", sceneNotBuiltYet},
    {"scenePearSubject", sceneNotBuiltYet},
    {"sceneMoneyActor2Question", sceneNotBuiltYet},
    {"sceneMoneyOfActor1", sceneNotBuiltYet},
    {"sceneAppleOfActor2Question", sceneNotBuiltYet},
    {"sceneAppleActor1", sceneNotBuiltYet},
    {"scenePearActor1", sceneNotBuiltYet},
    {"scenePearOfActor2Question", sceneNotBuiltYet},
    {"scenePersonAOfActor2Question", sceneNotBuiltYet},
    {"sceneMouthOfActor2Question", sceneNotBuiltYet},
    {"scenePersonCActor2Question", sceneNotBuiltYet},
    {"scenePersonCOfActor1", sceneNotBuiltYet},
    {"sceneAppleFruitObject07", sceneNotBuiltYet},
    {"sceneOrangeFruitObject05", sceneNotBuiltYet},
    {"sceneAppleObject05", sceneNotBuiltYet},
    {"sceneAppleObject06", sceneNotBuiltYet},
    {"sceneAppleObject07", sceneNotBuiltYet},
    {"sceneAppleObject04", sceneNotBuiltYet},
    {"sceneAppleObject0402", sceneNotBuiltYet},
    {"sceneElderObject", sceneNotBuiltYet},
    {"sceneLeftHandObject00", sceneNotBuiltYet},
    {"sceneRightHandObject00", sceneNotBuiltYet},
    {"sceneBothHandsObject00", sceneNotBuiltYet},
    {"sceneLeftLegObject00", sceneNotBuiltYet},
    {"sceneRightLegObject00", sceneNotBuiltYet},
    {"sceneWaistObject00", sceneNotBuiltYet},
    {"sceneSomersaultObject00", sceneNotBuiltYet},
    {"sceneDanceObject00", sceneNotBuiltYet},
    // OpenGL scenes and helpers
    {"sceneIntroduction", sceneNotBuiltYet},
    {"sceneMusic", sceneNotBuiltYet},
    {"sceneTubeManSubject", gl::sceneTubeManSubject},
    {"sceneMusicMenu", sceneNotBuiltYet},
    {"sceneGamesMenu", sceneNotBuiltYet},
    {"sceneVideoMenu", sceneNotBuiltYet},
    {"sceneFilesMenu", sceneNotBuiltYet},
    {"scenePicturesMenu", sceneNotBuiltYet},
    {"sceneBallObject", sceneNotBuiltYet},
    {"sceneDuckSongObject", sceneNotBuiltYet},
    {"sceneMountainSongObject", sceneNotBuiltYet},
    {"sceneVideoFileObject", sceneNotBuiltYet},
    {"sceneDiscComplement", sceneNotBuiltYet},
    {"sceneDiscObject", sceneNotBuiltYet},
    {"sceneMuralObject", sceneNotBuiltYet},
    {"sceneStickObject", sceneNotBuiltYet},
    {"sceneWallAdverbial", sceneNotBuiltYet},
    {"sceneSphereSubject", sceneNotBuiltYet},
    {"sceneRectangleSubject", sceneNotBuiltYet},
    {"sceneMorphBodySubject", sceneNotBuiltYet},
    {"sceneTenMinutesAdverbial", sceneNotBuiltYet},
};

// Follows the table's length, and bounds both the search below and the ids that may index the
// table.
inline constexpr std::size_t sceneCount = std::size(sceneRegistry);
// Checked while compiling, so a table with more entries than an id can number does not build. The
// cast in findScene relies on this to keep each index intact.
static_assert(sceneCount <= sceneIdCapacity, "a scene id fits its byte");

// Turns a name into the id that playScene takes. It can run while compiling, as in sceneNamed, or
// at run time for a name that is only known then; in the second case the caller has to handle the
// empty result.
constexpr std::optional<SceneId> findScene(std::string_view name) {
    // A linear search from the front, on the whole name and with case: "sceneWho" is found at
    // index 21, while "scenewho" is not found. With a repeated name the earlier entry would win.
    for (std::size_t i = 0; i < sceneCount; ++i)
        if (sceneRegistry[i].name == name) return static_cast<SceneId>(i);
    // An unknown name gives an empty result rather than some default id, since 0 is itself a valid
    // scene.
    return std::nullopt;
}

// A scene by its name, checked while compiling.
consteval SceneId sceneNamed(std::string_view name) {
    // The lookup runs in the compiler, so a use of sceneNamed costs no search at run time and
    // leaves just the id.
    const auto id = findScene(name);
    // Reaching a throw makes the constant evaluation fail, which is how a name that is not in the
    // table stops the build.
    if (!id) throw "no scene of that name";
    // The optional is known to hold a value here, because an empty one has ended the evaluation
    // above.
    return *id;
}

// Gives back the name that findScene would turn into this id, such as "sceneWho" for 21. There is
// no range check, so the id must come from findScene or sceneNamed, or otherwise be below
// sceneCount.
constexpr std::string_view sceneName(SceneId id) { return sceneRegistry[static_cast<std::size_t>(id)].name; }

// One step of a scene: counts the call, then runs the scene's body.
void playScene(World& world, SceneId id);

}  // namespace quor::scenes
