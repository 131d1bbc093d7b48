// The bytes around the tokens of the tagged text. Tokens follow each other without
// separators and a token's parts without blanks, so a control byte among the tokens, or a
// space or full-width space at a token's start, right before its "_ss" or its "$", or
// anywhere after its "_", would join a word, a sense code or a tag and change the verdicts
// unseen; inside a word it is part of the word, and a word of such blanks alone, standing
// whole before its "_ss", is a word like any other. Blanks and control bytes after the last
// token (a final line end, an end-of-file byte) are read by nothing but the start-up trace,
// which prints them: they may stand there.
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

// Where the tokens end: right after the last "$" when only blanks and control bytes follow
// it, else before the spaces, tabs and line ends that end the text (an unfinished token).
std::size_t tokensEnd(std::string_view text);

}  // namespace quor::intake
