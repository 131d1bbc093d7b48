// Replacing a pattern in GBK text wherever it starts a character: the second byte of a
// double-byte character never starts a match. The intake and the dialogue blocks rewrite
// their texts so.
#pragma once
#include <string>
#include <string_view>

namespace quor::platform {

// Replaces every occurrence of `pattern` that starts a character of `text` (GBK), searching
// again after each replacement, so that occurrences a deletion creates across its borders go too.
// An empty pattern changes nothing; a replacement that contains the pattern is applied
// once to each occurrence of the original text (no endless rewriting).
std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement);

}  // namespace quor::platform
