// The steps of a sentence's analysis that follow the token cutting, in the order the
// sentence loop runs them. Each forwards to the subsystem that owns it.
#pragma once

namespace quor {
struct World;

// For every token, after it has been cut.
void classifyWord(World& world);
void runWordAction(World& world);

// For every sentence, after its token loop.
void runCollocationChecks(World& world);
void summariseSpeakAndAct(World& world);
// True when the sentence has ended there.
bool completeFragment(World& world);
void runDialogueOrVerdict(World& world);

}  // namespace quor
