// Small rewrites of GBK texts that the intake, the dialogue blocks and the scenes share.
#pragma once
#include <string>
#include <string_view>

namespace quor::intake {

// Replaces every occurrence of `pattern` that starts a character of `text` (GBK), searching
// again after each replacement, so that occurrences a deletion creates across its borders go too.
// An empty pattern changes nothing; a replacement that contains the pattern is applied
// once to each occurrence of the original text (no endless rewriting).
std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

// Longest word that the rewrite of sense digits takes; longer words are cut to it.
inline constexpr std::size_t recodeWordLimit = 59;

// Rewrites two sense digits of a tagged word: with n the index of the first character of
// `stopSet` in the word and k = n + offset, the result is the word's first k bytes, then
// `first` and `second` in place of the next two bytes, then the rest of the word with
// every "s" removed. An empty word gives an empty result.
std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second);

}  // namespace quor::intake
