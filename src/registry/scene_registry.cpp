/*
 * Ties a scene's number to its name and to the function that plays it, and plays scenes by number.
 * The table is laid out by position: a SceneId, turned into an index, picks the row, and the same
 * index picks the scene's call counter in the world. Because nothing is searched at run time, the
 * order of the rows is what makes the right scene play, so it is checked against sceneNames while
 * the program is compiled. playScene then needs no lookup by name and simply counts the call and
 * runs the body on the world it was given.
 */
#include "registry/scene_registry.h"

#include <cstddef>

#include "gl_scenes/media_scenes.h"
#include "gl_scenes/tube_man_scene.h"
#include "scenes/actor_scenes.h"
#include "scenes/character_scenes.h"
#include "scenes/nature_answer_scenes.h"
#include "scenes/object_scenes.h"
#include "world/world.h"

namespace quor::scenes {
namespace {

// A row's place is its scene's index: sceneHeActor1 is 0 and sceneIActor1, the fourth row, is 3. A
// new scene therefore goes in at the same place here and in sceneNames, with sceneCount raised to
// match. The headings between the rows have no effect, and a row cannot be moved under a better
// fitting one by itself: sceneElephantSubject04 stands among the object scenes because the names'
// order puts it there. The table is constexpr so that the check below can read it during
// compilation.
constexpr std::array<SceneEntry, sceneCount> entries{{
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
    {"sceneLeftHandObject04", sceneLeftHandObject04},
    {"sceneRightHandObject04", sceneRightHandObject04},
    {"sceneBothHandsObject04", sceneBothHandsObject04},
    {"sceneLeftLegObject04", sceneLeftLegObject04},
    {"sceneRightLegObject04", sceneRightLegObject04},
    {"sceneWaistObject04", sceneWaistObject04},
    {"sceneSomersaultObject04", sceneSomersaultObject04},
    {"sceneDanceObject04", sceneDanceObject04},
    {"sceneBothArmsObject", sceneBothArmsObject},
    {"sceneMouthObject", sceneMouthObject},
    {"sceneReasonObject", sceneReasonObject},
    {"sceneAutumnAdverbial", sceneAutumnAdverbial},
    {"sceneTreeSubject", sceneTreeSubject},
    {"sceneElephantSubject05", sceneElephantSubject05},
    {"sceneAntNestObject05", sceneAntNestObject05},
    {"sceneStoneObject", sceneStoneObject},
    {"sceneAppleSubject04", sceneAppleSubject04},
    {"sceneAppleSubject05", sceneAppleSubject05},
    {"sceneAppleSubject105", sceneAppleSubject105},
    {"sceneApple901", sceneApple901},
    {"scenePearSubject", scenePearSubject},
    {"sceneMoneyActor2Question", sceneMoneyActor2Question},
    {"sceneMoneyOfActor1", sceneMoneyOfActor1},
    {"sceneAppleOfActor2Question", sceneAppleOfActor2Question},
    {"sceneAppleActor1", sceneAppleActor1},
    {"scenePearActor1", scenePearActor1},
    {"scenePearOfActor2Question", scenePearOfActor2Question},
    {"scenePersonAOfActor2Question", scenePersonAOfActor2Question},
    {"sceneMouthOfActor2Question", sceneMouthOfActor2Question},
    {"scenePersonCActor2Question", scenePersonCActor2Question},
    {"scenePersonCOfActor1", scenePersonCOfActor1},
    {"sceneAppleFruitObject07", sceneAppleFruitObject07},
    {"sceneOrangeFruitObject05", sceneOrangeFruitObject05},
    {"sceneAppleObject05", sceneAppleObject05},
    {"sceneAppleObject06", sceneAppleObject06},
    {"sceneAppleObject07", sceneAppleObject07},
    {"sceneAppleObject04", sceneAppleObject04},
    {"sceneAppleObject0402", sceneAppleObject0402},
    {"sceneElderObject", sceneElderObject},
    {"sceneLeftHandObject00", sceneLeftHandObject00},
    {"sceneRightHandObject00", sceneRightHandObject00},
    {"sceneBothHandsObject00", sceneBothHandsObject00},
    {"sceneLeftLegObject00", sceneLeftLegObject00},
    {"sceneRightLegObject00", sceneRightLegObject00},
    {"sceneWaistObject00", sceneWaistObject00},
    {"sceneSomersaultObject00", sceneSomersaultObject00},
    {"sceneDanceObject00", sceneDanceObject00},
    // OpenGL scenes and helpers
    {"sceneIntroduction", gl::sceneIntroduction},
    {"sceneMusic", gl::sceneMusic},
    {"sceneTubeManSubject", gl::sceneTubeManSubject},
    {"sceneMusicMenu", gl::sceneMusicMenu},
    {"sceneGamesMenu", gl::sceneGamesMenu},
    {"sceneVideoMenu", gl::sceneVideoMenu},
    {"sceneFilesMenu", gl::sceneFilesMenu},
    {"scenePicturesMenu", gl::scenePicturesMenu},
    {"sceneBallObject", gl::sceneBallObject},
    {"sceneDuckSongObject", gl::sceneDuckSongObject},
    {"sceneMountainSongObject", gl::sceneMountainSongObject},
    {"sceneVideoFileObject", gl::sceneVideoFileObject},
    {"sceneDiscComplement", gl::sceneDiscComplement},
    {"sceneDiscObject", gl::sceneDiscObject},
    {"sceneMuralObject", gl::sceneMuralObject},
    {"sceneStickObject", gl::sceneStickObject},
    {"sceneWallAdverbial", gl::sceneWallAdverbial},
    {"sceneSphereSubject", gl::sceneSphereSubject},
    {"sceneRectangleSubject", gl::sceneRectangleSubject},
    {"sceneMorphBodySubject", gl::sceneMorphBodySubject},
    {"sceneTenMinutesAdverbial", gl::sceneTenMinutesAdverbial},
}};

// Walks the table and sceneNames side by side and stops at the first place where they differ;
// swapping the first two rows, for example, already fails at index 0. Being consteval it runs
// during compilation and costs the running program nothing. It compares the names alone, so
// whoever edits a row must see to it that the function beside the name is the one meant.
consteval bool followsTheNames() {
    for (std::size_t i = 0; i < sceneCount; ++i)
        if (entries[i].name != sceneNames[i]) return false;
    return true;
}
// A row out of place stops the build here. Without this the program would still compile, and
// playScene would run another scene than the one its caller asked for.
static_assert(followsTheNames(), "one entry for every scene name, in the names' order");

}  // namespace

// Copied from the table just checked, so the order proved above holds for this array too, and
// being const it keeps that order for the whole run.
const std::array<SceneEntry, sceneCount> sceneRegistry = entries;

// Plays one scene to its end before returning. The id must be one of the sceneCount scene numbers,
// as it is used as an index into the counters and the registry without a range test. An id of
// value 3 raises counts[3] and runs sceneIActor1.
void playScene(World& world, SceneId id) {
    const auto index = static_cast<std::size_t>(id);
    // Counted before the body runs, so a scene that looks at the counters finds its own call
    // included, and one left by an exception has still been counted.
    ++world.sceneCalls.counts[index];
    sceneRegistry[index].body(world);
}

}  // namespace quor::scenes
