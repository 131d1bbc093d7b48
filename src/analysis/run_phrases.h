// Run phrases of the attributive-object, attributive-subject and adverbial-predicate checks:
// the untagged phrases the checks judge and the tagged ones that key the tagged follow-up
// tables after a proper verdict ("一个橘子d300"). A tagged phrase is its untagged phrase with
// the head slot's tag behind it, and both walks give the same class phrases.
// The builders for the groups jjc1, jjc2 and compound clauses are not yet reachable.
#pragma once
#include "analysis/run_walk.h"

namespace quor::analysis {

inline constexpr RunBuilder buildRunPhrases{untagged, ClauseLevel::main};
inline constexpr GroupRunBuilder buildRunPhrasesInClause{untagged, ClauseLevel::main};

inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubj{attrSubjTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObj{attrObjTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPred{advPredTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubjJjc0{attrSubjTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObjJjc0{attrObjTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPredJjc0{advPredTagged, ClauseLevel::jjc0};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAttrSubjJjc1{attrSubjTagged, ClauseLevel::jjc1};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAttrObjJjc1{attrObjTagged, ClauseLevel::jjc1};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAdvPredJjc1{advPredTagged, ClauseLevel::jjc1};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAttrSubjJjc2{attrSubjTagged, ClauseLevel::jjc2};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAttrObjJjc2{attrObjTagged, ClauseLevel::jjc2};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesAdvPredJjc2{advPredTagged, ClauseLevel::jjc2};

// A compound clause, with the eight tags its caller passes behind the head word.
inline RunPhrases buildTaggedRunPhrasesCompound(const HeadTags& tags, int count, PositionSpan runList,
                                                const SlotSource& modifier, const SlotSource& head) {
    return walkRuns(count, runList, modifier, head, TagPlace::afterHead, tags);
}

}  // namespace quor::analysis
