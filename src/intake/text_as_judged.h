// The tagged text as the input check judges it: the masks read as zeros, each stretch of
// bytes no GBK text as the characters meant, and each "$" that a tagger dropped written in,
// with where each byte stands in the text as written, so that every fault is named there.
// Bytes no GBK text after the last token, with nothing but blanks and control bytes beside
// them, are no token: they are judged as blanks, which may stand there.
//
// A tagger that drops a token's "$" runs its tag into the next word, so that a word's "_ss"
// follows a whole tag: the "$" is missing right after the tag, the ASCII letters and digits
// after the eight sense digits. Where the word is letters and digits too, the tag is the
// longest of the 96 tags that starts them, else all of them but the last. Blanks and control
// bytes, which the removals take, are passed over.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace quor::intake {

struct TextAsJudged {
    std::string text;
    // For each byte of `text` and its end, where it stands as written; a "$" written in, where
    // it is missing (at the byte it stands before).
    std::vector<std::size_t> writtenAt;
    std::vector<std::size_t> dollarsAdded;  // where each "$" written in stands in `text`
};

// `damaged` are the stretches of `given` that are no GBK text, in the text's order.
TextAsJudged textAsJudged(std::string_view given, std::span<const platform::NonGbkPiece> damaged);

}  // namespace quor::intake
