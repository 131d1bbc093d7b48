// Complement phrases of the predicate-complements check: the run walk with the predicate as
// the modifier and the complement as the head, so that every complement closes the
// predicates gathered before it in its run ("好了"). Their tagged forms start each predicate
// afresh behind its slot's tag and so read tag, last predicate, complement ("d200好了"),
// while the class phrase keeps every gathered predicate's category, as the untagged walk's.
// Arguments: the predicate first, the complement second. A compound clause's check builds
// a member of its own level.
#pragma once
#include "analysis/run_walk.h"

namespace quor::analysis {

inline constexpr RunBuilder buildComplementPhrases{untagged, ClauseLevel::main};

inline constexpr RunBuilder buildTaggedRunPhrasesPredCompl{predComplTagged, ClauseLevel::main};
inline constexpr RunBuilder buildTaggedRunPhrasesPredComplJjc0{predComplTagged, ClauseLevel::jjc0};
inline constexpr RunBuilder buildTaggedRunPhrasesPredComplJjc1{predComplTagged, ClauseLevel::jjc1};
inline constexpr RunBuilder buildTaggedRunPhrasesPredComplJjc2{predComplTagged, ClauseLevel::jjc2};

}  // namespace quor::analysis
