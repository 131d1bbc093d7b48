// The question library read back as a table of lines: the first word of every line of the
// file, by line number, however long the file. It holds only the words, each behind one byte
// of its length (no more than its line takes in the file with its line feed), and for every
// 64 lines 16 bytes: where their words start and which of the lines hold one. So a library
// of records, whose lines are mostly empty or longer than their word, takes less than its
// file (1000 records: 0.13 MiB for 0.16 MiB), and a file of one-letter lines about an eighth
// more (40 MiB of `x` lines: 45 MiB). The words fill pieces of a fixed size, so that the
// table never holds a copy of itself while it grows.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quor::dialogue {

class LibraryLines {
public:
    static constexpr std::size_t wordLimit = 255;  // a word's bytes; longer ones are cut

    // Adds the next line, as its first word ("" for a line that holds none).
    void append(std::string_view word);
    // Line n's word; "" past the last line added.
    std::string_view at(std::uint64_t n) const;
    std::uint64_t size() const { return lines_; }
    void clear();

private:
    static constexpr std::uint64_t blockLines = 64;
    static constexpr std::size_t pieceBytes = std::size_t{1} << 20;
    // A block's words all fit in the piece it starts in.
    static constexpr std::size_t blockBytes = blockLines * (1 + wordLimit);
    struct Block {
        std::uint32_t piece = 0;    // the piece its words stand in
        std::uint32_t from = 0;     // where they start there
        std::uint64_t holding = 0;  // bit k: line k of the block holds a word
    };
    std::vector<Block> blocks_;
    std::vector<std::string> pieces_;  // the words, each behind one byte of its length
    std::uint64_t lines_ = 0;
};

}  // namespace quor::dialogue
