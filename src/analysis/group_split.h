// The split of a sentence with two or three embedded clause groups: where each group
// stands, each component's word slots divided among the main clause and the groups (each
// level with slot texts of its own), and the per-position subject, predicate and object
// marks that each level's core pairing reads.
#pragma once
#include <array>

#include "analysis/clause_level_texts.h"
#include "analysis/core_pair_positions.h"
#include "analysis/group_code_lists.h"
#include "analysis/group_slot_partition.h"

namespace quor {
struct World;
}

namespace quor::analysis {

// Each group is taken to end just before a main-clause position: group k before the
// (k+1)-th of the first mainWordCount positions below mainNestedWordCount + mainWordCount
// that hold no nested word; a later group without such a position ends just before the
// sentence's last position. jjc0 without one has no start and no words.
struct GroupPlacement {
    std::array<bool, embeddedGroupLimit> placed{};
    std::array<int, embeddedGroupLimit> starts{};
    // Per position: the group's code where it matches the group's code list, else 0.
    std::array<PositionRow, embeddedGroupLimit> codesAt{};
};
GroupPlacement placeGroups(const intake::ComponentPositions& positions, const GroupCodeLists& lists,
                           std::span<const int> runLengths, int groups);

// A sentence shape with the partition members that divide its slots.
struct GroupSplitShape {
    const GroupShape& shape;
    const std::array<GroupMember, 6>& members;
};
inline constexpr GroupSplitShape twoGroupSplit{twoGroups, twoGroupMembers};
inline constexpr GroupSplitShape threeGroupSplit{threeGroups, threeGroupMembers};

struct GroupSplit {
    ClauseLevelTexts main;  // over the clause-level position lists
    // Over the nested-level lists that all groups share, each from its own start on.
    std::array<ClauseLevelTexts, embeddedGroupLimit> groups;
    // Level 0 the main clause (marks 1, 2, 3), level g + 1 group g (its markers).
    std::array<std::array<PositionRow, 3>, embeddedGroupLimit + 1> coreMarks{};

    CoreMarkRows coreRows(int level) const {
        const auto& rows = coreMarks[static_cast<std::size_t>(level)];
        return {rows[0], rows[1], rows[2]};
    }
};

// `counts`: each group's component counts (they give the later groups' starts). The result
// refers to the sentence's position lists and lives no longer than they stay unchanged.
GroupSplit splitGroups(const World& world, const GroupSplitShape& split, const GroupRoles& roles,
                       const GroupCodeLists& lists, const std::array<ComponentCounts, embeddedGroupLimit>& counts);

}  // namespace quor::analysis
