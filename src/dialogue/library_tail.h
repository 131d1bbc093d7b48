// The end of a library file: whether its last record is whole, and, when an append was cut
// short (a full disk, a kill), where the last whole record ends, so that the torn piece can
// be dropped before the next record is added after it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quor::dialogue {

// The most bytes one record can take: its words and texts are bounded when it is stored.
std::size_t maxRecordBytes();

// How much of a library's end `tornLibraryLength` needs: two records and the restart text.
std::size_t libraryTailBytes();

// The length the library file should be cut back to, when its end is a record cut short:
// some lines of a record (fewer than a whole one, the first of them its empty opening line)
// after the last whole record, after the restart text that opens the file, or making up
// the whole file. nullopt when the file ends with a whole record, or with text that is no
// record at all (left as it is). `tail` is the file's last bytes (at most
// libraryTailBytes()), `fileSize` its length.
std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize);

}  // namespace quor::dialogue
