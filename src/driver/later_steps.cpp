#include "driver/later_steps.h"

#include "analysis/word_classification.h"
#include "world/world.h"

namespace quor {

void classifyWord(World& world) { analysis::classifyWord(world); }

// Word actions are not built yet.
void runWordAction(World&) {}

// Checks, speech, acting, completion and dialogue are not built yet.
void runCollocationChecks(World&) {}
void summariseSpeakAndAct(World&) {}
void completeFragment(World&) {}
void runDialogueOrVerdict(World&) {}

}  // namespace quor
