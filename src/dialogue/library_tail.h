// The end of a library file: whether its last record is whole, and, when an append was cut
// short (a full disk, a kill), where the last whole record ends, so that the torn piece can
// be dropped before the next record is added after it. Lines may end in CR LF (a library
// copied from another system).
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
// after the last whole record, after the restart text that opens the file, or making up
// the whole file, fewer lines than a record's, each fitting its place in a record (the
// empty opening line, word lines that are empty or hold "_ss", the text lines, numbers
// where numbers stand; the last line may stop anywhere inside), not all of them empty.
// nullopt when the file ends with a whole record, or with anything else: text that is no
// record is left as it is. `tail` is the file's last bytes (at most libraryTailBytes()),
// `fileSize` its length.
std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize);

// True when a record appended after `tail` (the file's end, `fromStart` when it is the
// whole file) stands on lines of its own: the file is empty, ends with a line end, or is
// just the restart text, which the first record's line end closes.
bool recordCanFollow(std::string_view tail, bool fromStart);

// The number of the last record, held to the int range, when the tail (the file's end,
// `fromStart` when it is the whole file) ends with a whole record; nullopt otherwise.
std::optional<int> lastRecordNumber(std::string_view tail, bool fromStart);

}  // namespace quor::dialogue
