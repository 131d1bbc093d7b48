#include "intake/text_helpers.h"

#include <algorithm>

#include "platform/text/gbk_marks.h"

namespace quor::intake {

std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return text;
    const bool recreates = replacement.find(pattern) != std::string_view::npos;
    // `from` is always a character start; a match must start one too.
    std::size_t from = 0;
    for (;;) {
        std::size_t p = from;
        while (p < text.size() && text.compare(p, pattern.size(), pattern) != 0)
            p += platform::gbkCharLengthAt(text, p);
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
        for (std::size_t i = 0; i <= earliest && i < text.size(); i += platform::gbkCharLengthAt(text, i)) start = i;
        from = start;
    }
}

std::string recodeSense(std::string_view word, std::string_view stopSet, int offset, char first,
                        char second) {
    if (word.empty()) return {};
    word = word.substr(0, std::min(word.size(), recodeWordLimit));
    const std::size_t n = std::min(platform::findMark(word, stopSet), word.size());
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
