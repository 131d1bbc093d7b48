// The groups of a sentence with two or three embedded clause groups, as both analyses open
// them: the codes of each group in one list, the test for two clauses that ran together in
// one group without punctuation, and each group's number of words per component.
#pragma once
#include <array>
#include <span>

#include "analysis/position_lists.h"
#include "world/word_slots.h"

namespace quor::analysis {

inline constexpr int groupCodeListCount = 4;  // list 3 collects every run after the third
inline constexpr int groupCodeListCapacity = markedPositionLimit;
using GroupCodeList = IntList<groupCodeListCapacity>;
using GroupCodeLists = std::array<GroupCodeList, groupCodeListCount>;

// From the nested codes of positions 0-19: list k holds the codes of group k in order.
GroupCodeLists buildGroupCodeLists(std::span<const int> nestedCodes);

// Whether the first ten codes of a group hold a later subject after its first predicate
// (a list without a predicate reads its predicate at index 0).
bool groupTouches(const GroupCodeList& list);
// The first of lists 0 to groups - 1 that touches, or -1.
int firstTouchingGroup(const GroupCodeLists& lists, int groups);

// Per component code (index 1-6): cS, cP, cO, cA, cD, cC of a group.
using ComponentCounts = std::array<int, componentCount + 1>;
// The codes 1-6 among the first `length` codes of the list.
ComponentCounts countComponents(const GroupCodeList& list, int length);

}  // namespace quor::analysis
