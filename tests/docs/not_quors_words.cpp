/*
 * Walks the list's text once, line by line, and either opens a new entry or adds to the last one
 * opened.
 */
#include "docs/not_quors_words.h"

#include <algorithm>

namespace quor::testing {

std::vector<ListedSpan> listedSpansOf(std::string_view text) {
    std::vector<ListedSpan> listed;
    int number = 0;
    for (std::size_t from = 0; from < text.size();) {
        // Without a final line end, find gives npos, which min cuts to the text's size; `from`
        // then passes the size and the loop ends.
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        from = end + 1;
        // Counted before the skip below, so that passed-over lines keep the numbers true to the
        // list.
        ++number;
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t tab = line.find('\t');
        const std::string rest(tab == std::string_view::npos ? std::string_view() : line.substr(tab + 1));
        // A tabbed line before any entry opens one with an empty document; a line without a tab
        // becomes a document with one empty span.
        if (tab == 0 && !listed.empty()) listed.back().lines.push_back(rest);
        else listed.push_back({number, std::string(line.substr(0, tab)), {rest}});
    }
    return listed;
}

}  // namespace quor::testing
