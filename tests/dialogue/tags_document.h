// The list of part-of-speech tags, docs/tags.md, from the program's own tables: the tags in
// their order, with the sense table that the word action sends a token of each tag to, the
// category table its first letter picks in each component, where the acting and the
// completion send it, and what becomes of a tag outside the list.
#pragma once
#include <string>
#include <string_view>

#include "dialogue/completion_routes.h"

namespace quor::dialogue::testing {

// The command that writes docs/tags.md again.
inline constexpr std::string_view tagsDocRegenerate = "cmake --build build --target tags-doc";

// A tag or a name as the list writes it: "`v`".
std::string code(std::string_view text);
// A word of the completion as the list names it: "a one-word adverbial, as a predicate".
std::string completionWordText(const CompletionRoute& route);

// The list, in GBK; std::logic_error when a table holds what the list cannot name.
std::string tagsDocument();

}  // namespace quor::dialogue::testing
