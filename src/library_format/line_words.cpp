#include "library_format/line_words.h"

#include <cctype>

#include "library_format/record_layout.h"

namespace quor::library_format {
namespace {

// A word ends at any byte isspace takes, as the answers have always cut it.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

void LineStart::keep(std::string_view part) {
    if (ended_) head_.clear();
    ended_ = false;
    while (head_.empty() && !part.empty() && isSpace(part.front())) part.remove_prefix(1);
    // As many bytes as a word holds: all that the line's word needs.
    head_.append(part.substr(0, recordWordLimit - head_.size()));
}

std::string_view LineStart::word() const {
    const std::string_view line = head_;
    std::size_t from = 0;
    while (from < line.size() && isSpace(line[from])) ++from;
    std::size_t to = from;
    while (to < line.size() && !isSpace(line[to])) ++to;
    return line.substr(from, to - from);
}

}  // namespace quor::library_format
