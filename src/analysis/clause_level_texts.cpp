#include "analysis/clause_level_texts.h"

namespace quor::analysis {

ClauseLevelTexts ClauseLevelTexts::clauseLevel(const WordSlots& slots, const intake::ComponentPositions& positions) {
    ClauseLevelTexts level;
    level.lists = analysis::clauseLevel(positions);
    for (int c = 1; c <= componentCount; ++c) {
        for (int k = 0; k < slotsPerComponent; ++k) {
            const WordSlot& slot = slots.slot(c, k + 1);
            level.words[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = slot.word;
            level.categories[static_cast<std::size_t>(c)][static_cast<std::size_t>(k)] = slot.category;
        }
    }
    return level;
}

}  // namespace quor::analysis
