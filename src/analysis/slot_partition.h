// Slot partition: which WordSlots of one component belong to which clause of a sentence.
// Every word position is marked with the clause its word belongs to; the non-zero marks
// that are kept, in position order, number the component's slots (the k-th kept mark is
// slot index k); each clause's list then holds the indexes that carry its marker.
// The steps here serve every partition: for embedded groups and for compound clauses.
#pragma once
#include <array>
#include <span>

#include "analysis/position_lists.h"

namespace quor::analysis {

using PositionRow = std::array<int, markedPositionLimit>;  // one entry per word position

inline constexpr int slotIndexListCapacity = 10;
inline constexpr int keptMarkerLimit = 20;  // the longest kept-marker list of any partition
using SlotIndexList = IntList<slotIndexListCapacity>;
using KeptMarkers = IntList<keptMarkerLimit>;

// How a clause row marks a word of its clause whose component is another one.
enum class OtherWord {
    unmarked,          // 0
    markedIfRoleHeld,  // the clause's other-word mark when its group fills the component, else 0
    marked,            // the clause's other-word mark
    keepsCode,         // its own component code
};

// The mark of one position of a clause row whose code is `code`, for component K.
int clauseMark(int code, int component, int marker, int otherMark, OtherWord other);

// Marks positions 0 to count - 1 of a row (count at most markedPositionLimit); a code past
// the end of `codes` reads as 0. Positions from count on keep what `out` held.
void markClauseRow(std::span<const int> codes, int count, int component, int marker, int otherMark, OtherWord other,
                   PositionRow& out);

// Adds `row` into `sum` at positions 0 to count - 1.
void addRow(const PositionRow& row, int count, PositionRow& sum);

// The markers of positions 0 to count - 1 in order, without the dropped values, at most
// `capacity` of them.
KeptMarkers keepMarkers(std::span<const int> markers, int count, std::span<const int> dropped, int capacity);

// The indexes of the kept markers equal to `marker`, ascending, cut at the list's capacity.
template <std::size_t N>
void listMarkerIndexes(const KeptMarkers& kept, int marker, IntList<N>& list) {
    list.write([&](std::span<int> d) {
        std::size_t n = 0;
        for (int j = 0; j < kept.length() && n < d.size(); ++j) {
            if (kept.at(j) == marker) d[n++] = j;
        }
        return static_cast<int>(n);
    });
}

// The number of positions a partition examines: positionCount, at most markedPositionLimit.
int examinedPositions(int positionCount);

}  // namespace quor::analysis
