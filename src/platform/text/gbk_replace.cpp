#include "platform/text/gbk_replace.h"

#include "platform/text/gbk_marks.h"

namespace quor::platform {

std::string& replaceAll(std::string& text, std::string_view pattern, std::string_view replacement) {
    if (pattern.empty()) return text;
    const bool recreates = replacement.find(pattern) != std::string_view::npos;
    // `from` is always a character start; a match must start one too.
    std::size_t from = 0;
    for (;;) {
        std::size_t p = from;
        while (p < text.size() && text.compare(p, pattern.size(), pattern) != 0)
            p += gbkCharLengthAt(text, p);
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

}  // namespace quor::platform
