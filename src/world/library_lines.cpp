#include "world/library_lines.h"

#include <bit>

namespace quor::dialogue {

void LibraryLines::append(std::string_view word) {
    const std::uint64_t k = lines_ % blockLines;
    if (k == 0) {
        if (pieces_.empty() || pieces_.back().size() + blockBytes > pieceBytes) {
            pieces_.emplace_back();
            pieces_.back().reserve(pieceBytes);
        }
        blocks_.push_back({static_cast<std::uint32_t>(pieces_.size() - 1),
                           static_cast<std::uint32_t>(pieces_.back().size()), 0});
    }
    ++lines_;
    if (word.empty()) return;
    if (word.size() > wordLimit) word = word.substr(0, wordLimit);
    blocks_.back().holding |= std::uint64_t{1} << k;
    std::string& piece = pieces_.back();
    piece += static_cast<char>(word.size());
    piece += word;
}

std::string_view LibraryLines::at(std::uint64_t n) const {
    if (n >= lines_) return {};
    const Block& block = blocks_[n / blockLines];
    const std::uint64_t bit = std::uint64_t{1} << (n % blockLines);
    if (!(block.holding & bit)) return {};
    // The words of the block's earlier lines stand before this one.
    const std::string_view piece = pieces_[block.piece];
    std::size_t at = block.from;
    for (int before = std::popcount(block.holding & (bit - 1)); before > 0; --before)
        at += 1 + static_cast<unsigned char>(piece[at]);
    return piece.substr(at + 1, static_cast<unsigned char>(piece[at]));
}

void LibraryLines::clear() {
    // Swapped out, so that a shorter library read back after a long one gives the memory back.
    std::vector<Block>().swap(blocks_);
    std::vector<std::string>().swap(pieces_);
    lines_ = 0;
}

}  // namespace quor::dialogue
