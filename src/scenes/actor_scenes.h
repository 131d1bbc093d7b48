// The scene handlers built so far, as the scene registry lists them: the actor scenes of
// 他, 我, 她 and the two person names, and the subject scenes of 你, 它 (drinking) and
// 所见. Each call is one scene step.
#pragma once

namespace quor {
struct World;
}

namespace quor::scenes {

void sceneHeActor1(World& world);
void sceneHeActor2(World& world);
void sceneHeActor3(World& world);
void sceneIActor1(World& world);
void sceneIActor2(World& world);
void sceneIActor3(World& world);
void sceneSheActor1(World& world);
void scenePersonAActor2(World& world);
void scenePersonBActor2(World& world);
void sceneYouSubject04(World& world);
void sceneItDrink(World& world);
void sceneSeenSubject(World& world);

}  // namespace quor::scenes
