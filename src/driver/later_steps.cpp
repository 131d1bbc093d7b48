#include "driver/later_steps.h"

#include "world/world.h"

namespace quor {

// Word classification and word actions are not built yet: tokens are cut and positioned only.
void classifyWord(World&) {}
void runWordAction(World&) {}

// Checks, speech, acting, completion and dialogue are not built yet.
void runCollocationChecks(World&) {}
void summariseSpeakAndAct(World&) {}
void completeFragment(World&) {}
void runDialogueOrVerdict(World&) {}

}  // namespace quor
