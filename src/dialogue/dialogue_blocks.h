// The two dialogue blocks of virtual-dialogue statements: 把/被 sentences restated in the
// roles of the plain sentence, and sentences without a subject completed by the actor
// 精灵. Each acts its sentence, stores it in its library and returns true when its gate
// holds (the sentence then ends); false leaves the sentence to the next block.
#pragma once
#include "dialogue/sentence_wrap_up.h"

namespace quor {
struct World;
}

namespace quor::dialogue {

bool runBaBeiDialogue(World& world, const SentenceWrapUp& wrapUp);
bool runSubjectlessDialogue(World& world, const SentenceWrapUp& wrapUp);

}  // namespace quor::dialogue
