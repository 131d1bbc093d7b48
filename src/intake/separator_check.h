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
#include <vector>

namespace quor::intake {

// What must go from among the tokens, and one removal of all of it: the control bytes
// first, then the blanks of the text as it stands without them (so that the blanks of a
// word made of blanks and a tab stay).
struct SeparatorFaults {
    // The first place of every kind of byte that must go (what it is, where it stands, the
    // rule it breaks), in the text's order, those at one place of one token joined, then
    // how to remove them all: "a carriage return at byte 63 and a line end at byte 64 stand
    // before token 5 (sentence 2, token 1), but ...: remove them, for instance with ...".
    // Empty when nothing must go.
    std::string said;
    // For each byte of the text, whether that removal takes it from among the tokens.
    std::vector<bool> removed;
};

// A byte that breaks two rules is named for the first of: a control byte, a blank starting
// the token, one before its "_ss", one before its "$", one after its "_". `counts` place
// the tokens in their sentences; empty counts place them nowhere. A byte is named where
// `writtenAt` says it stands as written (one entry for each byte of the text).
SeparatorFaults checkSeparators(std::string_view text, std::span<const long> counts,
                                std::span<const std::size_t> writtenAt);

// Where the tokens end: right after the last "$" when only blanks and control bytes follow
// it, else before the spaces, tabs and line ends that end the text (an unfinished token).
std::size_t tokensEnd(std::string_view text);

}  // namespace quor::intake
