// The run walk: one pass along a check's run list that joins the words of each run of
// adjacent positions into phrases. Modifier words are gathered; a head word closes what was
// gathered, with itself, into the outputs of its own slot ("一个小树" with the class phrase
// "数量类状态类草本植物"). The complement phrases are the same walk with the predicate as the
// modifier and the complement as the head. Tagged forms put the head slot's tag behind the
// head word, or, for predicate-complements, start every predicate afresh behind its slot's
// tag so that a phrase reads tag, last predicate, complement ("d200好了").
#pragma once
#include <string>

#include "analysis/head_tags.h"
#include "analysis/phrase_inputs.h"

namespace quor::analysis {

struct RunPhrases {
    SlotTexts phrases;       // output k: the phrase that head slot k closed
    SlotTexts classPhrases;  // its words' category texts, joined in the same order (no tag)
};

// Visits at most `count` entries of the run list (its usable part, a position repeated
// right after itself taken once). Inside a run an entry is taken as a modifier first, at a
// run's end as a head first; an entry in no run does nothing. Words that no head of their
// own run closes are dropped when the run ends, so nothing gathered in one run, one walk
// or one sentence ever leads a later phrase.
RunPhrases walkRuns(int count, PositionSpan runList, const SlotSource& modifier, const SlotSource& head,
                    TagPlace place, const HeadTags& tags);

// A member of the family: the kind it tags and the level whose tags it writes. The slots
// of the groups jjc1 and jjc2 stand from their sources' starts on in the nested-level lists
// that all groups share.
struct RunBuilder {
    TaggedKind kind;
    ClauseLevel level;
    RunPhrases operator()(int count, PositionSpan runList, const SlotSource& modifier,
                          const SlotSource& head) const;
};

}  // namespace quor::analysis
