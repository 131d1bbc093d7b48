#include "intake/text_helpers.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "platform/text/gbk_marks.h"

namespace quor::intake {

std::optional<int> leadingNumber(std::string_view text) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i])) return std::nullopt;
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
    if (negative) value = -value;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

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
