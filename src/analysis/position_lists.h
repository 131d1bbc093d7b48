// Position lists: ascending word positions of one component or clause, and the integer
// algebra on them (sorting, runs of adjacent positions, joining two lists). Every list
// carries its length; nothing here reads or writes past a list's length or capacity.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "world/intake_state.h"

namespace quor::analysis {

// 200 and above is never a word position; a reader past a list's end sees this value.
inline constexpr int positionEnd = 200;

// Rows with one entry per word position (component codes, clause marks) cover this many
// positions; the partitions and the core pairs by marks look at no position past it.
inline constexpr int markedPositionLimit = 20;

// A caller-owned list of ints with its length. Writers set `count` to what they wrote and
// leave the entries after it as they were (earlier sentences' values may stand there).
template <std::size_t N>
struct IntList {
    static constexpr int capacity = static_cast<int>(N);
    std::array<int, N> values{};
    int count = 0;

    int length() const { return std::clamp(count, 0, capacity); }
    std::span<const int> view() const { return std::span<const int>(values).first(static_cast<std::size_t>(length())); }
    std::span<int> span() { return std::span<int>(values).first(static_cast<std::size_t>(length())); }
    // Entry i; past the length the end marker, which matches no word position.
    int at(int i) const { return i >= 0 && i < length() ? values[static_cast<std::size_t>(i)] : positionEnd; }
    // Copies `src`, cut at the capacity, to the front and makes it the list.
    void assign(std::span<const int> src) {
        const auto n = std::min(src.size(), N);
        std::copy_n(src.begin(), n, values.begin());
        count = static_cast<int>(n);
    }
    // Fills the list through writer(values), which returns how many entries it wrote.
    template <typename Writer>
    void write(Writer&& writer) { count = std::clamp(writer(std::span<int>(values)), 0, capacity); }
};

// The first n entries of a list (none for n <= 0, at most the whole array).
inline std::span<const int> firstEntries(std::span<const int> list, int n) {
    return list.first(static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(n, 0, static_cast<std::ptrdiff_t>(list.size()))));
}

// The six component lists of one clause level, subject to complement, each cut to its count.
struct LevelLists {
    std::array<std::span<const int>, 6> byComponent{};
    // The list of a component code 1 to 6; empty for any other code.
    std::span<const int> of(int component) const {
        return component >= 1 && component <= 6 ? byComponent[static_cast<std::size_t>(component - 1)]
                                                : std::span<const int>{};
    }
};

// The two components a check kind pairs: the one whose word comes first, and the other.
struct CheckSides {
    int first;
    int second;
};

// The clause-level lists (the main clause's or a compound sentence's words) and the
// embedded-level lists (the words of all embedded groups) of the sentence.
LevelLists clauseLevel(const intake::ComponentPositions& components);
LevelLists nestedLevel(const intake::ComponentPositions& components);

// Sorts the list ascending in place; equal values stay.
void sortPositions(std::span<int> list);

// The run filters. Each walks src in order and writes the entries it keeps to the front
// of dst, at most dst.size() of them, and returns how many it wrote. An entry has a
// consecutive predecessor (successor) when the entry before (after) it inside src is
// exactly one less (more); nothing outside src is looked at.
int collapseRunsToLast(std::span<const int> src, std::span<int> dst);   // last of each run, isolated ones
int keepRunMembers(std::span<const int> src, std::span<int> dst);       // members of runs of two or more
int collapseRunsToFirst(std::span<const int> src, std::span<int> dst);  // first of each run, isolated ones
int dropRunEnds(std::span<const int> src, std::span<int> dst);          // all but the last of each run
int dropRunStarts(std::span<const int> src, std::span<int> dst);        // all but the first of each run

// The length of every completed run of positive values; a run still open at the end of
// `values` is not written. Writes at most out.size() entries and returns how many.
int positiveRunLengths(std::span<const int> values, std::span<int> out);

// a followed by b, cut at dst.size(); returns how many entries it wrote.
int concatPositions(std::span<const int> a, std::span<const int> b, std::span<int> dst);

}  // namespace quor::analysis
