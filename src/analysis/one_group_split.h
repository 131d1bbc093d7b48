// The split of a sentence with one embedded clause group: each component's word slots
// divided between the main clause and the group (jjc0), each level with slot texts of its
// own, and the per-position subject, predicate and object marks its core pairing reads.
#pragma once
#include <array>

#include "analysis/clause_level_texts.h"
#include "analysis/core_pair_positions.h"
#include "analysis/slot_partition.h"

namespace quor {
struct World;
}

namespace quor::analysis {

struct OneGroupSplit {
    ClauseLevelTexts main;   // the main-clause set, over the clause-level position lists
    ClauseLevelTexts group;  // the group set, over the nested-level position lists
    // Subject, predicate and object rows: the main clause marks its words 1, 2 and 3; the
    // group marks 9 where its word has the component, 8 (subject and object) elsewhere.
    std::array<PositionRow, 3> mainMarks{};
    std::array<PositionRow, 3> groupMarks{};

    CoreMarkRows mainRows() const { return {mainMarks[0], mainMarks[1], mainMarks[2]}; }
    CoreMarkRows groupRows() const { return {groupMarks[0], groupMarks[1], groupMarks[2]}; }
};

// Reads the sentence's positions, word slots and embeddedRoleCounts; the result refers to
// the sentence's position lists and lives no longer than they stay unchanged.
OneGroupSplit splitOneGroup(const World& world);

}  // namespace quor::analysis
