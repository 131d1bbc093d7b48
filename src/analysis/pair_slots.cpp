/*
 * Looks up each position of a pair list among the slots of its side and copies out that slot's
 * texts, adding a tag where the kind asks for one. The joins then put the two halves of a pair
 * together.
 */
#include "analysis/pair_slots.h"

#include <algorithm>

namespace quor::analysis {

// Expects m from 0 to 3; if one half found no slot, the result is the other half alone.
std::string PairSlots::joinedWords(int m) const {
    return words[static_cast<std::size_t>(2 * m)] + words[static_cast<std::size_t>(2 * m + 1)];
}

std::string PairSlots::joinedCategories(int m) const {
    return categories[static_cast<std::size_t>(2 * m)] + categories[static_cast<std::size_t>(2 * m + 1)];
}

PairSlots matchPairs(PositionSpan pairList, const SlotSource& first, const SlotSource& second, TagPlace place,
                     const HeadTags& tags) {
    PairSlots out;
    // Entries are read two by two; a last entry without partner forms no pair.
    const int usable = std::min(usableLength(pairList), pairEntryCount);
    // Seven usable entries give 6, so the seventh is not looked up.
    const int entries = usable - usable % 2;
    for (int t = 0; t < entries; ++t) {
        const bool firstWord = t % 2 == 0;
        const SlotSource& side = firstWord ? first : second;
        const int k = slotAt(side, pairList[static_cast<std::size_t>(t)], SlotReach::firstEightEntries);
        if (k < 0) continue;
        const auto slot = static_cast<std::size_t>(k);
        std::string word = side.words[slot];
        // The tag belongs to the matched slot, not to the pair: entry 3 matching slot 0 gets
        // tags[0].
        if (place == TagPlace::afterHead && !firstWord) word += tags[slot];
        if (place == TagPlace::beforeModifier && firstWord) word.insert(0, tags[slot]);
        out.words[static_cast<std::size_t>(t)] = std::move(word);
        out.categories[static_cast<std::size_t>(t)] = side.categories[slot];
    }
    return out;
}

PairSlots PairSlotBuilder::operator()(PositionSpan pairList, const SlotSource& first, const SlotSource& second) const {
    return matchPairs(pairList, first, second, kind.place, tagsOf(kind, level));
}

}  // namespace quor::analysis
