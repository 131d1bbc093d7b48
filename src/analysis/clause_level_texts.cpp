/*
 * Copies one text field at a time out of the sentence's word slots, so the phrase builders can
 * read a level by component code.
 */
#include "analysis/clause_level_texts.h"

namespace quor::analysis {

ClauseLevelTexts ClauseLevelTexts::clauseLevel(const WordSlots& slots, const intake::ComponentPositions& positions) {
    ClauseLevelTexts level;
    // Unqualified, the name would find this static member instead of the namespace function.
    level.lists = analysis::clauseLevel(positions);
    for (int c = 1; c <= componentCount; ++c) {
        level.words[static_cast<std::size_t>(c)] = slotTextsOf(slots, c, &WordSlot::word);
        level.categories[static_cast<std::size_t>(c)] = slotTextsOf(slots, c, &WordSlot::category);
    }
    return level;
}

SlotTexts slotTextsOf(const WordSlots& slots, int component, std::string WordSlot::*field) {
    SlotTexts texts;
    // Slots are numbered from 1, texts from 0.
    for (int k = 0; k < slotsPerComponent; ++k) texts[static_cast<std::size_t>(k)] = slots.slot(component, k + 1).*field;
    return texts;
}

}  // namespace quor::analysis
