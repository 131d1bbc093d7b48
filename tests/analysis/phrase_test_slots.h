// One component's slots for the phrase tests: its position list as the pairing wrote it,
// and the words and categories of its slots.
#pragma once
#include <vector>

#include "analysis/phrase_inputs.h"

namespace quor::analysis::testing {

struct TestSlots {
    std::vector<int> positions;
    SlotTexts words{};
    SlotTexts categories{};

    SlotSource source(int start = 0) const { return SlotSource{positions, words, categories, start}; }
};

}  // namespace quor::analysis::testing
