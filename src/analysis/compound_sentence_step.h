// The compound-sentence step, which every sentence passes: its banners and closing lines,
// the clause checks of a compound sentence whose clauses hold no sub-clause, and the
// report on one whose clauses do.
#pragma once

namespace quor {
struct World;
}

namespace quor::analysis {

void runCompoundSentenceStep(World& world);

}  // namespace quor::analysis
