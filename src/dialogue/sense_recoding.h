// The rewrite of two sense digits of a tagged word, with which the dialogue blocks and the
// completion put a word into another role.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quor::dialogue {

// Longest word that the rewrite of sense digits takes; longer words are cut to it.
inline constexpr std::size_t recodeWordLimit = 59;

// Rewrites two sense digits of a tagged word: with n the index of the first character of
// `stopSet` in the word and k = n + offset, the result is the word's first k bytes, then
// `first` and `second` in place of the next two bytes, then the rest of the word with
// every "s" removed. An empty word gives an empty result.
std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second);

}  // namespace quor::dialogue
