// One component's slots for the phrase tests: its position list as the pairing wrote it,
// and the words and categories of its slots; and the builders a compound clause's check uses.
#pragma once
#include <vector>

#include <gtest/gtest.h>

#include "analysis/level_checks.h"
#include "analysis/phrase_inputs.h"

namespace quor::analysis::testing {

struct TestSlots {
    std::vector<int> positions;
    SlotTexts words{};
    SlotTexts categories{};

    SlotSource source(int start = 0) const { return SlotSource{positions, words, categories, start}; }
};

// The modifier check of `kind` that compound clause `clause` runs, with its builders.
inline ModifierCheck compoundCheck(int clause, ModifierKind kind) {
    for (const ModifierCheck& check : compoundModifierChecks(clause))
        if (check.pairing == kind) return check;
    ADD_FAILURE() << "compound clause " << clause << " runs no check of that kind";
    return {kind, {untagged, ClauseLevel::main}, {untagged, ClauseLevel::main}};
}

}  // namespace quor::analysis::testing
