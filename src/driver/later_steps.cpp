#include "driver/later_steps.h"

#include "analysis/word_actions.h"
#include "analysis/word_classification.h"
#include "world/world.h"

namespace quor {

void classifyWord(World& world) { analysis::classifyWord(world); }
void runWordAction(World& world) { analysis::runWordAction(world); }

// Checks, speech, acting, completion and dialogue are not built yet.
void runCollocationChecks(World&) {}
void summariseSpeakAndAct(World&) {}
void completeFragment(World&) {}
void runDialogueOrVerdict(World&) {}

}  // namespace quor
