/*
 * Gathers the builders' output into the four slots that the collocation engine judges; texts that
 * no builder supplies stay empty.
 */
#include "analysis/check_slots.h"

namespace quor::analysis {
namespace {

void fillPairVariant(CheckSlots& slots, const PairSlots& words) {
    for (int k = 0; k < judgedSlots; ++k) {
        PairSlot& s = slots[static_cast<std::size_t>(k)];
        s.pairPhrase = words.joinedWords(k);
        s.pairClassPhrase = words.joinedCategories(k);
    }
}

}  // namespace

CheckSlots modifierCheckSlots(const PairSlots& words, const PairSlots& tagged, const RunPhrases& run,
                              const RunPhrases& taggedRun) {
    CheckSlots slots;
    fillPairVariant(slots, words);
    for (int k = 0; k < judgedSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Only the tagged words are needed, because the verdict compares untagged phrases and the
        // tagged text just feeds the tagged follow-up.
        slots[i].taggedPairPhrase = tagged.joinedWords(k);
        slots[i].runPhrase = run.phrases[i];
        slots[i].runClassPhrase = run.classPhrases[i];
        slots[i].taggedRunPhrase = taggedRun.phrases[i];
    }
    return slots;
}

CheckSlots coreCheckSlots(const PairSlots& words, const CorePairPhrases& core) {
    CheckSlots slots;
    fillPairVariant(slots, words);
    // The tagged phrases stay empty for the core kinds, whose bindings have no tagged follow-up to
    // use them.
    for (int k = 0; k < judgedSlots; ++k) {
        const auto i = static_cast<std::size_t>(k);
        slots[i].runPhrase = core.phrases[i];
        slots[i].runClassPhrase = core.classPhrases[i];
    }
    return slots;
}

}  // namespace quor::analysis
