/*
 * Measures what a removal would take at one position, and matches the sense mark across such bytes
 * without building a cleaned copy of the text.
 */
#include "intake/removal_marks.h"

#include "library_format/token_grammar.h"
#include "platform/text/gbk_marks.h"

namespace quor::intake {

std::size_t removedAt(std::string_view text, std::size_t at) {
    if (platform::isControlByte(text[at]) || text[at] == ' ') return 1;
    return text.substr(at, platform::fullWidthSpace.size()) == platform::fullWidthSpace ? platform::fullWidthSpace.size()
                                                                                       : 0;
}

bool startsSenseMark(std::string_view text, std::size_t at) {
    const std::string_view mark = library_format::senseMark;
    // The byte at `at` is not compared, so the caller must already have found the "_" there; "_ s
    // s" matches as "_ss" does.
    std::size_t next = at + 1;
    for (std::size_t i = 1; i < mark.size(); ++i, ++next) {
        while (next < text.size() && removedAt(text, next) > 0) next += removedAt(text, next);
        if (next >= text.size() || text[next] != mark[i]) return false;
    }
    return true;
}

}  // namespace quor::intake
