// The last step of a sentence's analysis: the first dialogue block whose gate holds, or
// else the verdict banner.
#pragma once
#include "dialogue/sentence_wrap_up.h"

namespace quor {
struct World;
}

namespace quor::dialogue {

void runDialogueOrVerdict(World& world, const SentenceWrapUp& wrapUp);

}  // namespace quor::dialogue
