/*
 * Splits the slots of one component between the main clause and its embedded groups by way of
 * per-position markers. markGroupSlots turns codes into one mark row per clause and sums them;
 * listGroupSlots drops unwanted markers from the sum and lists the indexes of each clause's marker
 * among those kept. Callers that already hold summed markers enter at listGroupSlots.
 */
#include "analysis/group_slot_partition.h"

namespace quor::analysis {
namespace {

// The markers a member drops: 0, and the other-word marks of the groups that do not fill
// its component when the member drops by role.
IntList<embeddedGroupLimit + 1> droppedMarkers(const GroupShape& shape, const GroupMember& member, const RolesHeld& held) {
    IntList<embeddedGroupLimit + 1> dropped;
    dropped.values[0] = 0;
    dropped.count = 1;
    // With two groups and held {true, false}, the list becomes 0 and the second group's other-word
    // mark; the first group's stays among the kept markers and takes up numbers.
    for (int g = 0; member.dropsOtherByRole && g < shape.groups && g < embeddedGroupLimit; ++g) {
        const auto at = static_cast<std::size_t>(g);
        if (!held[at]) dropped.values[static_cast<std::size_t>(dropped.count++)] = shape.otherMarks[at];
    }
    return dropped;
}

}  // namespace

// An undecided role of 0 matches no component: roles {3, 0, 3} for component 3 give {true, false,
// true}.
RolesHeld heldByRoles(int component, const GroupRoles& roles) {
    return {roles[0] == component, roles[1] == component, roles[2] == component};
}

GroupListing listGroupSlots(const GroupShape& shape, const GroupMember& member, int positionCount,
                            const RolesHeld& held, std::span<const int> markers) {
    GroupListing listing;
    const auto dropped = droppedMarkers(shape, member, held);
    // Dropping has to come before listing, because the indexes count kept markers rather than
    // positions.
    listing.kept = keepMarkers(markers, positionCount, dropped.view(), member.keptCapacity);
    for (int g = 0; g < shape.groups && g < embeddedGroupLimit; ++g) {
        const auto at = static_cast<std::size_t>(g);
        listMarkerIndexes(listing.kept, shape.markers[at], listing.groups[at]);
    }
    listMarkerIndexes(listing.kept, member.component, listing.main);
    return listing;
}

GroupListing markGroupSlots(const GroupShape& shape, const GroupMember& member, int positionCount,
                            const RolesHeld& held, const GroupCodes& codes, GroupMarkRows& marks) {
    const int k = member.component;
    PositionRow sum{};
    for (int g = 0; g < shape.groups && g < embeddedGroupLimit; ++g) {
        const auto at = static_cast<std::size_t>(g);
        // Without the role, a markedIfRoleHeld member leaves the group's other words unmarked, so
        // they take no number.
        const OtherWord other =
            member.other == OtherWord::markedIfRoleHeld && !held[at] ? OtherWord::unmarked : member.other;
        markClauseRow(codes.groups[at], positionCount, k, shape.markers[at], shape.otherMarks[at], other, marks.groups[at]);
        addRow(marks.groups[at], positionCount, sum);
    }
    // Main-clause words carry the component code itself as marker, which is what listGroupSlots
    // looks up for the main list.
    markClauseRow(codes.main, positionCount, k, k, 0, OtherWord::unmarked, marks.main);
    addRow(marks.main, positionCount, sum);
    for (int i = 0; i < examinedPositions(positionCount); ++i) marks.markers[static_cast<std::size_t>(i)] = sum[static_cast<std::size_t>(i)];
    return listGroupSlots(shape, member, positionCount, held, sum);
}

void partitionFromCodes(const GroupShape& shape, const GroupMember& member, int positionCount, const RolesHeld& held,
                        const GroupCodes& codes, GroupMarkRows& marks, GroupSlots& slots) {
    storeGroupSlots(shape, markGroupSlots(shape, member, positionCount, held, codes, marks), slots);
}

}  // namespace quor::analysis
