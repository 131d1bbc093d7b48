// The slot texts of one clause level as the phrase builders read them: per component, the
// eight words and eight category texts, and the component's position list.
#pragma once
#include <array>

#include "analysis/phrase_inputs.h"
#include "analysis/position_lists.h"
#include "world/word_slots.h"

namespace quor::analysis {

struct ClauseLevelTexts {
    std::array<SlotTexts, componentCount + 1> words{};       // indexed by component code
    std::array<SlotTexts, componentCount + 1> categories{};
    LevelLists lists;

    // The clause-level words of the sentence's slots, with the clause-level position lists.
    static ClauseLevelTexts clauseLevel(const WordSlots& slots, const intake::ComponentPositions& positions);

    SlotSource source(int component) const {
        const auto c = static_cast<std::size_t>(component);
        return {lists.of(component), words[c], categories[c], 0};
    }
};

// One text field of a component's eight word slots, slot 1 first: the clause-level or the
// nested-level words or categories.
SlotTexts slotTextsOf(const WordSlots& slots, int component, std::string WordSlot::*field);

}  // namespace quor::analysis
