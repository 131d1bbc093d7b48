// Slot distribution: gives a clause level of an embedded-clause analysis or of a compound
// sentence slot texts of its own, the listed slots' texts packed to the front in list order.
#pragma once
#include <span>

#include "analysis/phrase_inputs.h"

namespace quor::analysis {

// `slotIndexList` holds, with its length, the slot indexes of one component that belong to
// one clause level. An index 0 to 7 that is not below the number of texts copied so far is
// copied to the next output; any other entry is passed over. Outputs not reached are empty.
SlotTexts distributeSlots(std::span<const int> slotIndexList, const SlotTexts& source);

}  // namespace quor::analysis
