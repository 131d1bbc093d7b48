// The slot partitions as the splits make them: each component through its row of the
// member table that compound_split.cpp and group_split.cpp loop over, held as they hold it.
#pragma once
#include <cstddef>
#include <span>

#include "analysis/compound_slot_partition.h"
#include "analysis/group_split.h"

namespace quor::analysis::testing {

// A compound sentence's partition of `component` (predicate to complement), every clause present.
inline CompoundMarking partitionCompound(int component, int count, const CompoundRows& rows, CompoundSlots& slots) {
    return partitionCompoundSlots(compoundMembers[static_cast<std::size_t>(component - 1)], count, allClausesPresent,
                                  rows, slots);
}

// Two or three groups: `component` (predicate to complement) from the codes, held by the
// groups whose role it is; the subject from the summed markers.
inline void partitionByRoles(const GroupSplitShape& split, int component, int positionCount, const GroupRoles& roles,
                             const GroupCodes& codes, GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(split.shape, split.members[static_cast<std::size_t>(component - 1)], positionCount,
                       heldByRoles(component, roles), codes, marks, slots);
}
inline void partitionSubjectByRoles(const GroupSplitShape& split, int positionCount, const GroupRoles& roles,
                                    std::span<const int> markers, GroupSlots& slots) {
    partitionFromMarkers(split.shape, split.members[0], positionCount, heldByRoles(C::subject, roles), markers, slots);
}

}  // namespace quor::analysis::testing
