#include "intake/text_as_judged.h"

#include <algorithm>
#include <optional>

#include "intake/pos_tags.h"
#include "intake/removal_marks.h"
#include "intake/token_masks.h"
#include "library_format/token_grammar.h"
#include "platform/text/gbk_marks.h"

namespace quor::intake {
namespace {

constexpr std::size_t none = std::string_view::npos;

bool isLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The text, its damaged bytes known, walked character by character.
class Reading {
public:
    Reading(std::string_view text, const std::vector<bool>& damaged) : text_(text), damaged_(damaged) {}

    // Every "$" missing, where it goes.
    std::vector<std::size_t> missingDollars() const {
        std::vector<std::size_t> missing;
        for (std::size_t start = 0; start < text_.size();) {
            const std::size_t dollar = platform::findMark(text_, "$", start);
            const std::string_view token = text_.substr(0, dollar == none ? text_.size() : dollar);
            std::size_t mark = none;
            for (std::size_t at = platform::findMark(token, "_", start); at != none; at = platform::findMark(token, "_", at + 1)) {
                if (!startsSenseMark(text_, at)) continue;
                if (mark != none)
                    if (const auto missed = dollarBetween(mark, at)) missing.push_back(*missed);
                mark = at;
            }
            if (dollar == none) break;
            start = dollar + 1;
        }
        return missing;
    }

private:
    // Where the "$" of the token whose "_ss" starts at `mark` is missing, when the word of the
    // next "_ss", at `nextMark`, follows its whole tag.
    std::optional<std::size_t> dollarBetween(std::size_t mark, std::size_t nextMark) const {
        std::size_t at = mark, head = 0;
        for (; at < nextMark && head < library_format::annotationHead; ++head)
            at = skipRemoved(at) + platform::gbkCharLengthAt(text_, skipRemoved(at));
        std::string letters;
        std::vector<std::size_t> after;  // the byte after each letter
        bool blankAfter = false;         // a blank after the last letter: a word of blanks
        for (at = skipRemoved(at, &blankAfter); at < nextMark && !damaged_[at] && isLetterOrDigit(text_[at]);
             at = skipRemoved(at + 1, &blankAfter)) {
            letters += text_[at];
            after.push_back(at + 1);
            blankAfter = false;
        }
        if (head < library_format::annotationHead || letters.empty()) return std::nullopt;
        if (at < nextMark || blankAfter) return after.back();
        // The word is letters and digits too.
        std::size_t tag = 0;
        for (std::string_view listed : posTagList)
            if (listed.size() < letters.size() && letters.starts_with(listed)) tag = std::max(tag, listed.size());
        if (tag == 0) tag = letters.size() - 1;
        return tag == 0 ? std::nullopt : std::optional(after[tag - 1]);
    }

    // The first byte at or after `at` that the removals leave; `blank` is set where a blank
    // was passed over.
    std::size_t skipRemoved(std::size_t at, bool* blank = nullptr) const {
        while (at < text_.size() && removedAt(text_, at) > 0) {
            if (blank && !platform::isControlByte(text_[at])) *blank = true;
            at += removedAt(text_, at);
        }
        return at;
    }

    std::string_view text_;
    const std::vector<bool>& damaged_;
};

// Where the last token ends: right after the last "$" (0 without one).
std::size_t lastTokenEnd(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t dollar = platform::findMark(text, "$"); dollar != none; dollar = platform::findMark(text, "$", dollar + 1))
        end = dollar + 1;
    return end;
}

}  // namespace

TextAsJudged textAsJudged(std::string_view given, std::span<const platform::NonGbkPiece> damaged) {
    std::string read(given);
    std::vector<bool> isDamaged(given.size(), false);
    for (const auto& piece : damaged) {
        read.replace(piece.at, piece.length, piece.length, 'x');
        std::fill_n(isDamaged.begin() + static_cast<std::ptrdiff_t>(piece.at), piece.length, true);
    }
    // After the last token, damaged bytes among blanks and control bytes alone are no token.
    const std::size_t lastEnd = lastTokenEnd(read);
    bool stray = true;
    for (std::size_t at = lastEnd; at < read.size() && stray; at += platform::gbkCharLengthAt(read, at))
        stray = isDamaged[at] || platform::isControlByte(read[at]) || platform::blankLengthAt(read, at) > 0;
    if (stray)
        for (std::size_t at = lastEnd; at < read.size(); ++at)
            if (isDamaged[at]) read[at] = ' ';
    // Checked as the program reads it: an "@" anywhere is a "0", byte for byte.
    readMasksAsZero(read);
    TextAsJudged judged;
    judged.writtenAt.reserve(read.size() + 1);
    const std::vector<std::size_t> missing = Reading(read, isDamaged).missingDollars();
    auto next = missing.begin();
    for (std::size_t at = 0; at <= read.size(); ++at) {
        for (; next != missing.end() && *next == at; ++next) {
            judged.dollarsAdded.push_back(judged.text.size());
            judged.text += '$';
            judged.writtenAt.push_back(at);
        }
        if (at < read.size()) judged.text += read[at];
        judged.writtenAt.push_back(at);
    }
    return judged;
}

}  // namespace quor::intake
