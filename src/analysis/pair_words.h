// Pair words: the untagged words and category texts of a check's four pair slots, from
// which the checks join each slot's pair phrase and class phrase. Every check kind at every
// clause level uses `copyPairWords`; in the groups jjc1 and jjc2 the sources start
// part-way into the nested-level lists.
#pragma once
#include "analysis/pair_slots.h"

namespace quor::analysis {

inline constexpr PairSlotBuilder copyPairWords{untagged, ClauseLevel::main};

}  // namespace quor::analysis
