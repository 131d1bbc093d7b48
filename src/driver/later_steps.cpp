/*
 * Gives the sentence loop one narrow set of calls that need only World, and fixes the order of the
 * checks inside each step.
 */
#include "driver/later_steps.h"

#include "analysis/compound_sentence_step.h"
#include "analysis/embedded_clause_gate.h"
#include "analysis/simple_sentence_checks.h"
#include "analysis/word_actions.h"
#include "analysis/word_classification.h"
#include "dialogue/acting.h"
#include "dialogue/collocation_summary.h"
#include "dialogue/dialogue_step.h"
#include "dialogue/fragment_completion.h"
#include "dialogue/sentence_speech.h"
#include "world/world.h"

namespace quor {

void classifyWord(World& world) { analysis::classifyWord(world); }
void runWordAction(World& world) { analysis::runWordAction(world); }

void runCollocationChecks(World& world) {
    analysis::checkSimpleSentence(world);
    analysis::analyseEmbeddedClauses(world);
    analysis::runCompoundSentenceStep(world);
}

void summariseSpeakAndAct(World& world) {
    dialogue::summarizeImproperCollocations(world);
    // Acting depends on the result of speaking: when speakSentence returns false, actSentence is
    // not called.
    if (dialogue::speakSentence(world)) dialogue::actSentence(world);
}

// The result goes back unchanged, and perSentenceAnalysis runs runDialogueOrVerdict only when it
// is false.
bool completeFragment(World& world) { return dialogue::reconstructFragment(world); }

void runDialogueOrVerdict(World& world) {
    dialogue::runDialogueOrVerdict(world, {world.sentence.plus0, world.speechActing.sentenceText});
}

}  // namespace quor
