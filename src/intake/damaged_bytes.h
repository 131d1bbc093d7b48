// The bytes of the tagged text that are no GBK text, each stretch of them as the characters
// meant would fill it. A byte lost, added or changed in a word puts the bytes after it out of
// step: one may pair with the next and the last with the "_" of the "_ss" after the word,
// swallowing it. So a "_" that starts an "_ss" is never a second byte (a word holds no "_":
// a first byte that would pair with it stands alone), and each stretch is the bytes as they
// stand (a first byte and the next, else the one byte) unless one of up to three bytes leaves
// the rest of the word less out of step: then the shortest that leaves it least. How far out
// of step is the count of lone bytes up to the next byte in step (below 0x40, a mark or the
// text's end): each first byte left alone right before a byte in step, itself counted and not
// the byte after it, and each "_" that starts no "_ss".
#pragma once
#include <string_view>
#include <vector>

#include "platform/text/encoding.h"

namespace quor::intake {

// Every stretch, in the text's order, named by its first byte; the text is judged as if
// the characters meant stood in their place.
std::vector<platform::NonGbkPiece> damagedBytes(std::string_view text);

}  // namespace quor::intake
