/*
 * Decides how much of a position list counts and finds the slot that stands at a given position.
 */
#include "analysis/phrase_inputs.h"

#include <algorithm>

namespace quor::analysis {

int usableLength(PositionSpan list) {
    int length = 0;
    for (const int v : list) {
        // For 2, 5, 5, 9 the length is 2, because the repeated 5 ends the usable part.
        if (v >= notAPosition || (length > 0 && v <= list[static_cast<std::size_t>(length) - 1])) break;
        ++length;
    }
    return length;
}

PositionSpan positionsOf(const intake::PositionList& list) {
    const int count = std::clamp(list.count, 0, intake::positionListCapacity);
    return PositionSpan(list.positions).first(static_cast<std::size_t>(count));
}

int slotAt(const SlotSource& side, int position, SlotReach reach) {
    const long long usable = usableLength(side.positions);
    const long long end = reach == SlotReach::firstEightEntries ? std::min<long long>(usable, slotCount) : usable;
    for (int k = 0; k < slotCount; ++k) {
        // The wider type keeps a large start plus k from overflowing.
        const long long entry = static_cast<long long>(side.start) + k;
        if (entry < 0) continue;
        // Entries rise with k, so no later slot can be in range.
        if (entry >= end) break;
        if (side.positions[static_cast<std::size_t>(entry)] == position) return k;
    }
    return -1;
}

}  // namespace quor::analysis
