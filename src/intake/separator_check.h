// The bytes around the tokens of the tagged text. Tokens follow each other without
// separators and a token's parts without blanks, so a control byte among the tokens, or a
// space or full-width space at a token's start, right before its "_ss" or its "$", or
// anywhere after its "_", would join a word, a sense code or a tag and change the verdicts
// unseen; inside a word it is part of the word, and a word of such blanks alone, standing
// whole before its "_ss", is a word like any other. After the last token only spaces, tabs
// and line ends may follow.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quor::intake {

// A message naming the first such byte (or full-width space), where it stands and how to
// remove it, or nullopt. The first byte of a token that must go is named, whatever rule it
// breaks; one that breaks several is named for the first of: a control byte, a blank
// starting the token, one before its "_ss", one before its "$", one after its "_".
// `counts` place the token in its sentence; empty counts place it nowhere.
std::optional<std::string> checkSeparators(std::string_view text, std::span<const long> counts);

}  // namespace quor::intake
