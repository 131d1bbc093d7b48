#include "intake/text_helpers.h"

#include <algorithm>

namespace quor::intake {

std::size_t gbkCharLengthAt(std::string_view gbk, std::size_t at) {
    const auto c = static_cast<unsigned char>(gbk[at]);
    return c >= 0x81 && c <= 0xFE && at + 1 < gbk.size() ? 2 : 1;
}

std::size_t findMark(std::string_view gbk, std::string_view marks, std::size_t from) {
    for (std::size_t i = from; i < gbk.size(); i += gbkCharLengthAt(gbk, i))
        if (marks.find(gbk[i]) != std::string_view::npos) return i;
    return std::string_view::npos;
}

std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return text;
    const bool recreates = replacement.find(pattern) != std::string_view::npos;
    // `from` is always a character start; a match must start one too.
    std::size_t from = 0;
    for (;;) {
        std::size_t p = from;
        while (p < text.size() && text.compare(p, pattern.size(), pattern) != 0) p += gbkCharLengthAt(text, p);
        if (p >= text.size()) return text;
        text.replace(p, pattern.size(), replacement);
        if (recreates) {
            from = p + replacement.size();
            continue;
        }
        // Every occurrence before p is gone, so a new one can start at most
        // pattern.size() - 1 bytes before it: restart at the last character start there.
        const std::size_t earliest = p >= pattern.size() - 1 ? p - (pattern.size() - 1) : 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= earliest && i < text.size(); i += gbkCharLengthAt(text, i)) start = i;
        from = start;
    }
}

std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second) {
    if (word.empty()) return {};
    word = word.substr(0, std::min(word.size(), recodeWordLimit));
    const std::size_t n = std::min(findMark(word, stopSet), word.size());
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
