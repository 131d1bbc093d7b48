/*
 * Bounds every access to the token ends and position lists: an index outside gives -1 or changes
 * nothing, and a full list refuses the position.
 */
#include "world/intake_state.h"

namespace quor::intake {

int TokenEnds::at(int k) const {
    if (k == -1) return sentinel_;
    if (k < 0 || k >= size()) return -1;
    return ends_[static_cast<std::size_t>(k)];
}

void TokenEnds::finish(int k) {
    if (k == -1) sentinel_ = -1;
    else if (k >= 0 && k < size()) ends_[static_cast<std::size_t>(k)] = -1;
}

bool PositionList::append(int position) {
    if (count >= positionListCapacity) return false;
    positions[static_cast<std::size_t>(count++)] = position;
    return true;
}

void ComponentPositions::reset() {
    for (int p = 0; p < positionCount && p < maxPositions; ++p) {
        const auto i = static_cast<std::size_t>(p);
        mainComponentAt[i] = mainNestedComponentAt[i] = clauseComponentAt[i] = clauseNestedComponentAt[i] = 0;
    }
    positionCount = mainWordCount = mainNestedWordCount = clauseWordCount = clauseNestedWordCount = 0;
    // Only the counts drop to zero; old positions stay in the lists until append overwrites them.
    zeroListCounts();
    clauseSizes = {};
}

}  // namespace quor::intake
