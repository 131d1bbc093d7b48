#include "intake/text_helpers.h"

#include <algorithm>

namespace quor::intake {

std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return text;
    const bool recreates = replacement.find(pattern) != std::string_view::npos;
    std::size_t from = 0;
    for (;;) {
        const std::size_t p = text.find(pattern, from);
        if (p == std::string::npos) return text;
        text.replace(p, pattern.size(), replacement);
        // Every occurrence before p is gone, so a new one can start at most
        // pattern.size() - 1 bytes before it; searching from there equals searching
        // from the start. A replacement holding the pattern is stepped over instead.
        from = recreates ? p + replacement.size() : (p >= pattern.size() - 1 ? p - (pattern.size() - 1) : 0);
    }
}

std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second) {
    if (word.empty()) return {};
    word = word.substr(0, std::min(word.size(), recodeWordLimit));
    const std::size_t n = std::min(word.find_first_of(stopSet), word.size());
    const long long wanted = static_cast<long long>(n) + offset;
    const std::size_t k = static_cast<std::size_t>(std::clamp<long long>(wanted, 0, recodeWordLimit));

    std::string head(word.substr(0, std::min(k, word.size())));
    std::string tail(k < word.size() ? word.substr(k) : std::string_view{});
    replaceAll(tail, "s", "");
    if (tail.size() < 2) tail.resize(2);
    tail[0] = first;
    tail[1] = second;
    return head + tail;
}

}  // namespace quor::intake
