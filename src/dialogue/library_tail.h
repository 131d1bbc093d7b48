// The end of a library file: whether its last record is whole, and, when an append was cut
// short (a full disk, a kill, a machine that stopped), where the last whole record ends, so
// that the torn piece can be dropped before the next record is added after it; and the
// number of the last whole record, wherever it stands. Lines may end in CR LF (a library
// copied from another system).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quor::dialogue {

// The most bytes one record can take, in CR LF lines and opening with the restart text:
// each of its lines is bounded by the width of its field.
std::size_t maxRecordBytes();

// How much of a library's end `tornLibraryLength` needs: two records and a byte.
std::size_t libraryTailBytes();

// The length the library file should be cut back to, when its end is a record cut short:
// after the last whole record, after the restart text that opens the file, or making up
// the whole file, at most a record's lines, each holding what stands at its place in a
// record: the empty opening line, slot lines that are empty or one token ("我_ss00100400rr",
// no blank, at most a slot's bytes), the stored text, the empty reserved text, numbers
// where numbers stand. Only the last line may stop anywhere, and only where it could still
// become its place's line. Either that last line is cut (no line feed ends it, also a cut
// between CR and LF) or some line holds text: empty lines alone are left as they are.
// nullopt when the file ends with a whole record, or with anything else: text that fits no
// place is a note and stays. `tail` is the file's last bytes (at most libraryTailBytes()),
// `fileSize` its length.
std::optional<std::uint64_t> tornLibraryLength(std::string_view tail, std::uint64_t fileSize);

// True when a record appended after `tail` (the file's end, `fromStart` when it is the
// whole file) stands on lines of its own: the file is empty, ends with a line end, or is
// just the restart text, which the first record's line end closes. Otherwise a line end
// is to be written before the record.
bool recordCanFollow(std::string_view tail, bool fromStart);

// Up to `bytes` bytes of the library file from `offset`.
using LibraryReader = std::function<std::string(std::uint64_t offset, std::size_t bytes)>;

// The number of the last whole record, held to the int range, wherever it stands: notes,
// empty lines or a torn record may follow it. The file is read backwards a piece at a time,
// as far as that record; nullopt when it holds none.
std::optional<int> lastRecordNumber(const LibraryReader& read, std::uint64_t fileSize);

}  // namespace quor::dialogue
