/*
 * Checks a text against the token grammar from left to right: word, mark, sense digits, tag, then
 * length. One pass serves whole tokens and cut ones; for a cut text, a missing piece is no fault,
 * but a wrong byte is, and so is a length that no ending could bring within the limit.
 */
#include "library_format/token_grammar.h"

#include <algorithm>

#include "platform/text/gbk_marks.h"

namespace quor::library_format {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

TokenFault tokenFault(std::string_view text, TokenEnd end) {
    const bool whole = end == TokenEnd::whole;
    constexpr auto npos = std::string_view::npos;
    const std::size_t underscore = platform::findMark(text, "_");
    if (underscore == 0) return TokenFault::noWord;
    // The bytes of the shortest whole token that starts with the text.
    std::size_t shortest = text.size() + annotationHead + 1;
    // A cut text without a mark may still be all word: 19 bytes can grow to 31 with the shortest
    // annotation, 20 cannot.
    if (underscore == npos) {
        if (whole) return TokenFault::noMark;
    } else {
        const std::string_view annotation = text.substr(underscore);
        const std::string_view mark = annotation.substr(0, senseMark.size());
        if (whole ? mark != senseMark : !senseMark.starts_with(mark)) return TokenFault::noMark;
        const std::string_view digits = annotation.substr(mark.size(), senseDigits);
        if ((whole && digits.size() < senseDigits) || !std::all_of(digits.begin(), digits.end(), isDigit))
            return TokenFault::noSenseCode;
        // The min keeps substr from throwing when a cut annotation ends before its tag.
        const std::string_view tag = annotation.substr(std::min(annotation.size(), annotationHead));
        if ((whole && tag.empty()) || platform::findMark(tag, "_") != npos || platform::findBlank(tag) != npos)
            return TokenFault::noTag;
        // A tag has at least one byte, so a cut "ab_ss001" counts as 2 + 12 = 14 bytes.
        shortest = underscore + std::max(annotation.size(), annotationHead + 1);
    }
    return shortest > tokenByteLimit ? TokenFault::tooLong : TokenFault::none;
}

bool isWordOfBlanks(std::string_view word) {
    if (word.empty()) return false;
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t blank = platform::blankLengthAt(word, at);
        if (blank == 0 || platform::isControlByte(word[at])) return false;  // a tab or line end is no such blank
        at += blank;
    }
    return true;
}

}  // namespace quor::library_format
