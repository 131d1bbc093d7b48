// Filling a check's four pair slots from the builders' outputs: the pair words (joined into
// pair and class phrases), the tagged pair slots, and the run or core phrases.
#pragma once
#include "analysis/collocation_check.h"
#include "analysis/core_pair_phrases.h"
#include "analysis/pair_slots.h"
#include "analysis/run_walk.h"

namespace quor::analysis {

CheckSlots modifierCheckSlots(const PairSlots& words, const PairSlots& tagged, const RunPhrases& run,
                              const RunPhrases& taggedRun);
CheckSlots coreCheckSlots(const PairSlots& words, const CorePairPhrases& core);

}  // namespace quor::analysis
