/*
 * Cuts the intake's lists into clause levels and provides the list operations that work on them.
 * Five run operations share one filter and differ only in a table row saying which places in a run
 * survive. Writers return a count and leave the rest of the destination untouched.
 */
#include "analysis/position_lists.h"

namespace quor::analysis {
namespace {

// Where an entry stands in its run decides whether a run filter keeps it.
struct RunFilter {
    bool isolated;  // no consecutive neighbour
    bool first;     // successor only
    bool middle;    // both neighbours
    bool last;      // predecessor only
};

//                                           isolated first  middle last
constexpr RunFilter toLast{                  true,    false, false, true};
constexpr RunFilter runMembers{              false,   true,  true,  true};
constexpr RunFilter toFirst{                 true,    true,  false, false};
constexpr RunFilter withoutEnds{             true,    true,  true,  false};
constexpr RunFilter withoutStarts{           true,    false, true,  true};

// For 3, 4, 5, 9 toLast gives 5, 9; runMembers 3, 4, 5; toFirst 3, 9; withoutEnds 3, 4, 9;
// withoutStarts 4, 5, 9. Filtering a list onto its own front works, since the write place never
// passes the read place.
int filterRuns(const RunFilter& filter, std::span<const int> src, std::span<int> dst) {
    const std::size_t n = src.size();
    std::size_t written = 0;
    for (std::size_t i = 0; i < n && written < dst.size(); ++i) {
        // Equal neighbours are not consecutive: in 4, 4 both entries count as isolated.
        const bool pred = i > 0 && src[i] == src[i - 1] + 1;
        const bool succ = i + 1 < n && src[i + 1] == src[i] + 1;
        const bool keep = pred ? (succ ? filter.middle : filter.last) : (succ ? filter.first : filter.isolated);
        if (keep) dst[written++] = src[i];
    }
    return static_cast<int>(written);
}

LevelLists levelFrom(const intake::ComponentPositions& components, std::size_t firstList) {
    LevelLists level;
    for (std::size_t k = 0; k < level.byComponent.size(); ++k) {
        // Has to stay a reference, because the spans stored in the level point into the intake's
        // own lists.
        const auto& list = components.lists[firstList + k];
        level.byComponent[k] = firstEntries(list.positions, list.count);
    }
    return level;
}

}  // namespace

LevelLists clauseLevel(const intake::ComponentPositions& components) { return levelFrom(components, 0); }
LevelLists nestedLevel(const intake::ComponentPositions& components) { return levelFrom(components, 6); }

void sortPositions(std::span<int> list) { std::sort(list.begin(), list.end()); }

int collapseRunsToLast(std::span<const int> src, std::span<int> dst) { return filterRuns(toLast, src, dst); }
int keepRunMembers(std::span<const int> src, std::span<int> dst) { return filterRuns(runMembers, src, dst); }
int collapseRunsToFirst(std::span<const int> src, std::span<int> dst) { return filterRuns(toFirst, src, dst); }
int dropRunEnds(std::span<const int> src, std::span<int> dst) { return filterRuns(withoutEnds, src, dst); }
int dropRunStarts(std::span<const int> src, std::span<int> dst) { return filterRuns(withoutStarts, src, dst); }

// For 1, 1, 0, 2, 0, 3 the result is 2, 1; a caller that needs the last run must end the values
// with 0 or less.
int positiveRunLengths(std::span<const int> values, std::span<int> out) {
    std::size_t written = 0;
    int run = 0;
    for (const int v : values) {
        if (v > 0) {
            ++run;
        } else if (run != 0) {
            if (written < out.size()) out[written++] = run;
            run = 0;
        }
    }
    return static_cast<int>(written);
}

// The result is not sorted: 2, 6 and 4 give 2, 6, 4. The run filters compare neighbours, so sort a
// joined list before filtering it.
int concatPositions(std::span<const int> a, std::span<const int> b, std::span<int> dst) {
    std::size_t written = 0;
    for (const auto part : {a, b}) {
        for (const int v : part) {
            if (written == dst.size()) return static_cast<int>(written);
            dst[written++] = v;
        }
    }
    return static_cast<int>(written);
}

}  // namespace quor::analysis
