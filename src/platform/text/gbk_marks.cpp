/*
 * Steps through GBK text by byte ranges alone, without asking whether a pair has a character
 * assigned. The searches advance by gbkCharLengthAt, so an offset inside a character would pair
 * the bytes wrongly from there on.
 */
#include "platform/text/gbk_marks.h"

namespace quor::platform {

std::size_t gbkCharLengthAt(std::string_view gbk, std::size_t at) {
    const auto c = static_cast<unsigned char>(gbk[at]);
    return c >= 0x81 && c <= 0xFE && at + 1 < gbk.size() ? 2 : 1;
}

bool endsInsideACharacter(std::string_view gbk) {
    std::size_t at = 0;
    while (at < gbk.size() && at + gbkCharLengthAt(gbk, at) < gbk.size()) at += gbkCharLengthAt(gbk, at);
    // `at` is now the start of the last character. For 41 D6 it is 1, a lead byte alone, so true;
    // for D6 D0 it stays 0, so false.
    const auto last = at < gbk.size() ? static_cast<unsigned char>(gbk[at]) : 0;
    return at + 1 == gbk.size() && last >= 0x81 && last <= 0xFE;
}

std::size_t findMark(std::string_view gbk, std::string_view marks, std::size_t from) {
    for (std::size_t i = from; i < gbk.size(); i += gbkCharLengthAt(gbk, i))
        if (marks.find(gbk[i]) != std::string_view::npos) return i;
    return std::string_view::npos;
}

std::size_t blankLengthAt(std::string_view gbk, std::size_t at) {
    if (isBlank(gbk[at])) return 1;
    // substr shortens at the end of the text, so a final lone A1 compares unequal.
    return gbk.substr(at, fullWidthSpace.size()) == fullWidthSpace ? fullWidthSpace.size() : 0;
}

std::size_t findBlank(std::string_view gbk, std::size_t from) {
    for (std::size_t i = from; i < gbk.size(); i += gbkCharLengthAt(gbk, i))
        if (blankLengthAt(gbk, i) > 0) return i;
    return std::string_view::npos;
}

}  // namespace quor::platform
