// The writer of a library's records: a record as its lines (record_layout.h), the reserved
// ones holding what the reader takes.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "library_format/record_layout.h"

namespace quor::library_format {

// The record's lines, each ended by a line feed.
std::string formatRecord(const LibraryRecord& record);

// What a record's field keeps of a text: no control byte, so that no field can break the
// record's lines, and at most `limit` bytes.
std::string recordField(std::string_view text, std::size_t limit);

}  // namespace quor::library_format
