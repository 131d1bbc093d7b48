// What one sentence owns: the values carried from token to token, the component
// positions, the word slots, the improper-verdict counters and the embedded clauses.
// The advance to the next sentence resets it; everything else in World lasts the run.
#pragma once
#include "world/check_state.h"
#include "world/intake_state.h"
#include "world/word_slots.h"

namespace quor {

struct SentenceState {
    intake::SentenceValues values;
    intake::ComponentPositions components;
    analysis::WordSlots slots;
    analysis::CheckCounters counters;
    analysis::EmbeddedClauses embedded;

    // Empties all of it except what the next sentence still reads on purpose: the
    // annotations, second token copies and tag rows of the word slots, and the entries
    // of the position lists past their counts, all kept until overwritten.
    void reset();

    bool operator==(const SentenceState&) const = default;
};

}  // namespace quor
