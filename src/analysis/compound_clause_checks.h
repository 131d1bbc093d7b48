// The checks of a compound sentence whose clauses hold no sub-clause: clause 1 always,
// clauses 2 to 6 when they have words, each with its six checks on its own slots.
#pragma once
#include "analysis/compound_split.h"

namespace quor {
struct World;
}

namespace quor::analysis {

void checkCompoundClauses(World& world, const CompoundSplit& split);

}  // namespace quor::analysis
