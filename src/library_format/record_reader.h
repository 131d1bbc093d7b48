// A record read back from a library's lines, field by field on the places of
// record_layout.h: every field of it (a whole record), or the word of one slot, found from
// the line that another of its words stands on.
#pragma once
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "library_format/record_layout.h"

namespace quor::library_format {

// A library's lines by number: line n without its line feed, "" where the library has none.
template <class Lines>
concept LinesByNumber = requires(const Lines& lines, std::int64_t n) {
    { lines(n) } -> std::convertible_to<std::string_view>;
};

// The number of a number line (record::numberLimit bytes at most), held to the int range;
// 0 when the line holds none.
int recordNumberOf(std::string_view numberLine);
// The same, not held: a number line's bytes name at most eleven digits.
long long wideRecordNumberOf(std::string_view numberLine);

// Puts what the line at `place` holds into the record's field there (a reserved line's into none).
void readField(LibraryRecord& record, const record::Place& place, std::string_view line);

template <LinesByNumber Lines>
class RecordReader {
public:
    // The record that opens on line `opening`.
    RecordReader(Lines lines, std::int64_t opening) : lines_(std::move(lines)), opening_(opening) {}

    // The record in which line `line` holds slot `slot` of group `group`.
    static RecordReader whoseWordIsOn(Lines lines, std::int64_t line, std::size_t group, int slot) {
        return {std::move(lines), line - static_cast<std::int64_t>(record::wordLine(group, slot))};
    }

    std::string_view word(std::size_t group, int slot) const { return lineAt(record::wordLine(group, slot)); }

    // Every field of it, line by line.
    LibraryRecord record() const {
        LibraryRecord r;
        for (std::size_t k = 0; k < record::lines; ++k) readField(r, record::places[k], lineAt(k));
        return r;
    }

private:
    std::string_view lineAt(std::size_t place) const {
        return record::withoutCr(lines_(opening_ + static_cast<std::int64_t>(place)));
    }

    Lines lines_;
    std::int64_t opening_;
};

}  // namespace quor::library_format
