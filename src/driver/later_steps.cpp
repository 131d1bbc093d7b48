#include "driver/later_steps.h"

#include "analysis/compound_sentence_step.h"
#include "analysis/embedded_clause_gate.h"
#include "analysis/simple_sentence_checks.h"
#include "analysis/word_actions.h"
#include "analysis/word_classification.h"
#include "world/world.h"

namespace quor {

void classifyWord(World& world) { analysis::classifyWord(world); }
void runWordAction(World& world) { analysis::runWordAction(world); }

void runCollocationChecks(World& world) {
    analysis::checkSimpleSentence(world);
    analysis::analyseEmbeddedClauses(world);
    analysis::runCompoundSentenceStep(world);
}

// Speech, acting, completion and dialogue are not built yet.
void summariseSpeakAndAct(World&) {}
void completeFragment(World&) {}
void runDialogueOrVerdict(World&) {}

}  // namespace quor
