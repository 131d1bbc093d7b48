// Complement phrases of the predicate-complements check: the run walk with the predicate as
// the modifier and the complement as the head, so that every complement closes the
// predicates gathered before it in its run ("好了"). Their tagged forms start each predicate
// afresh behind its slot's tag and so read tag, last predicate, complement ("d200好了"),
// while the class phrase keeps every gathered predicate's category, as the untagged walk's.
// Arguments: the predicate first, the complement second; in the groups jjc1 and jjc2 the
// complement's start first, then the predicate's.
// The builders for the groups jjc1, jjc2 and compound clauses are not yet reachable.
#pragma once
#include <array>

#include "analysis/run_walk.h"

namespace quor::analysis {

inline constexpr RunBuilder buildComplementPhrases{untagged, ClauseLevel::main};

// `groupStarts`: the words of the earlier groups per component, subject to complement; the
// predicate's and the complement's are read.
inline RunPhrases buildComplementPhrasesInClause(int count, const std::array<int, 6>& groupStarts,
                                                 PositionSpan runList, const SlotSource& predicate,
                                                 const SlotSource& complement) {
    return GroupRunBuilder{untagged, ClauseLevel::main}(count, groupStarts[intake::Component::complement - 1],
                                                        groupStarts[intake::Component::predicate - 1], runList,
                                                        predicate, complement);
}

inline constexpr RunBuilder buildTaggedRunPhrasesPredCompl{predComplTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesPredComplJjc0{predComplTagged, ClauseLevel::jjc0};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesPredComplJjc1{predComplTagged, ClauseLevel::jjc1};
inline constexpr GroupRunBuilder buildTaggedRunPhrasesPredComplJjc2{predComplTagged, ClauseLevel::jjc2};

// A compound clause: the tagged form, with the eight tags its caller passes.
inline RunPhrases buildComplementPhrasesCompound(const HeadTags& tags, int count, PositionSpan runList,
                                                 const SlotSource& predicate, const SlotSource& complement) {
    return walkRuns(count, runList, predicate, complement, TagPlace::beforeModifier, tags);
}

}  // namespace quor::analysis
