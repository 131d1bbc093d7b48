/*
 * Puts two new digits into a tagged word by splitting it at a marked place and rewriting the tail.
 */
#include "dialogue/sense_recoding.h"

#include <algorithm>

#include "platform/text/gbk_marks.h"
#include "platform/text/gbk_replace.h"

namespace quor::dialogue {

std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second) {
    if (word.empty()) return {};
    word = word.substr(0, std::min(word.size(), recodeWordLimit));
    const std::size_t n = std::min(platform::findMark(word, stopSet), word.size());
    const long long wanted = static_cast<long long>(n) + offset;
    const std::size_t k = static_cast<std::size_t>(std::clamp<long long>(wanted, 0, recodeWordLimit));

    std::string head(word.substr(0, std::min(k, word.size())));
    std::string tail(k < word.size() ? word.substr(k) : std::string_view{});
    // Removed before the digits are written, so they overwrite the first two bytes left: "a_ss004"
    // with stop set "_", offset 1 and digits 1 and 2 gives "a_124".
    platform::replaceAll(tail, "s", "");
    if (tail.size() < 2) tail.resize(2);
    tail[0] = first;
    tail[1] = second;
    return head + tail;
}

}  // namespace quor::dialogue
