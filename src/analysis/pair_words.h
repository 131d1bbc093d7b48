// Pair words: the untagged words and category texts of a check's four pair slots, from
// which the checks join each slot's pair phrase and class phrase. Every check kind at every
// clause level uses `copyPairWords`; the modifier kinds of the groups jjc1 and jjc2, whose
// words stand part-way into the nested-level lists, use `copyPairWordsInClause` (head
// start first, then modifier start).
// `copyPairWordsInClause` is built and tested but not yet reachable.
#pragma once
#include "analysis/pair_slots.h"

namespace quor::analysis {

inline constexpr PairSlotBuilder copyPairWords{untagged, ClauseLevel::main};
inline constexpr GroupPairSlotBuilder copyPairWordsInClause{untagged, ClauseLevel::main};

}  // namespace quor::analysis
