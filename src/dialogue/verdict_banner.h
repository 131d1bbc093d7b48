// The verdict banner: the closing line of a sentence that no completion case and no
// dialogue block took, naming how the sentence was classified.
#pragma once
#include "dialogue/sentence_wrap_up.h"

namespace quor {
struct World;
}

namespace quor::dialogue {

void printVerdict(World& world, const SentenceWrapUp& wrapUp);

}  // namespace quor::dialogue
