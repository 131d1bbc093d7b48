/*
 * Marks word positions by clause and thins the marks to the list that numbers a component's slots.
 * markClauseRow fills one clause's row through clauseMark, addRow sums rows, and keepMarkers
 * filters a row of marks. Each loop over positions is bounded by examinedPositions, so a larger or
 * negative count cannot leave a PositionRow.
 */
#include "analysis/slot_partition.h"

#include <algorithm>

namespace quor::analysis {

int clauseMark(int code, int component, int marker, int otherMark, OtherWord other) {
    // The component's own words are settled first, so `other` matters only for positive codes of
    // other components.
    if (code == component) return marker;
    if (code <= 0) return 0;
    switch (other) {
    case OtherWord::marked:
    case OtherWord::markedIfRoleHeld:  // the caller has settled the role
        return otherMark;
    case OtherWord::keepsCode:
        return code;
    case OtherWord::unmarked:
        break;
    }
    return 0;
}

void markClauseRow(std::span<const int> codes, int count, int component, int marker, int otherMark, OtherWord other,
                   PositionRow& out) {
    for (int i = 0; i < examinedPositions(count); ++i) {
        const auto at = static_cast<std::size_t>(i);
        const int code = at < codes.size() ? codes[at] : 0;
        out[at] = clauseMark(code, component, marker, otherMark, other);
    }
}

// Where the other rows hold 0, the sum is just the one clause's mark.
void addRow(const PositionRow& row, int count, PositionRow& sum) {
    for (int i = 0; i < examinedPositions(count); ++i) sum[static_cast<std::size_t>(i)] += row[static_cast<std::size_t>(i)];
}

KeptMarkers keepMarkers(std::span<const int> markers, int count, std::span<const int> dropped, int capacity) {
    KeptMarkers kept;
    const int room = std::clamp(capacity, 0, keptMarkerLimit);
    const auto n = std::min(static_cast<std::size_t>(examinedPositions(count)), markers.size());
    // The room is tested before each marker, so a full list ends the scan and later markers are
    // lost. With 0 dropped, marks 1, 0, 2, 1 give 1, 2, 1.
    for (std::size_t i = 0; i < n && kept.count < room; ++i) {
        if (std::find(dropped.begin(), dropped.end(), markers[i]) == dropped.end()) {
            kept.values[static_cast<std::size_t>(kept.count++)] = markers[i];
        }
    }
    return kept;
}

int examinedPositions(int positionCount) { return std::clamp(positionCount, 0, markedPositionLimit); }

}  // namespace quor::analysis
