// The writer of a library's records: a record as its lines (record_layout.h), the reserved
// ones holding what the reader takes.
#pragma once
#include <string>

#include "library_format/record_layout.h"

namespace quor::library_format {

// The record's lines, each ended by a line feed.
std::string formatRecord(const LibraryRecord& record);

}  // namespace quor::library_format
