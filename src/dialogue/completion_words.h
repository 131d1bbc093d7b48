// The words the fragment completion sends: the placeholder keys coded with the sentence
// type, a slot's tag as the completion reads it from its annotation, and a word re-coded
// as a word of a simple sentence.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quor::dialogue {

// 谓语00_ss00200T00v, T the sentence type: the verb of a sentence that has none;
// nullopt outside types 4 to 7.
std::optional<std::string> predicatePlaceholder(int sentenceType);
// 精灵0_ss00100T00n: the actor of a sentence that has no subject; nullopt outside 4 to 7.
std::optional<std::string> subjectPlaceholder(int sentenceType);
// 精灵_ss00100T00n: the actor of a predicate with a complement; only for types 4, 6 and 7.
std::optional<std::string> spiritSubject(int sentenceType);
// The object played beside an object with its attributive, whatever the type.
inline constexpr std::string_view spiritObject = "精灵_ss00300700n";

// The annotation with its first 10 characters (of a 20-byte copy) and then every "0"
// deleted: the tag, behind a non-zero eighth sense digit ("1v") when there is one.
std::string extractTag(std::string_view annotation);

// The word with sense digits 1 and 2, or 1 to 3, set to `digits` (2 or 3 characters).
std::string withLeadingDigits(std::string_view word, std::string_view digits);

}  // namespace quor::dialogue
