// Cutting one token of the indexed text into its parts, and the component positions
// each token records in its sentence.
#pragma once
#include "world/intake_state.h"

namespace quor::intake {

// Cuts token `book.tokenIndex` into `current`, carries the per-sentence values, and
// marks the previous token's end as finished.
void cutToken(IntakeState& state, SentenceValues& values);

// Gives the current token its word position and records the components it fills there.
void recordComponents(const CurrentToken& current, ComponentPositions& positions);

}  // namespace quor::intake
