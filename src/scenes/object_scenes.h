// The object scene handlers, as the scene registry lists them: the give-object and
// verb-object figures of 她, 我 and 他, the question-word objects, the fruit, pear and
// orange objects, the tree, elephant and ant nest of the size test, the actors' apples
// and the single apple of a how-many answer. Each call is one scene step.
#pragma once

namespace quor {
struct World;
}

namespace quor::scenes {

void sceneSheGiveObject0401(World& world);
void sceneSheGiveObject05(World& world);
void sceneIVerbObject04(World& world);
void sceneSheVerbObject04(World& world);
void sceneSheVerbObject0401(World& world);
void sceneSheVerbObject05(World& world);
void sceneSheVerbObject06(World& world);
void sceneHeVerbObject07(World& world);
void sceneHeVerbObject04(World& world);
void sceneWhatObject(World& world);
void sceneWhatColloquialObject(World& world);
void sceneAppleFruitObject0402(World& world);
void sceneOrangeFruitObject0401(World& world);
void sceneOrangeFruitObject0402(World& world);
void scenePearFruitObject(World& world);
void scenePearObject(World& world);
void sceneOrangeObject(World& world);
void sceneOrangeObject0402(World& world);
void sceneTreeObject(World& world);
void sceneElephantSubject04(World& world);
void sceneAntNestObject04(World& world);
void sceneAppleOfActor3(World& world);
void sceneAppleOfActor2(World& world);
void sceneAppleOfActor1(World& world);
// Not a scripted scene: prints its line, opens a window and draws one apple.
void sceneTestApple(World& world);

}  // namespace quor::scenes
