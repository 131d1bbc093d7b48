/*
 * Checks the list helpers of the analysis: filters over runs of consecutive positions, sorting,
 * joining, run length counting, and the bounded lists that hand out their entries. A run is a
 * stretch of entries in which each is one above the entry before it. The filters, the run counter
 * and the join write into a caller's span and return how many entries they wrote, so a caller may
 * read only that many. The tests therefore look both at the counted entries and at what lies
 * behind or beyond them.
 */
#include "analysis/position_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "analysis_test_support.h"

namespace quor::analysis {
namespace {

using testing::entries;
using Filter = int (*)(std::span<const int>, std::span<int>);

// The output is three entries longer than the source and filled with -1, so a filter that writes
// beyond the count it returns is noticed. The sources must not hold -1 themselves, or a stray copy
// of it would go unseen.
std::vector<int> filtered(Filter filter, const std::vector<int>& src) {
    std::vector<int> dst(src.size() + 3, -1);
    const int n = filter(src, dst);
    EXPECT_TRUE(std::all_of(dst.begin() + n, dst.end(), [](int v) { return v == -1; })) << "wrote past its count";
    return {dst.begin(), dst.begin() + n};
}

// The list 2, 3, 4, 7, 9, 10 splits into the runs 2-3-4 and 9-10 with 7 alone. Collapsing keeps
// one end of each run and also the lone 7, while keepRunMembers drops the 7. In 3, 3, 4 the first
// 3 is followed by an equal value and so joins no run; only the second 3 and the 4 are kept.
TEST(RunFilters, KeepOrDropEachMemberOfARun) {
    struct Case { const char* name; Filter filter; std::vector<int> src, expected; };
    const Case cases[] = {
        {"toLast", collapseRunsToLast, {2, 3, 4, 7, 9, 10}, {4, 7, 10}},
        {"toLast", collapseRunsToLast, {4}, {4}},
        {"toLast", collapseRunsToLast, {3, 3}, {3, 3}},  // equal values are no run
        {"toLast", collapseRunsToLast, {7, 8}, {8}},
        {"members", keepRunMembers, {2, 3, 4, 7, 9, 10}, {2, 3, 4, 9, 10}},
        {"members", keepRunMembers, {5}, {}},
        {"members", keepRunMembers, {2, 4}, {}},
        {"members", keepRunMembers, {2, 3}, {2, 3}},
        {"members", keepRunMembers, {3, 3, 4}, {3, 4}},
        {"toFirst", collapseRunsToFirst, {2, 3, 4, 7, 9, 10}, {2, 7, 9}},
        {"toFirst", collapseRunsToFirst, {7, 8}, {7}},
        {"toFirst", collapseRunsToFirst, {7, 9}, {7, 9}},
        {"dropEnds", dropRunEnds, {2, 3, 4, 9, 10}, {2, 3, 9}},
        {"dropEnds", dropRunEnds, {5, 6}, {5}},
        {"dropStarts", dropRunStarts, {2, 3, 4, 9, 10}, {3, 4, 10}},
        {"dropStarts", dropRunStarts, {5, 6}, {6}},  // the first run loses its start like any other
        {"dropStarts", dropRunStarts, {1, 5, 6}, {1, 6}},
        {"dropStarts", dropRunStarts, {4}, {4}},
        {"toLast", collapseRunsToLast, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filtered(c.filter, c.src), c.expected) << c.name << " of " << ::testing::PrintToString(c.src);
    }
}

// Were the filters to look one entry past the count, 7 and the leftover 8 would pass for a run:
// keepRunMembers would keep the 7 and collapseRunsToLast would drop it. Cutting the list with
// firstEntries beforehand prevents this, and a count outside 0 to 3 is clamped to that range.
TEST(RunFilters, StaleValueJustPastTheCountMakesNoRun) {
    const std::array<int, 3> list{2, 7, 8};  // count 2: the 8 is left from an earlier sentence
    const auto valid = firstEntries(list, 2);
    std::array<int, 3> out{};
    EXPECT_EQ(keepRunMembers(valid, out), 0);
    ASSERT_EQ(collapseRunsToLast(valid, out), 2);
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(out[1], 7);
    EXPECT_TRUE(firstEntries(list, 0).empty());
    EXPECT_TRUE(firstEntries(list, -4).empty());
    EXPECT_EQ(firstEntries(list, 99).size(), 3u);
}

// None of the five values has a neighbour, so all would be kept; the returned count is the two
// that fit.
TEST(RunFilters, OutputIsCutAtItsCapacity) {
    const std::vector<int> src{1, 3, 5, 7, 9};
    std::array<int, 2> dst{};
    EXPECT_EQ(collapseRunsToFirst(src, dst), 2);
    EXPECT_EQ(dst, (std::array<int, 2>{1, 3}));
}

TEST(SortPositions, SortsInPlaceAndKeepsDuplicates) {
    struct Case { std::vector<int> list, expected; };
    const Case cases[] = {
        {{}, {}}, {{7}, {7}}, {{5, 3, 5}, {3, 5, 5}}, {{9, 1, 4}, {1, 4, 9}}, {{8, 6, 2, 0, 4}, {0, 2, 4, 6, 8}},
    };
    // The case is taken by value because sortPositions changes the list it is given.
    for (auto c : cases) {
        sortPositions(c.list);
        EXPECT_EQ(c.list, c.expected);
    }
    // Only the first two entries are handed over, so the 0 stays last although it is the smallest.
    std::vector<int> partly{3, 1, 0};
    sortPositions(std::span<int>(partly).first(2));
    EXPECT_EQ(partly, (std::vector<int>{1, 3, 0}));
}

// A run's length is written when a zero or negative value ends it. In 0, 3, 3, 0, 0, 5, 0, 1 the
// two 3s give 2 and the 5 gives 1, but nothing follows the last 1, so it adds no entry.
TEST(PositiveRunLengths, WritesEveryCompletedRun) {
    struct Case { std::vector<int> values, expected; };
    const Case cases[] = {
        {{0, 3, 3, 0, 0, 5, 0, 1}, {2, 1}},  // the final run is still open
        {{1, 1, 0, 2, 0}, {2, 1}},
        {{0, 1, 1}, {}},
        {{3, -1, 4, 0}, {1, 1}},  // only the sign counts
        {{}, {}},
    };
    for (const auto& c : cases) {
        std::vector<int> out(6, 42);
        const int n = positiveRunLengths(c.values, out);
        EXPECT_EQ(std::vector<int>(out.begin(), out.begin() + n), c.expected);
        EXPECT_TRUE(std::all_of(out.begin() + n, out.end(), [](int v) { return v == 42; }))
            << "an entry past this call's runs keeps its old value";
    }
}

// Four runs are completed here, yet the result is 2: it counts the lengths written, not the runs
// met.
TEST(PositiveRunLengths, StopsWritingWhenTheOutputIsFull) {
    const std::vector<int> values{1, 0, 1, 0, 1, 0, 1, 0};
    std::array<int, 2> out{};
    EXPECT_EQ(positiveRunLengths(values, out), 2);
}

// The order of the parts is kept and nothing is sorted. With room for three, the first list goes
// in whole and the second contributes only its 9.
TEST(ConcatPositions, JoinsTwoListsWithinTheOutput) {
    const std::vector<int> a{4, 1}, b{9, 2, 3};
    std::array<int, 8> dst{};
    ASSERT_EQ(concatPositions({}, b, dst), 3);  // an empty first part copies b
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.begin() + 3), b);
    ASSERT_EQ(concatPositions(a, b, dst), 5);
    EXPECT_EQ(std::vector<int>(dst.begin(), dst.begin() + 5), (std::vector<int>{4, 1, 9, 2, 3}));
    std::array<int, 3> small{};
    EXPECT_EQ(concatPositions(a, b, small), 3);
    EXPECT_EQ(small, (std::array<int, 3>{4, 1, 9}));
}

// The count alone decides what may be read: with a count of 2, at() returns the end marker for
// index 2 although 7 is still stored there. An assignment longer than the capacity keeps the first
// four values.
TEST(IntList, ReadsOnlyWhatWasWritten) {
    IntList<4> list;
    list.values = {5, 6, 7, 8};
    list.count = 2;
    EXPECT_EQ(entries(list), (std::vector<int>{5, 6}));
    EXPECT_EQ(list.at(1), 6);
    EXPECT_EQ(list.at(2), positionEnd);  // a stale entry reads as the end marker
    EXPECT_EQ(list.at(-1), positionEnd);
    list.assign(std::vector<int>{});
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(list.values[0], 5) << "an empty assignment leaves the array as it was";
    list.count = 99;  // a corrupt length is never followed past the capacity
    EXPECT_EQ(list.view().size(), 4u);
    list.assign(std::vector<int>{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(entries(list), (std::vector<int>{1, 2, 3, 4}));
}

// Component numbers start at 1 while the array starts at 0, so component 2 of the clause level is
// lists[1]. The nested level's component 3 is lists[8]. The 9 lies behind the count of 2 and must
// not appear, and the numbers 0 and 7 give an empty list.
TEST(LevelLists, ComponentListsAreCutToTheirCounts) {
    intake::ComponentPositions components;
    components.lists[1].positions = {4, 5, 9};
    components.lists[1].count = 2;
    components.lists[8].positions = {1};
    components.lists[8].count = 1;
    const LevelLists clause = clauseLevel(components);
    EXPECT_EQ(std::vector<int>(clause.of(2).begin(), clause.of(2).end()), (std::vector<int>{4, 5}));
    EXPECT_TRUE(clause.of(3).empty());
    EXPECT_TRUE(clause.of(0).empty());
    EXPECT_TRUE(clause.of(7).empty());
    const LevelLists nested = nestedLevel(components);
    EXPECT_EQ(std::vector<int>(nested.of(3).begin(), nested.of(3).end()), (std::vector<int>{1}));
}

}  // namespace
}  // namespace quor::analysis
