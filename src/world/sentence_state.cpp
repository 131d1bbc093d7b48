/*
 * Empties the sentence through each part's own reset, which can spare kept texts; the embedded
 * clauses are simply replaced.
 */
#include "world/sentence_state.h"

namespace quor {

void SentenceState::reset() {
    values.reset();
    components.reset();
    slots.reset();
    counters.reset();
    embedded = {};
}

}  // namespace quor
