// Pair slots: for each of a check's four (first, second) position pairs, the words and
// category texts of the slots at those positions. One matcher serves the untagged pair
// words (pair_words.h) and every tagged pair-slot builder below; the builders differ only
// in their head tags and in where the tag stands: behind the head word ("一个橘子d300"
// once joined), or, in the predicate-complement slots of the main level and the embedded
// groups, in front of the predicate ("d200好了"). A compound clause's checks build members
// of their own level, with the tag behind the second word, also behind a complement
// ("走了f200").
#pragma once
#include <array>
#include <string>

#include "analysis/head_tags.h"
#include "analysis/phrase_inputs.h"

namespace quor::analysis {

struct PairSlots {
    // Entry 2m: the first word of pair slot m; entry 2m + 1: its second word.
    std::array<std::string, pairEntryCount> words;
    std::array<std::string, pairEntryCount> categories;

    // The checks' join of pair slot m: its pair phrase (tagged phrase, for a builder's
    // words) and its class phrase.
    std::string joinedWords(int m) const;
    std::string joinedCategories(int m) const;
};

// The matcher. Pair entry 2m is looked up among the first component's slots and entry
// 2m + 1 among the second's; a match copies that slot's word (tagged with the slot's tag
// where `place` says) and category into the entry's outputs; an entry that matches no slot
// leaves its outputs empty. Only the pair list's usable entries 0 to 7 are read, and only
// complete pairs: a last entry without partner is no pair and fills nothing.
PairSlots matchPairs(PositionSpan pairList, const SlotSource& first, const SlotSource& second, TagPlace place,
                     const HeadTags& tags);

// A member of the family: the kind it tags and the level whose tags it writes. First: the
// modifier (the predicate for predicate-complements); second: the head (the complement).
// The slots of the groups jjc1 and jjc2 stand from their sources' starts on in the
// nested-level lists that all groups share.
struct PairSlotBuilder {
    TaggedKind kind;
    ClauseLevel level;
    PairSlots operator()(PositionSpan pairList, const SlotSource& first, const SlotSource& second) const;
};

inline constexpr PairSlotBuilder buildPairSlotsAttrObj{attrObjTagged, ClauseLevel::main};
inline constexpr PairSlotBuilder buildPairSlotsAttrSubj{attrSubjTagged, ClauseLevel::main};
inline constexpr PairSlotBuilder buildPairSlotsAdvPred{advPredTagged, ClauseLevel::main};
inline constexpr PairSlotBuilder buildPairSlotsPredCompl{predComplTagged, ClauseLevel::main};
inline constexpr PairSlotBuilder buildPairSlotsAttrObjJjc0{attrObjTagged, ClauseLevel::jjc0};
inline constexpr PairSlotBuilder buildPairSlotsAttrSubjJjc0{attrSubjTagged, ClauseLevel::jjc0};
inline constexpr PairSlotBuilder buildPairSlotsAdvPredJjc0{advPredTagged, ClauseLevel::jjc0};
inline constexpr PairSlotBuilder buildPairSlotsPredComplJjc0{predComplTagged, ClauseLevel::jjc0};
inline constexpr PairSlotBuilder buildPairSlotsAttrObjJjc1{attrObjTagged, ClauseLevel::jjc1};
inline constexpr PairSlotBuilder buildPairSlotsAttrSubjJjc1{attrSubjTagged, ClauseLevel::jjc1};
inline constexpr PairSlotBuilder buildPairSlotsAdvPredJjc1{advPredTagged, ClauseLevel::jjc1};
inline constexpr PairSlotBuilder buildPairSlotsPredComplJjc1{predComplTagged, ClauseLevel::jjc1};
inline constexpr PairSlotBuilder buildPairSlotsAttrObjJjc2{attrObjTagged, ClauseLevel::jjc2};
inline constexpr PairSlotBuilder buildPairSlotsAttrSubjJjc2{attrSubjTagged, ClauseLevel::jjc2};
inline constexpr PairSlotBuilder buildPairSlotsAdvPredJjc2{advPredTagged, ClauseLevel::jjc2};
inline constexpr PairSlotBuilder buildPairSlotsPredComplJjc2{predComplTagged, ClauseLevel::jjc2};

}  // namespace quor::analysis
