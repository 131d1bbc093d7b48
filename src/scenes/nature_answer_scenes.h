// The scene handlers of body parts, nature words, plausibility tests, the fruit's year,
// counting answers, clause actors, fruit objects and apple rows, as the scene registry
// lists them. Each call is one scene step.
#pragma once

namespace quor {
struct World;
}

namespace quor::scenes {

// Body parts and whole-body movements: they name the poses the character scene animates.
void sceneLeftHandObject04(World& world);
void sceneRightHandObject04(World& world);
void sceneBothHandsObject04(World& world);
void sceneLeftLegObject04(World& world);
void sceneRightLegObject04(World& world);
void sceneWaistObject04(World& world);
void sceneSomersaultObject04(World& world);
void sceneDanceObject04(World& world);
void sceneBothArmsObject(World& world);
void sceneMouthObject(World& world);
void sceneLeftHandObject00(World& world);
void sceneRightHandObject00(World& world);
void sceneBothHandsObject00(World& world);
void sceneLeftLegObject00(World& world);
void sceneRightLegObject00(World& world);
void sceneWaistObject00(World& world);
void sceneSomersaultObject00(World& world);
void sceneDanceObject00(World& world);

// Nature words.
void sceneReasonObject(World& world);
void sceneAutumnAdverbial(World& world);
void sceneTreeSubject(World& world);
void sceneApple901(World& world);

// Size and density plausibility, and the fruit's year.
void sceneElephantSubject05(World& world);
void sceneAntNestObject05(World& world);
void sceneStoneObject(World& world);
void sceneAppleSubject04(World& world);
void sceneAppleSubject05(World& world);
void sceneAppleSubject105(World& world);
void scenePearSubject(World& world);

// Counting answers and clause actors.
void sceneMoneyActor2Question(World& world);
void sceneMoneyOfActor1(World& world);
void sceneAppleActor1(World& world);
void scenePearActor1(World& world);
void sceneAppleOfActor2Question(World& world);
void scenePearOfActor2Question(World& world);
void scenePersonAOfActor2Question(World& world);
void sceneMouthOfActor2Question(World& world);
void scenePersonCActor2Question(World& world);
void scenePersonCOfActor1(World& world);

// Fruit objects and apple rows.
void sceneAppleFruitObject07(World& world);
void sceneOrangeFruitObject05(World& world);
void sceneAppleObject05(World& world);
void sceneAppleObject06(World& world);
void sceneAppleObject07(World& world);
void sceneAppleObject04(World& world);
void sceneAppleObject0402(World& world);
void sceneElderObject(World& world);

}  // namespace quor::scenes
