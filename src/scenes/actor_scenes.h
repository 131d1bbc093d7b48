// The scene handlers built so far, as the scene registry lists them: the actor scenes of
// 他, 我, 她 and the two person names, and the subject scenes of 你, 它 (drinking) and
// 所见, and the subject scenes of the pronouns, kinship nouns, 谁 and noun A. Each call
// is one scene step.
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
// The subject scenes of 他, 你, 我, 她, the kinship nouns, 谁 and person-name noun A.
void sceneHeSubject04(World& world);
void sceneHeSubject05(World& world);
void sceneHeSubject07(World& world);
void sceneYouSubject06(World& world);
void sceneISubject04(World& world);
void scenePersonASubject(World& world);
void sceneISubject06(World& world);
void sceneGrandpaSubject05(World& world);
void sceneFatherSubject05(World& world);
void sceneWho(World& world);
void sceneSheSubject05(World& world);
void sceneISubject07(World& world);

}  // namespace quor::scenes
