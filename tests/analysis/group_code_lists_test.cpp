// The code lists of a sentence's nested groups: each group's list, the first touching
// group, and the components counted over a group's length.
#include "analysis/group_code_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace quor::analysis {
namespace {

using Codes = std::vector<std::vector<int>>;

// Copies the codes a list holds into a vector, so that one comparison checks both their number and
// their order.
std::vector<int> codesOf(const GroupCodeList& list) { return {list.view().begin(), list.view().end()}; }

// A list is touching when clauses ran together in it with no main-clause word between, as in {1,
// 2, 1, 2}. A repeated subject alone is not enough: {1, 1, 2} is one clause with two subjects.
// Each case spells out four lists, because the loop below runs over all that buildGroupCodeLists
// returns.
TEST(GroupCodeLists, EachGroupHasItsListAndTouchingGroupsAreFound) {
    struct Case {
        const char* what;
        std::vector<int> nested;  // positions 0-19
        Codes lists;
        int touching;  // first touching list of the first three, -1 for none
    };
    std::vector<int> fiveRuns = {1, 0, 2, 0, 3, 0, 4, 0, 5, 0};
    // The run reaches position 19 without a 0 after it. Its codes 1 and 2 are kept all the same,
    // unlike in the gate, which counts no group for a run still open there; the 3 at position 20
    // is dropped.
    std::vector<int> past19(22, 0);
    past19[18] = 1;
    past19[19] = 2;
    past19[20] = 3;
    const Case cases[] = {
        {"two groups", {0, 1, 2, 3, 0, 1, 2, 0}, {{1, 2, 3}, {1, 2}, {}, {}}, -1},
        {"main-clause words first end no list", {0, 0, 1, 2, 0, 0, 0, 1, 2, 3, 0}, {{1, 2}, {1, 2, 3}, {}, {}}, -1},
        {"two clauses in one run", {1, 2, 1, 2, 0, 1, 2, 0}, {{1, 2, 1, 2}, {1, 2}, {}, {}}, 0},
        {"three groups", {1, 2, 3, 0, 1, 2, 0, 1, 2, 3, 0}, {{1, 2, 3}, {1, 2}, {1, 2, 3}, {}}, -1},
        {"two subjects before the predicate", {1, 1, 2, 0, 1, 2, 0}, {{1, 1, 2}, {1, 2}, {}, {}}, -1},
        {"two subjects and no predicate", {0, 1, 3, 1, 0, 1, 2, 0}, {{1, 3, 1}, {1, 2}, {}, {}}, 0},
        {"the second group runs together", {1, 2, 0, 1, 2, 1, 2, 0, 1, 2, 0}, {{1, 2}, {1, 2, 1, 2}, {1, 2}, {}}, 1},
        {"a later subject past the tenth code is not seen",
         {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 1, 0}, {{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 1}, {}, {}, {}}, -1},
        {"the fourth subject is the later one", {2, 1, 1, 1, 1, 0}, {{2, 1, 1, 1, 1}, {}, {}, {}}, 0},
        {"list 3 takes every run after the third", fiveRuns, {{1}, {2}, {3}, {4, 5}}, -1},
        {"positions from 20 on are not read", past19, {{1, 2}, {}, {}, {}}, -1},
    };
    for (const auto& c : cases) {
        const GroupCodeLists lists = buildGroupCodeLists(c.nested);
        for (std::size_t k = 0; k < lists.size(); ++k) EXPECT_EQ(codesOf(lists[k]), c.lists[k]) << c.what << " list " << k;
        EXPECT_EQ(firstTouchingGroup(lists, 3), c.touching) << c.what;
    }
    // The two-group analysis tests only its two lists.
    EXPECT_EQ(firstTouchingGroup(buildGroupCodeLists(std::vector<int>{1, 0, 1, 0, 1, 2, 1, 2, 0}), 2), -1);
}

// The result is indexed by component code and covers just the first `length` codes. The first list
// is {1, 2, 4, 3}: a length of 4 counts each of the four once, a length of 2 stops after codes 1
// and 2, and a length of 0 counts nothing.
TEST(GroupCodeLists, ComponentsAreCountedOverTheGroupsLength) {
    const GroupCodeLists lists = buildGroupCodeLists(std::vector<int>{1, 2, 4, 3, 0, 5, 2, 6, 0});
    EXPECT_EQ(countComponents(lists[0], 4), (ComponentCounts{0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(countComponents(lists[1], 3), (ComponentCounts{0, 0, 1, 0, 0, 1, 1}));
    EXPECT_EQ(countComponents(lists[0], 2), (ComponentCounts{0, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(countComponents(lists[1], 0), ComponentCounts{});
}

}  // namespace
}  // namespace quor::analysis
