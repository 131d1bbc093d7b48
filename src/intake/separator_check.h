// The bytes around the tokens of the tagged text. Tokens follow each other without
// separators and a token's parts without blanks, so a control byte among the tokens, or a
// space at a token's start or right before its "_ss" or its "$", would join a word or a
// tag and change the verdicts unseen. After the last token only blanks may follow.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quor::intake {

// A message naming the first such byte, where it stands and how to remove it, or nullopt.
// `counts` place the token in its sentence; empty counts place it nowhere.
std::optional<std::string> checkSeparators(std::string_view text, std::span<const long> counts);

}  // namespace quor::intake
