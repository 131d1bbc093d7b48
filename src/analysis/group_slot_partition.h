// Slot partitions of a single-clause sentence with one, two or three embedded groups: the
// slots of each component split between the main clause and the groups jjc0, jjc1, jjc2.
// A group that fills a component as a whole (its role) gives every one of its words a slot
// of that component; those words keep their places in the numbering but enter no list.
#pragma once
#include <array>

#include "analysis/partition_marks.h"
#include "analysis/slot_partition.h"
#include "world/intake_state.h"

namespace quor::analysis {

using C = intake::Component;

inline constexpr int embeddedGroupLimit = 3;

// Per-position component codes of the main clause and of each group (values below 1 read
// as 0); the one-group partitions take the nested codes as jjc0's.
struct GroupCodes {
    std::span<const int> main;
    std::array<std::span<const int>, embeddedGroupLimit> groups{};
};

// Each group's role: the component it fills in the main clause (0: none decided).
using GroupRoles = std::array<int, embeddedGroupLimit>;

// The marks that a partition hands back, per position.
struct GroupMarkRows {
    PositionRow main{};
    std::array<PositionRow, embeddedGroupLimit> groups{};
    PositionRow markers{};  // the rows summed
};

template <std::size_t N>
struct GroupSlotLists {
    IntList<N> main;
    std::array<IntList<N>, embeddedGroupLimit> groups{};
};
using GroupSlots = GroupSlotLists<slotIndexListCapacity>;
inline constexpr int wideSlotIndexListCapacity = 20;  // the one-group subject's lists
using WideGroupSlots = GroupSlotLists<wideSlotIndexListCapacity>;

// A sentence shape: how many groups, each group's marker (where its word has the
// component) and other-word mark.
struct GroupShape {
    int groups;
    std::array<int, embeddedGroupLimit> markers;
    std::array<int, embeddedGroupLimit> otherMarks;
};
inline constexpr GroupShape oneGroup{1, {jjc0Marker, 0, 0}, {oneGroupOtherMark, 0, 0}};
inline constexpr GroupShape twoGroups{2, {jjc0Marker, jjc1Marker, 0}, {twoGroupOtherMarks[0], twoGroupOtherMarks[1], 0}};
inline constexpr GroupShape threeGroups{3, {jjc0Marker, jjc1Marker, jjc2Marker}, threeGroupOtherMarks};

// One partition of a shape. The subject members take their markers summed by the caller;
// `other` then says nothing.
struct GroupMember {
    int component;
    OtherWord other;        // how a group word with another component is marked
    bool dropsOtherByRole;  // other-word markers of a group not filling the component are dropped
    int keptCapacity;
};

// Rows: component, how a group word with another component is marked, dropped by role, kept.
inline constexpr std::array<GroupMember, 6> oneGroupMembers{{
    {C::subject,      OtherWord::marked,           true,  20},
    {C::predicate,    OtherWord::unmarked,         false, 10},
    {C::object,       OtherWord::markedIfRoleHeld, false, 10},
    {C::attributive,  OtherWord::markedIfRoleHeld, false, 10},
    {C::adverbial,    OtherWord::markedIfRoleHeld, false, 10},
    {C::complement,   OtherWord::unmarked,         false, 10},
}};
inline constexpr std::array<GroupMember, 6> twoGroupMembers{{
    {C::subject,      OtherWord::marked,           true,  10},
    {C::predicate,    OtherWord::unmarked,         false, 10},
    {C::object,       OtherWord::marked,           true,  10},
    {C::attributive,  OtherWord::marked,           true,  10},
    {C::adverbial,    OtherWord::marked,           true,  10},
    {C::complement,   OtherWord::marked,           true,  10},
}};
// The predicate row is the three-group analysis's own split.
inline constexpr std::array<GroupMember, 6> threeGroupMembers{{
    {C::subject,      OtherWord::marked,           true,  20},
    {C::predicate,    OtherWord::unmarked,         false, 20},
    {C::object,       OtherWord::marked,           true,  20},
    {C::attributive,  OtherWord::marked,           true,  20},
    {C::adverbial,    OtherWord::marked,           true,  20},
    {C::complement,   OtherWord::marked,           true,  20},
}};

// Which groups fill the member's component: the one-group analysis knows it from the
// number of clause-level slots its group holds, the others from the roles.
using RolesHeld = std::array<bool, embeddedGroupLimit>;
inline RolesHeld heldBySlotCount(int groupRoleSlotCount) { return {groupRoleSlotCount > 0, false, false}; }
RolesHeld heldByRoles(int component, const GroupRoles& roles);

// The kept markers and every clause's list, before they reach the caller's lists.
struct GroupListing {
    KeptMarkers kept;
    IntList<keptMarkerLimit> main;
    std::array<IntList<keptMarkerLimit>, embeddedGroupLimit> groups{};
};

// The engine. From summed markers (the subject members):
GroupListing listGroupSlots(const GroupShape& shape, const GroupMember& member, int positionCount,
                            const RolesHeld& held, std::span<const int> markers);
// From the codes, writing the mark rows at the examined positions:
GroupListing markGroupSlots(const GroupShape& shape, const GroupMember& member, int positionCount,
                            const RolesHeld& held, const GroupCodes& codes, GroupMarkRows& marks);

// Hands a listing to the caller's lists: the group lists of the shape, then the main list.
template <std::size_t N>
void storeGroupSlots(const GroupShape& shape, const GroupListing& listing, GroupSlotLists<N>& slots) {
    for (int g = 0; g < shape.groups && g < embeddedGroupLimit; ++g) {
        slots.groups[static_cast<std::size_t>(g)].assign(listing.groups[static_cast<std::size_t>(g)].view());
    }
    slots.main.assign(listing.main.view());
}

// One partition into the caller's lists: the one-group operations below, and each row of
// a shape's member table in the split of two or three groups (group_split.cpp).
template <std::size_t N>
void partitionFromMarkers(const GroupShape& shape, const GroupMember& member, int positionCount, const RolesHeld& held,
                          std::span<const int> markers, GroupSlotLists<N>& slots) {
    storeGroupSlots(shape, listGroupSlots(shape, member, positionCount, held, markers), slots);
}
void partitionFromCodes(const GroupShape& shape, const GroupMember& member, int positionCount, const RolesHeld& held,
                        const GroupCodes& codes, GroupMarkRows& marks, GroupSlots& slots);

// One embedded group (jjc0). groupRoleSlotCount: the clause-level slots of the component
// that words of the group hold.
inline void partitionSubjectSlotsOneGroup(int positionCount, int groupRoleSlotCount, std::span<const int> subjectMarkers,
                                          WideGroupSlots& slots) {
    partitionFromMarkers(oneGroup, oneGroupMembers[0], positionCount, heldBySlotCount(groupRoleSlotCount), subjectMarkers, slots);
}
inline void partitionPredicateSlotsOneGroup(int positionCount, const GroupCodes& codes, GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(oneGroup, oneGroupMembers[1], positionCount, heldBySlotCount(0), codes, marks, slots);
}
inline void partitionObjectSlotsOneGroup(int positionCount, int groupRoleSlotCount, const GroupCodes& codes,
                                         GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(oneGroup, oneGroupMembers[2], positionCount, heldBySlotCount(groupRoleSlotCount), codes, marks, slots);
}
inline void partitionAttributiveSlotsOneGroup(int positionCount, int groupRoleSlotCount, const GroupCodes& codes,
                                              GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(oneGroup, oneGroupMembers[3], positionCount, heldBySlotCount(groupRoleSlotCount), codes, marks, slots);
}
inline void partitionAdverbialSlotsOneGroup(int positionCount, int groupRoleSlotCount, const GroupCodes& codes,
                                            GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(oneGroup, oneGroupMembers[4], positionCount, heldBySlotCount(groupRoleSlotCount), codes, marks, slots);
}
inline void partitionComplementSlotsOneGroup(int positionCount, const GroupCodes& codes, GroupMarkRows& marks, GroupSlots& slots) {
    partitionFromCodes(oneGroup, oneGroupMembers[5], positionCount, heldBySlotCount(0), codes, marks, slots);
}

}  // namespace quor::analysis
