/*
 * Packs chosen slot texts to the front of a fresh set.
 */
#include "analysis/slot_distribution.h"

namespace quor::analysis {

SlotTexts distributeSlots(std::span<const int> slotIndexList, const SlotTexts& source) {
    SlotTexts out;
    int copied = 0;
    for (const int v : slotIndexList) {
        // The list 0, 2, 1 copies slots 0 and 2; 1 is then below the two copied.
        if (v < 0 || v >= slotCount || v < copied) continue;
        out[static_cast<std::size_t>(copied)] = source[static_cast<std::size_t>(v)];
        ++copied;
    }
    return out;
}

}  // namespace quor::analysis
