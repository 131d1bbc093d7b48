// The grammar of a token, as the tagged text holds it (before its "$") and a record's word
// line: a word, "_ss", eight sense digits and a tag, "我_ss00100400rr", at most
// tokenByteLimit bytes. The intake checks the tokens of its input with it, the reader of a
// library's end the word lines of a torn record. Marks and blanks are found character by
// character (the second byte of a GBK character is never a "_", nor half of a full-width
// space). Nothing after the word holds a blank, so "他_ss00100400rr　是主语" is a note and no
// token. Blanks in the word and control bytes are left to the caller: the intake refuses
// those at a token's boundaries beside the word's other characters, a library's note holds
// them.
#pragma once
#include <cstddef>
#include <string_view>

namespace quor::library_format {

// A token's bytes at most: the intake lets in no longer one, a word slot holds no more, and a
// torn record's word lines are read as such tokens.
inline constexpr std::size_t tokenByteLimit = 31;

// A token's annotation from its "_": the mark, the sense digits, then the tag.
inline constexpr std::string_view senseMark = "_ss";
inline constexpr std::size_t senseDigits = 8;
inline constexpr std::size_t annotationHead = senseMark.size() + senseDigits;  // before the tag

// What is wrong with a text as a token, the first fault in this order.
enum class TokenFault {
    none,
    noWord,       // "_" is its first byte
    noMark,       // its first "_" does not start "_ss"
    noSenseCode,  // eight digits do not follow "_ss"
    noTag,        // nothing follows the digits, or a "_" or a blank does
    tooLong,      // past tokenByteLimit bytes
};

// Whether the text is a whole token, or one cut anywhere: then any text that could still
// become a token by what follows it is none the worse (also "").
enum class TokenEnd { whole, cut };

TokenFault tokenFault(std::string_view text, TokenEnd end = TokenEnd::whole);

// Whether a word is made of blanks alone, spaces and full-width spaces, at least one: a word
// like any other ("　_ss00000400w", a full-width space of the text kept as a token), not a
// blank at the boundary of another word.
bool isWordOfBlanks(std::string_view word);

}  // namespace quor::library_format
