#include "intake/damaged_bytes.h"

#include "intake/removal_marks.h"
#include "platform/text/gbk_marks.h"

namespace quor::intake {
namespace {

// A character meant and a byte added to it.
constexpr std::size_t longestStretch = 3;

// The text walked character by character, each "_" of an "_ss" standing for itself.
class Walk {
public:
    explicit Walk(std::string_view text) : text_(text), marks_(text.size(), false) {
        for (std::size_t at = text.find('_'); at != std::string_view::npos; at = text.find('_', at + 1))
            marks_[at] = startsSenseMark(text, at);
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

    // How far a walk from `at` is out of step, counted as the header says. A byte that starts
    // no character (0x80, 0xFF) is no sign of it: it is named itself.
    std::size_t outOfStepFrom(std::size_t at) const {
        std::size_t signs = 0;
        while (!inStep(at)) {
            const std::size_t length = characterAt(at);
            if ((length == 0 && isFirstByte(at) && inStep(at + 1)) || (length == 1 && text_[at] == '_')) ++signs;
            at += length == 0 ? naturalLength(at) : length;
        }
        return signs;
    }

    // The bytes a stretch from `at` takes as they stand: a first byte and the byte after it
    // that may be a second byte, else the one byte.
    std::size_t naturalLength(std::size_t at) const { return isFirstByte(at) && maySecond(at + 1) ? 2 : 1; }

    std::size_t size() const { return text_.size(); }

private:
    unsigned char byte(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }
    bool isFirstByte(std::size_t at) const { return byte(at) >= 0x81 && byte(at) <= 0xFE; }
    bool inStep(std::size_t at) const { return at >= text_.size() || marks_[at] || byte(at) < 0x40; }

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
        // The stretch after which the walk is least out of step: the bytes as they stand, else
        // the shortest.
        std::size_t end = at + walk.naturalLength(at), fewest = walk.outOfStepFrom(end);
        for (std::size_t longer = at + 1; longer <= at + longestStretch && (longer == at + 1 || walk.maySecond(longer - 1));
             ++longer)
            if (const std::size_t signs = walk.outOfStepFrom(longer); signs < fewest) {
                fewest = signs;
                end = longer;
            }
        stretches.push_back({at, end - at});
        at = end;
    }
    return stretches;
}

}  // namespace quor::intake
