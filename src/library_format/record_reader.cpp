/*
 * Turns a record's lines back into its fields, one place at a time; number lines are read wide
 * first, then narrowed to int.
 */
#include "library_format/record_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace quor::library_format {

long long wideRecordNumberOf(std::string_view numberLine) {
    long long n = 0;
    // The result is not checked: n stays 0 when the line does not start with a number.
    std::from_chars(numberLine.data(), numberLine.data() + numberLine.size(), n);  // a number line's 11 bytes fit
    return n;
}

int recordNumberOf(std::string_view numberLine) {
    // Clamped before the cast, so "99999999999" gives 2147483647 instead of a wrapped value.
    return static_cast<int>(std::clamp<long long>(wideRecordNumberOf(numberLine), INT_MIN, INT_MAX));
}

void readField(LibraryRecord& record, const record::Place& place, std::string_view line) {
    switch (place.field) {
    case record::Field::word: record.words[static_cast<std::size_t>(place.word)] = line; break;
    case record::Field::text: record.storedText = line; break;
    case record::Field::number: record.recordNumber = recordNumberOf(line); break;
    case record::Field::opening:
    case record::Field::reservedText:
    case record::Field::reservedNumber: break;
    }
}

}  // namespace quor::library_format
