// The report on a compound sentence whose clauses hold sub-clauses: which of clauses 1 to 4
// hold one, the sub-clause codes of the clauses, and the roles of the sub-clause groups.
// Such clauses are not checked; the report changes no counter and no slot.
#pragma once
#include <string>

#include "world/word_slots.h"
#include "world/intake_state.h"

namespace quor {
struct World;
}

namespace quor::analysis {

// The report's gate: a sentence of compound clauses some of whose words are sub-clause words.
bool hasSubClauseGroups(const intake::ComponentPositions& components);

// The report's text for the current sentence (first: the input's first sentence).
std::string subClauseReport(const intake::ComponentPositions& components, const WordSlots& slots, bool first);

// Prints the report when the gate holds.
void reportSubClauseGroups(World& world);

}  // namespace quor::analysis
