// Core pair phrases of the subject-predicate and predicate-object checks: from a record of
// three positions (first word, paired second word, further second word) the three-word
// phrase the check judges in place of the plain pair, with its class phrase: 他 想 拿 give
// "他想拿" and "人类心理动词行为动词".
#pragma once
#include <array>
#include <span>
#include <string>

#include "analysis/core_pair_positions.h"
#include "analysis/phrase_inputs.h"

namespace quor::analysis {

// The records' positions are in the numbering of the lists that go with them (word
// positions, or sequence ranks in the embedded-clause analyses).
struct CorePairPhrases {
    std::array<std::string, pairSlotCount> phrases;       // phrase k from record k
    std::array<std::string, pairSlotCount> classPhrases;
};

// A record with a position below 1 is empty and leaves its slot's outputs empty (the
// callers zero their records, so 0 reads as "not written"). Otherwise each of its three
// positions adds the word and category of the slot at it, first-component slots for the
// first, second-component slots for the other two; a position at no slot adds nothing.
CorePairPhrases assembleCorePairs(std::span<const CoreTriple, pairSlotCount> records, const SlotSource& first,
                                  const SlotSource& second);

// The simple sentence and every compound clause (lists of word positions) ...
inline CorePairPhrases buildCorePairPhrases(std::span<const CoreTriple, pairSlotCount> records,
                                            const SlotSource& first, const SlotSource& second) {
    return assembleCorePairs(records, first, second);
}
// ... and the main clause and groups of the embedded-clause analyses (lists of ranks).
inline CorePairPhrases buildCorePairPhrasesInClause(std::span<const CoreTriple, pairSlotCount> records,
                                                    const SlotSource& first, const SlotSource& second) {
    return assembleCorePairs(records, first, second);
}

}  // namespace quor::analysis
