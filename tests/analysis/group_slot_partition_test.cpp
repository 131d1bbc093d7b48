/*
 * Checks how the words of one sentence component are divided between the main clause and its
 * embedded groups. Component codes are turned into one marker per position, the markers that count
 * are kept and numbered from 0, and each clause level lists the numbers of its own markers. A
 * group's other words are kept only if the group fills the component, so the expected indexes
 * shift with the roles. Subject partitions start from ready markers, the other components from
 * code rows.
 */
#include "analysis/group_slot_partition.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis_test_support.h"
#include "split_partitions.h"

namespace quor::analysis {
namespace {

using testing::entries;
using testing::partitionByRoles;
using testing::partitionSubjectByRoles;
using Ints = std::vector<int>;

constexpr int stale = 55;  // what the caller's lists held before the call

// Only the values are filled with 55 and the counts keep their default, so a 55 that survives a
// call shows that the call did not write that entry. N has to match the list capacity of the
// partition under test.
template <std::size_t N>
GroupSlotLists<N> staleLists() {
    GroupSlotLists<N> lists;
    lists.main.values.fill(stale);
    for (auto& g : lists.groups) g.values.fill(stale);
    return lists;
}

// Compares only the positions of the sentence; n must not exceed the length of the row.
Ints row(const PositionRow& r, int n) { return {r.begin(), r.begin() + n}; }

// A sentence whose object is its one embedded group:
// main codes 1, 2, 0, 0, 0 and nested codes 0, 0, 1, 2, 3.
struct OneGroupSentence {
    Ints mainCodes{1, 2, 0, 0, 0};
    Ints nestedCodes{0, 0, 1, 2, 3};
    GroupCodes codes() const { return {mainCodes, {nestedCodes, {}, {}}}; }
};

TEST(OneGroupPartition, ObjectClauseSentence) {
    struct Case {
        const char* what;
        std::size_t member;  // index in oneGroupMembers
        int roleSlotCount;
        Ints markers, kept, group, main;
    };
    // In the object cases the group's object becomes 9 and its other words 8. With three role
    // slots the 8s are kept, so 8, 8, 9 puts the object at index 2; with none only the 9 is kept,
    // at index 0. The predicate marks no other group words, so 2 and 9 get indexes 0 and 1.
    const Case cases[] = {
        {"object, group fills it", 2, 3, {0, 0, 8, 8, 9}, {8, 8, 9}, {2}, {}},
        {"object, no role", 2, 0, {0, 0, 0, 0, 9}, {9}, {0}, {}},
        {"predicate", 1, 0, {0, 2, 0, 9, 0}, {2, 9}, {1}, {0}},
        {"complement", 5, 0, {0, 0, 0, 0, 0}, {}, {}, {}},
    };
    const OneGroupSentence s;
    for (const auto& c : cases) {
        const GroupMember& member = oneGroupMembers[c.member];
        GroupMarkRows marks;
        const GroupListing listing =
            markGroupSlots(oneGroup, member, 5, heldBySlotCount(c.roleSlotCount), s.codes(), marks);
        EXPECT_EQ(row(marks.markers, 5), c.markers) << c.what;
        EXPECT_EQ(entries(listing.kept), c.kept) << c.what;

        GroupSlots slots = staleLists<slotIndexListCapacity>();
        partitionFromCodes(oneGroup, member, 5, heldBySlotCount(c.roleSlotCount), s.codes(), marks, slots);
        EXPECT_EQ(entries(slots.groups[0]), c.group) << c.what;
        EXPECT_EQ(entries(slots.main), c.main) << c.what;
        // An empty list is shown by its count alone. Code that reads the values without checking
        // the count would pick up leftovers.
        EXPECT_EQ(slots.main.values[0], c.main.empty() ? stale : c.main[0]) << "a list without entries is not written";
    }

    // The three calls share marks and slots without clearing them. Position 3 of the group row
    // holds 9 after the predicate call and 8 after the object call, so each call has to rewrite
    // the positions it covers.
    GroupMarkRows marks;
    GroupSlots slots;
    partitionComplementSlotsOneGroup(5, s.codes(), marks, slots);
    EXPECT_EQ(row(marks.groups[0], 5), (Ints{0, 0, 0, 0, 0}));
    EXPECT_EQ(row(marks.main, 5), (Ints{0, 0, 0, 0, 0}));
    partitionPredicateSlotsOneGroup(5, s.codes(), marks, slots);
    EXPECT_EQ(row(marks.groups[0], 5), (Ints{0, 0, 0, 9, 0}));
    EXPECT_EQ(row(marks.main, 5), (Ints{0, 2, 0, 0, 0}));
    partitionObjectSlotsOneGroup(5, 3, s.codes(), marks, slots);
    EXPECT_EQ(entries(slots.groups[0]), (Ints{2}));
    EXPECT_EQ(row(marks.groups[0], 5), (Ints{0, 0, 8, 8, 9}));
}

TEST(OneGroupPartition, SubjectDropsOtherGroupWordsUnlessTheGroupFillsIt) {
    struct Case { Ints markers; int roleSlotCount; Ints group, main; };
    // In 9, 8, 1 the main subject has index 2 while the 8 is kept and index 1 once it is dropped.
    // A negative slot count is treated like 0.
    const Case cases[] = {
        {{1, 0, 9, 8, 8}, 0, {1}, {0}},  // the object-clause sentence: 1 - 1 = 0
        {{9, 8, 1}, 1, {0}, {2}},
        {{9, 8, 1}, 0, {0}, {1}},
        {{9, 8, 1}, -2, {0}, {1}},
    };
    for (const auto& c : cases) {
        WideGroupSlots slots;
        partitionSubjectSlotsOneGroup(static_cast<int>(c.markers.size()), c.roleSlotCount, c.markers, slots);
        EXPECT_EQ(entries(slots.groups[0]), c.group) << c.roleSlotCount;
        EXPECT_EQ(entries(slots.main), c.main) << c.roleSlotCount;
    }
}

TEST(OneGroupPartition, NoPositionsWriteNothing) {
    const OneGroupSentence s;
    GroupMarkRows marks;
    marks.main.fill(stale);
    marks.groups[0].fill(stale);
    GroupSlots slots = staleLists<slotIndexListCapacity>();
    // A position count of 0 leaves the mark rows as they are instead of zeroing them, even though
    // the codes hold words and the role has three slots.
    partitionObjectSlotsOneGroup(0, 3, s.codes(), marks, slots);
    EXPECT_EQ(marks.main[0], stale);
    EXPECT_EQ(marks.groups[0][0], stale);
    EXPECT_EQ(slots.groups[0].count, 0);
    EXPECT_EQ(slots.groups[0].values[0], stale);
}

TEST(OneGroupPartition, NinthWordsGetIndexesPastTheStoredSlots) {
    const Ints mainCodes{3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
    const Ints nestedCodes(10, 0);
    GroupMarkRows marks;
    GroupSlots slots;
    // The partition does not stop numbering at the slots a component can store, so an index from
    // these lists needs a range check before it selects a slot.
    partitionObjectSlotsOneGroup(10, 0, {mainCodes, {nestedCodes, {}, {}}}, marks, slots);
    EXPECT_EQ(entries(slots.main), (Ints{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// Seven positions: main subject and predicate, jjc0 (an object clause) subject, predicate,
// object, and jjc1 (an adverbial clause) predicate and object.
struct TwoGroupSentence {
    Ints mainCodes{1, 2, 0, 0, 0, 0, 0};
    Ints jjc0Codes{0, 0, 1, 2, 3, 0, 0};
    Ints jjc1Codes{0, 0, 0, 0, 0, 2, 3};
    GroupCodes codes() const { return {mainCodes, {jjc0Codes, jjc1Codes, {}}}; }
};

TEST(TwoGroupPartition, GroupsOfAnObjectAndAnAdverbialClause) {
    struct Case {
        const char* what;
        std::size_t member;
        GroupRoles roles;
        Ints markers, kept, jjc0, jjc1, main;
    };
    // With two groups jjc0's own word is 9 and its others 8, jjc1's are 7 and -8. Roles 3 and 5
    // make only jjc0 fill the object, so 8, 8, 9, 7 are kept and the -8 is dropped: jjc0 gets
    // index 2 and jjc1 index 3. Without jjc0's role the 8s go too and the indexes fall to 0 and 1.
    const Case cases[] = {
        {"object", 2, {3, 5, 0}, {0, 0, 8, 8, 9, -8, 7}, {8, 8, 9, 7}, {2}, {3}, {}},
        {"object, jjc0 without role", 2, {0, 5, 0}, {0, 0, 8, 8, 9, -8, 7}, {9, 7}, {0}, {1}, {}},
        {"predicate", 1, {3, 5, 0}, {0, 2, 0, 9, 0, 7, 0}, {2, 9, 7}, {1}, {2}, {0}},
        {"complement", 5, {3, 5, 0}, {0, 0, 8, 8, 8, -8, -8}, {}, {}, {}, {}},
    };
    const TwoGroupSentence s;
    for (const auto& c : cases) {
        const GroupMember& member = twoGroupMembers[c.member];
        // For the predicate no group's other words are held, whatever the roles are.
        const RolesHeld held = member.component == 2 ? RolesHeld{} : heldByRoles(member.component, c.roles);
        GroupMarkRows marks;
        const GroupListing listing = markGroupSlots(twoGroups, member, 7, held, s.codes(), marks);
        EXPECT_EQ(row(marks.markers, 7), c.markers) << c.what;
        EXPECT_EQ(entries(listing.kept), c.kept) << c.what;
        EXPECT_EQ(entries(listing.groups[0]), c.jjc0) << c.what;
        EXPECT_EQ(entries(listing.groups[1]), c.jjc1) << c.what;
        EXPECT_EQ(entries(listing.main), c.main) << c.what;
    }

    GroupMarkRows marks;
    GroupSlots slots = staleLists<slotIndexListCapacity>();
    partitionByRoles(twoGroupSplit, C::object, 7, {3, 5, 0}, s.codes(), marks, slots);
    EXPECT_EQ(entries(slots.groups[0]), (Ints{2}));
    EXPECT_EQ(entries(slots.groups[1]), (Ints{3}));
    EXPECT_EQ(slots.main.count, 0);
    EXPECT_EQ(slots.groups[2].values[0], stale) << "a shape of two groups leaves jjc2's list alone";
    EXPECT_EQ(row(marks.main, 7), (Ints{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(row(marks.groups[1], 7), (Ints{0, 0, 0, 0, 0, -8, 7}));

    // The rows are reused: jjc1's ends in -8, 7 after the object call and has to end in 7, 0 after
    // this one.
    partitionByRoles(twoGroupSplit, C::predicate, 7, {3, 5, 0}, s.codes(), marks, slots);
    EXPECT_EQ(row(marks.groups[0], 7), (Ints{0, 0, 0, 9, 0, 0, 0}));
    EXPECT_EQ(row(marks.groups[1], 7), (Ints{0, 0, 0, 0, 0, 7, 0}));
    EXPECT_EQ(row(marks.main, 7), (Ints{0, 2, 0, 0, 0, 0, 0}));
}

TEST(TwoGroupPartition, SubjectMarkersByTheRoles) {
    struct Case { Ints markers; GroupRoles roles; Ints jjc0, jjc1, main; };
    // The first two rows give equal lists because the 8s follow the 9, and a dropped word only
    // shifts the markers after it. In the third everything is kept, so 1, 8, 7, -8, 9 are numbered
    // 0 to 4. In the fourth the -8 is dropped and 9, 1, 7 get 0, 1 and 2.
    const Case cases[] = {
        {{1, 0, 9, 8, 8, -8, -8}, {3, 5, 0}, {1}, {}, {0}},     // neither group is a subject clause
        {{1, 0, 9, 8, 8, -8, -8}, {1, 5, 0}, {1}, {}, {0}},
        {{1, 8, 7, -8, 9}, {1, 1, 0}, {4}, {2}, {0}},           // both fill it: every marker numbers
        {{9, -8, 1, 7}, {0, 0, 0}, {0}, {2}, {1}},
        {{9, 1}, {0, 0, 0}, {0}, {}, {1}},
        {{1, 9, 7}, {0, 0, 0}, {1}, {2}, {0}},
    };
    for (const auto& c : cases) {
        GroupSlots slots;
        partitionSubjectByRoles(twoGroupSplit, static_cast<int>(c.markers.size()), c.roles, c.markers, slots);
        EXPECT_EQ(entries(slots.groups[0]), c.jjc0) << ::testing::PrintToString(c.markers);
        EXPECT_EQ(entries(slots.groups[1]), c.jjc1) << ::testing::PrintToString(c.markers);
        EXPECT_EQ(entries(slots.main), c.main) << ::testing::PrintToString(c.markers);
    }
}

TEST(TwoGroupPartition, DoublyMarkedPositionCarriesTheSum) {
    // A subject of jjc0 and another word of jjc1 at one position: 9 + -8 gives 1.
    const Ints markers{0, 1, 0};
    GroupSlots slots;
    // The sum cannot be told from the marker of a main subject, so the position is listed for the
    // main clause.
    partitionSubjectByRoles(twoGroupSplit, 3, {0, 0, 0}, markers, slots);
    EXPECT_EQ(entries(slots.main), (Ints{0}));
}

// Twelve positions: main subject, predicate and (last) object; jjc0 an object clause
// (S P O), jjc1 an adverbial clause (P O), jjc2 without a role (S P O A).
struct ThreeGroupSentence {
    Ints mainCodes{1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    Ints jjc0Codes{0, 0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0};
    Ints jjc1Codes{0, 0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0};
    Ints jjc2Codes{0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0};
    // With three groups the own words are 9, 7 and 8 and the other words 10, 11 and 12. An 8 is
    // therefore jjc2's own word here but one of jjc0's other words in a two-group sentence: a
    // marker has a meaning only together with its shape.
    Ints subjectMarkers{1, 0, 9, 10, 10, 11, 11, 8, 12, 12, 12, 0};
    GroupCodes codes() const { return {mainCodes, {jjc0Codes, jjc1Codes, jjc2Codes}}; }
};

TEST(ThreeGroupPartition, GroupsOfDifferentRoles) {
    struct Case {
        const char* what;
        std::size_t member;
        GroupRoles roles;
        Ints markers, kept, jjc0, jjc1, jjc2, main;
    };
    // With roles 3, 5, 0 only jjc0's 10s stay beside the own words, and jjc1's 7 is at index 3.
    // With all roles 3 the 11 before it stays too and moves it to 4, and the main object moves
    // from 5 to 9. No role names the attributive, which leaves jjc2's 8 alone at index 0.
    const Case cases[] = {
        {"object", 2, {3, 5, 0}, {0, 0, 10, 10, 9, 11, 7, 12, 12, 8, 12, 3}, {10, 10, 9, 7, 8, 3}, {2}, {3}, {4}, {5}},
        {"object, all roles 3", 2, {3, 3, 3}, {0, 0, 10, 10, 9, 11, 7, 12, 12, 8, 12, 3},
         {10, 10, 9, 11, 7, 12, 12, 8, 12, 3}, {2}, {4}, {7}, {9}},
        {"attributive", 3, {3, 5, 0}, {0, 0, 10, 10, 10, 11, 11, 12, 12, 12, 8, 0}, {8}, {}, {}, {0}, {}},
        {"predicate split", 1, {3, 5, 0}, {0, 2, 0, 9, 0, 7, 0, 0, 8, 0, 0, 0}, {2, 9, 7, 8}, {1}, {2}, {3}, {0}},
    };
    const ThreeGroupSentence s;
    for (const auto& c : cases) {
        const GroupMember& member = threeGroupMembers[c.member];
        GroupMarkRows marks;
        const GroupListing listing =
            markGroupSlots(threeGroups, member, 12, heldByRoles(member.component, c.roles), s.codes(), marks);
        EXPECT_EQ(row(marks.markers, 12), c.markers) << c.what;
        EXPECT_EQ(entries(listing.kept), c.kept) << c.what;
        EXPECT_EQ(entries(listing.groups[0]), c.jjc0) << c.what;
        EXPECT_EQ(entries(listing.groups[1]), c.jjc1) << c.what;
        EXPECT_EQ(entries(listing.groups[2]), c.jjc2) << c.what;
        EXPECT_EQ(entries(listing.main), c.main) << c.what;
    }

    GroupMarkRows marks;
    GroupSlots slots;
    partitionByRoles(threeGroupSplit, C::object, 12, {3, 5, 0}, s.codes(), marks, slots);
    EXPECT_EQ(entries(slots.groups[2]), (Ints{4}));
    EXPECT_EQ(entries(slots.main), (Ints{5}));
    EXPECT_EQ(row(marks.main, 12), (Ints{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}));
    EXPECT_EQ(row(marks.groups[2], 12), (Ints{0, 0, 0, 0, 0, 0, 0, 12, 12, 8, 12, 0}));
}

TEST(ThreeGroupPartition, SubjectNumbersTheWordsOfSubjectClauses) {
    struct Case { GroupRoles roles; Ints kept; Ints jjc1, jjc2; };
    // jjc2's subject moves with the words kept before it: 1, 9, 8 gives index 2, the two 10s make
    // it 4, and the two 11s on top make it 6. Its own 12s come later and do not move it. jjc1 has
    // no subject, so its list stays empty.
    const Case cases[] = {
        {{3, 5, 0}, {1, 9, 8}, {}, {2}},
        {{1, 1, 0}, {1, 9, 10, 10, 11, 11, 8}, {}, {6}},
        {{1, 0, 1}, {1, 9, 10, 10, 8, 12, 12, 12}, {}, {4}},
        {{0, 1, 1}, {1, 9, 11, 11, 8, 12, 12, 12}, {}, {4}},
        {{1, 0, 0}, {1, 9, 10, 10, 8}, {}, {4}},
    };
    const ThreeGroupSentence s;
    for (const auto& c : cases) {
        const GroupListing listing =
            listGroupSlots(threeGroups, threeGroupMembers[0], 12, heldByRoles(1, c.roles), s.subjectMarkers);
        EXPECT_EQ(entries(listing.kept), c.kept);
        GroupSlots slots;
        partitionSubjectByRoles(threeGroupSplit, 12, c.roles, s.subjectMarkers, slots);
        EXPECT_EQ(entries(slots.main), (Ints{0}));
        EXPECT_EQ(entries(slots.groups[0]), (Ints{1}));
        EXPECT_EQ(entries(slots.groups[1]), c.jjc1);
        EXPECT_EQ(entries(slots.groups[2]), c.jjc2);
    }
}

TEST(ThreeGroupPartition, PositionInTwoGroupRowsIsKeptButListedNowhere) {
    const Ints mainCodes{0, 0, 0};
    const Ints jjc0Codes{3, 3, 0}, jjc1Codes{0, 3, 0}, jjc2Codes{0, 0, 3};
    GroupMarkRows marks;
    GroupSlots slots;
    partitionByRoles(threeGroupSplit, C::object, 3, {0, 0, 0}, {mainCodes, {jjc0Codes, jjc1Codes, jjc2Codes}}, marks,
                     slots);
    // Position 1 is an object in two rows, so its marker is 9 + 7, which equals no group's own
    // marker. It still takes a number, and jjc2's 8 after it gets 2 instead of 1.
    EXPECT_EQ(marks.markers[1], 16);
    EXPECT_EQ(entries(slots.groups[0]), (Ints{0}));
    EXPECT_TRUE(entries(slots.groups[1]).empty());
    EXPECT_EQ(entries(slots.groups[2]), (Ints{2})) << "the 16 holds index 1";
}

TEST(GroupPartition, StaleCodesPastThePositionCountChangeNothing) {
    const TwoGroupSentence s;
    TwoGroupSentence stale = s;
    // The extra codes lie at positions 7 to 9, beyond the count of 7 passed below. A loop over the
    // row's length would number the added objects. In this test the name stale means the sentence
    // and hides the constant 55.
    stale.mainCodes.insert(stale.mainCodes.end(), {3, 3, 3});
    stale.jjc0Codes.insert(stale.jjc0Codes.end(), {3, 1, 3});
    GroupMarkRows marks;
    GroupSlots clean, dirty;
    partitionByRoles(twoGroupSplit, C::object, 7, {3, 5, 0}, s.codes(), marks, clean);
    partitionByRoles(twoGroupSplit, C::object, 7, {3, 5, 0}, stale.codes(), marks, dirty);
    EXPECT_EQ(entries(dirty.main), entries(clean.main));
    EXPECT_EQ(entries(dirty.groups[0]), entries(clean.groups[0]));
    EXPECT_EQ(entries(dirty.groups[1]), entries(clean.groups[1]));
}

}  // namespace
}  // namespace quor::analysis
