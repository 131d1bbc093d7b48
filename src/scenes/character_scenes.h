// The character scenes: the named character (a detailed jointed figure in its statement,
// a stick figure in its question), the sprite 精灵 and the placeholder subject 精灵0 (the
// sprite figure, and a stick figure in the sprite's command), the sprite as an object,
// and person-name noun A as actor 1. Each call is one scene step.
#pragma once

namespace quor {
struct World;
}

namespace quor::scenes {

void sceneCharacterSubject04(World& world);
void sceneCharacterSubject05(World& world);
void sceneSpriteZeroSubject04(World& world);
void sceneSpriteZeroSubject05(World& world);
void sceneSpriteZeroSubject06(World& world);
void sceneSpriteZeroSubject07(World& world);
void sceneSpriteSubject07(World& world);
void sceneSpriteSubject04(World& world);
void sceneSpriteSubject05(World& world);
void sceneSpriteSubject06(World& world);
void sceneSpriteObject07(World& world);
void scenePersonAActor1(World& world);

}  // namespace quor::scenes
