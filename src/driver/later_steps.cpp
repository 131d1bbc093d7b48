#include "driver/later_steps.h"

#include <algorithm>
#include <string_view>

#include "analysis/embedded_clause_gate.h"
#include "analysis/simple_sentence_checks.h"
#include "analysis/word_actions.h"
#include "analysis/word_classification.h"
#include "dialogue/dialogue_step.h"
#include "world/world.h"

namespace quor {

void classifyWord(World& world) { analysis::classifyWord(world); }
void runWordAction(World& world) { analysis::runWordAction(world); }

// Compound sentences are not checked yet.
void runCollocationChecks(World& world) {
    analysis::checkSimpleSentence(world);
    analysis::analyseEmbeddedClauses(world);
}

// Speech, acting and completion are not built yet.
void summariseSpeakAndAct(World&) {}
void completeFragment(World&) {}

// Until the acting and the completion exist, nothing is acted (plus0 stays 0) and the
// sentence text is the text up to this sentence's last "$", where the sentence loop has
// just put textIndex.
void runDialogueOrVerdict(World& world) {
    const auto& in = world.intake;
    const std::string_view text(in.text.workText);
    const auto end = static_cast<std::size_t>(std::max(0, in.book.textIndex));
    dialogue::runDialogueOrVerdict(world, {0, text.substr(0, std::min(end, text.size()))});
}

}  // namespace quor
