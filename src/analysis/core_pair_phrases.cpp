/*
 * Joins the words and categories found at three positions into a phrase and its class phrase.
 * Record k fills entry k, so a skipped record does not shift later phrases.
 */
#include "analysis/core_pair_phrases.h"

#include <algorithm>

namespace quor::analysis {

CorePairPhrases assembleCorePairs(std::span<const CoreTriple, pairSlotCount> records, const SlotSource& first,
                                  const SlotSource& second) {
    CorePairPhrases out;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const CoreTriple& record = records[k];
        if (std::any_of(record.begin(), record.end(), [](int position) { return position < 1; })) continue;
        for (std::size_t w = 0; w < record.size(); ++w) {
            const SlotSource& side = w == 0 ? first : second;
            const int slot = slotAt(side, record[w], SlotReach::firstEightEntries);
            // Word and category are skipped together; if just the second position has no slot, the
            // first and third words are joined directly.
            if (slot < 0) continue;
            out.phrases[k] += side.words[static_cast<std::size_t>(slot)];
            out.classPhrases[k] += side.categories[static_cast<std::size_t>(slot)];
        }
    }
    return out;
}

}  // namespace quor::analysis
