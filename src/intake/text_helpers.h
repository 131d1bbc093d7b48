// The tagged text with its masks read as zeros, which the intake reads it as, and the rewrite
// of a tagged word's sense digits, which the dialogue blocks share.
#pragma once
#include <string>
#include <string_view>

namespace quor::intake {

// The tagged text as the program reads it: every "@" (the mask of the token cutting) turned
// into "0" before anything else, in a word, a sense code or a tag alike.
std::string& readMasksAsZero(std::string& text);

// Longest word that the rewrite of sense digits takes; longer words are cut to it.
inline constexpr std::size_t recodeWordLimit = 59;

// Rewrites two sense digits of a tagged word: with n the index of the first character of
// `stopSet` in the word and k = n + offset, the result is the word's first k bytes, then
// `first` and `second` in place of the next two bytes, then the rest of the word with
// every "s" removed. An empty word gives an empty result.
std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second);

}  // namespace quor::intake
