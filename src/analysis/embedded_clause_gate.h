// The embedded-clause gate: counts the groups of words inside embedded clauses among the
// first 20 positions and selects the one-, two- or three-group analysis.
#pragma once
#include "world/check_state.h"

namespace quor {
struct World;
}

namespace quor::analysis {

void analyseEmbeddedClauses(World& world);

}  // namespace quor::analysis
