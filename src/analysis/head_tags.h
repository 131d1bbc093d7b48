// Head tags: the text that names a tagged phrase's clause level, head component and slot,
// as the tagged follow-up tables key it: "d300" at the main level, "d_300", "d_3_00" and
// "d_3_0_0" in the first to third embedded group, "f300" and "fa300" .. "fe300" in clauses
// 1 to 6 of a compound sentence (shown for object slot 0).
#pragma once
#include <array>
#include <string>

#include "analysis/phrase_inputs.h"
#include "world/intake_state.h"

namespace quor::analysis {

enum class ClauseLevel { main, jjc0, jjc1, jjc2, clause1, clause2, clause3, clause4, clause5, clause6 };

// The level of compound clause 1 to 6 (a number outside is taken as the nearer end).
ClauseLevel compoundClause(int clause);

// `component` is the head's ComponentCode digit (1 subject, 2 predicate, 3 object; the
// predicate-complements check uses 2), `slot` the head slot 0 to 7.
std::string headTag(ClauseLevel level, int component, int slot);

// Tag k for slot k: the eight tags of one level and head component.
using HeadTags = std::array<std::string, slotCount>;
HeadTags headTags(ClauseLevel level, int component);

// Where a phrase carries its head tag: behind the head word, or in front of the modifier
// (the predicate of predicate-complements: "d200好了").
enum class TagPlace { none, afterHead, beforeModifier };

// What a check kind's tagged phrases carry: the head's component digit and the tag's place.
struct TaggedKind {
    int headComponent;
    TagPlace place;
};
inline constexpr TaggedKind untagged{intake::Component::none, TagPlace::none};
inline constexpr TaggedKind attrObjTagged{intake::Component::object, TagPlace::afterHead};
inline constexpr TaggedKind attrSubjTagged{intake::Component::subject, TagPlace::afterHead};
inline constexpr TaggedKind advPredTagged{intake::Component::predicate, TagPlace::afterHead};
inline constexpr TaggedKind predComplTagged{intake::Component::predicate, TagPlace::beforeModifier};

// The tags a member of `kind` writes at `level`; none for an untagged member.
HeadTags tagsOf(TaggedKind kind, ClauseLevel level);

}  // namespace quor::analysis
