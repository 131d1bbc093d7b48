// The question library read back as a table of lines: the first word of every line of the
// file, by line number, however long the file (library_format::LineWords reads them from the
// file's bytes). The table holds only the words, each behind one byte of its length (no
// more than its line takes in the file with its line feed), and for every 64 lines 16 bytes:
// where their words start and which of the lines hold one. So a library of records, whose
// lines are mostly empty or longer than their word, takes less than its file (1000 records:
// 0.13 MiB for 0.16 MiB), and a file of one-letter lines about an eighth more (40 MiB of `x`
// lines: 45 MiB). The words fill pieces of a fixed size, so that the table never holds a
// copy of itself while it grows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "library_format/record_layout.h"

namespace quor::dialogue {

class LibraryLines {
public:
    // A word's bytes, as many as a record's word field holds; longer ones are cut.
    static constexpr std::size_t wordLimit = library_format::recordWordLimit;
    static constexpr std::size_t pieceBytes = std::size_t{1} << 20;  // the words fill pieces of this size

    // Adds the next line, as its first word ("" for a line that holds none).
    void append(std::string_view word);
    // Line n's word; "" past the last line added.
    std::string_view at(std::uint64_t n) const;
    std::uint64_t size() const { return lines_; }
    void clear();

private:
    static constexpr std::uint64_t blockLines = 64;
    // A block's words all fit in the piece it starts in.
    static constexpr std::size_t blockBytes = blockLines * (1 + wordLimit);
    struct Block {
        std::uint32_t piece = 0;    // the piece its words stand in
        std::uint32_t from = 0;     // where they start there
        std::uint64_t holding = 0;  // bit k: line k of the block holds a word
    };
    static_assert(wordLimit <= std::numeric_limits<unsigned char>::max(), "a word's length fits its one byte");
    static_assert(blockLines == std::numeric_limits<decltype(Block::holding)>::digits,
                  "each line of a block has its bit");
    static_assert(blockBytes <= pieceBytes, "a block's words fit in one piece");
    static_assert(pieceBytes <= std::numeric_limits<decltype(Block::from)>::max(), "a place in a piece fits `from`");

    std::vector<Block> blocks_;
    std::vector<std::string> pieces_;  // the words, each behind one byte of its length
    std::uint64_t lines_ = 0;
};

}  // namespace quor::dialogue
