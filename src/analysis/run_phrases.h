// Run phrases of the attributive-object, attributive-subject and adverbial-predicate checks:
// the untagged phrases the checks judge and the tagged ones that key the tagged follow-up
// tables after a proper verdict ("一个橘子d300"). A tagged phrase is its untagged phrase with
// the head slot's tag behind it, and both walks give the same class phrases. A compound
// clause's checks build members of their own level.
#pragma once
#include "analysis/run_walk.h"

namespace quor::analysis {

inline constexpr RunBuilder buildRunPhrases{untagged, ClauseLevel::main};

inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubj{attrSubjTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObj{attrObjTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPred{advPredTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubjJjc0{attrSubjTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObjJjc0{attrObjTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPredJjc0{advPredTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubjJjc1{attrSubjTagged, ClauseLevel::jjc1};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObjJjc1{attrObjTagged, ClauseLevel::jjc1};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPredJjc1{advPredTagged, ClauseLevel::jjc1};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrSubjJjc2{attrSubjTagged, ClauseLevel::jjc2};
inline constexpr RunBuilder buildTaggedRunPhrasesAttrObjJjc2{attrObjTagged, ClauseLevel::jjc2};
inline constexpr RunBuilder buildTaggedRunPhrasesAdvPredJjc2{advPredTagged, ClauseLevel::jjc2};

}  // namespace quor::analysis
