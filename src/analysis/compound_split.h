// The split of a compound sentence whose clauses hold no sub-clause: which positions each
// of clauses 1 to 6 spans, how many words of each component it has, which word slots are
// its own and where their words stand. The checks of each clause read nothing else.
#pragma once
#include <array>
#include <optional>

#include "analysis/clause_level_texts.h"
#include "analysis/compound_slot_partition.h"
#include "analysis/slot_partition.h"
#include "world/word_slots.h"
#include "world/intake_state.h"
#include "platform/console/console.h"

namespace quor::analysis {

// Positions of the sentence, ascending.
using PositionCodes = IntList<intake::maxPositions>;
// A clause's positions of one component; it has at most as many as its slot index list.
using ClausePositions = IntList<slotIndexListCapacity>;

// Positions [first, last]; empty when last < first.
struct PositionSpanBounds {
    int first = 0;
    int last = -1;
    bool empty() const { return last < first; }
};

struct CompoundClause {
    PositionSpanBounds span;           // the positions its component counts are taken from
    std::optional<int> end;            // the position of its last clause-level word
    std::array<int, componentCount + 1> counts{};  // words per component code, through its last word
    PositionRow row{};                 // its codes from its first position to its end, 0 elsewhere
    std::array<SlotIndexList, componentCount> slotIndexes{};  // per component, subject first
    ClauseLevelTexts texts;            // its own slot texts (`texts.lists` is unset: see level())
    std::array<ClausePositions, componentCount> positions{};  // per component, subject first

    // The texts with the clause's position lists; valid while the clause lives.
    ClauseLevelTexts level() const;
    int countOf(int component) const { return counts[static_cast<std::size_t>(component)]; }
};

struct CompoundSplit {
    int clauseCount = 0;               // 2 to 6 clauses with words, else 0
    PositionCodes clauseWordPositions; // positions with a clause-level code
    PositionCodes separatorPositions;  // positions without one, but for a leading position 0
    std::array<CompoundClause, compoundClauseLimit> clauses{};

    const CompoundClause& clause(int k) const { return clauses[static_cast<std::size_t>(k - 1)]; }
};

// 2 to 6 when clauses 1 to n have words and clause n + 1 has none (or n is 6), else 0.
int compoundClauseCountOf(const std::array<int, intake::compoundClauseCount>& clauseSizes);

// Splits the current sentence; the subject partition reports clauses 3 to 6 on the console.
CompoundSplit splitCompoundClauses(platform::Console& console, const intake::ComponentPositions& components,
                                   const WordSlots& slots);

}  // namespace quor::analysis
