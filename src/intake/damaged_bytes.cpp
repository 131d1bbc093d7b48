#include "intake/damaged_bytes.h"

#include "library_format/token_grammar.h"

namespace quor::intake {
namespace {

// A character meant and a byte added to it.
constexpr std::size_t longestStretch = 3;

// The text walked character by character, each "_" of an "_ss" standing for itself.
class Walk {
public:
    explicit Walk(std::string_view text) : text_(text), marks_(text.size(), false) {
        const std::string_view mark = library_format::senseMark;
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1))
            marks_[at] = true;
    }

    // The length of the character at `at`; 0 where none stands: a byte that starts none, or a
    // first byte whose second would be a mark.
    std::size_t characterAt(std::size_t at) const {
        if (byte(at) < 0x80) return 1;
        if (at + 1 < text_.size() && marks_[at + 1]) return 0;
        return platform::gbkCharacterAt(text_, at);
    }

    // Whether the byte at `at` may be the second byte of a character meant.
    bool maySecond(std::size_t at) const { return at < text_.size() && !marks_[at] && byte(at) >= 0x40 && byte(at) != 0x7F; }

    // The faults a walk from `at` meets before the bytes after it are in step whatever came
    // before: at a byte that is no second byte (below 0x40), a mark or the text's end. A fault
    // is a byte that starts no character, or a "_" that starts none of the "_ss" a word
    // holds none of.
    std::size_t faultsFrom(std::size_t at) const {
        std::size_t faults = 0;
        while (at < text_.size() && !marks_[at] && byte(at) >= 0x40) {
            const std::size_t length = characterAt(at);
            if (length == 0 || text_[at] == '_') ++faults;
            at += length == 0 ? 1 : length;
        }
        return faults;
    }

    std::size_t size() const { return text_.size(); }

private:
    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }

    std::string_view text_;
    std::vector<bool> marks_;
};

}  // namespace

std::vector<platform::NonGbkPiece> damagedBytes(std::string_view text) {
    const Walk walk(text);
    std::vector<platform::NonGbkPiece> stretches;
    for (std::size_t at = 0; at < walk.size();) {
        if (const std::size_t length = walk.characterAt(at); length > 0) {
            at += length;
            continue;
        }
        // The shortest stretch after which the fewest faults follow.
        std::size_t end = at + 1, fewest = walk.faultsFrom(end);
        for (std::size_t longer = at + 2; longer <= at + longestStretch && walk.maySecond(longer - 1); ++longer)
            if (const std::size_t faults = walk.faultsFrom(longer); faults < fewest) {
                fewest = faults;
                end = longer;
            }
        stretches.push_back({at, end - at});
        at = end;
    }
    return stretches;
}

}  // namespace quor::intake
