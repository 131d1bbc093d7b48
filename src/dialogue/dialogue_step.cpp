/*
 * Relies on short-circuit order: a block that returns true keeps the later blocks and the verdict
 * from running, so reordering changes the outcome.
 */
#include "dialogue/dialogue_step.h"

#include "dialogue/dialogue_blocks.h"
#include "dialogue/verdict_banner.h"
#include "dialogue/virtual_question.h"

namespace quor::dialogue {

void runDialogueOrVerdict(World& world, const SentenceWrapUp& wrapUp) {
    if (runBaBeiDialogue(world, wrapUp) || runSubjectlessDialogue(world, wrapUp) || runVirtualQuestion(world, wrapUp))
        return;
    printVerdict(world, wrapUp);
}

}  // namespace quor::dialogue
