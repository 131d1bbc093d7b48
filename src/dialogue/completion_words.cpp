/*
 * Builds the keys for acting a fragment: placeholders carrying the sentence type, tags cut from
 * annotations, and words with new leading sense digits.
 */
#include "dialogue/completion_words.h"

#include "dialogue/sense_recoding.h"
#include "platform/text/gbk_replace.h"

namespace quor::dialogue {
namespace {

constexpr std::size_t tagCopyBytes = 19;  // a 20-byte copy and its zero
constexpr std::size_t annotationHeadBytes = 10;

std::optional<std::string> coded(std::string_view before, int type, std::string_view after) {
    return std::string(before) + static_cast<char>('0' + type) + std::string(after);
}

}  // namespace

std::optional<std::string> predicatePlaceholder(int type) {
    if (type < 4 || type > 7) return std::nullopt;
    return coded("谓语00_ss00200", type, "00v");
}

std::optional<std::string> subjectPlaceholder(int type) {
    if (type < 4 || type > 7) return std::nullopt;
    return coded("精灵0_ss00100", type, "00n");
}

std::optional<std::string> spiritSubject(int type) {
    if (type != 4 && type != 6 && type != 7) return std::nullopt;
    return coded("精灵_ss00100", type, "00n");
}

std::string extractTag(std::string_view annotation) {
    std::string copy(annotation.substr(0, tagCopyBytes));
    // The head is overwritten with zeros so that one replaceAll removes it together with the other
    // zeros. The min keeps a short or empty annotation in range.
    copy.replace(0, std::min(annotationHeadBytes, copy.size()), std::min(annotationHeadBytes, copy.size()), '0');
    platform::replaceAll(copy, "0", "");
    return copy;
}

std::string withLeadingDigits(std::string_view word, std::string_view digits) {
    std::string out = recodeSense(word, "_s", 3, digits[0], digits[1]);
    // Digit 2 is written twice with the same value: "002" writes "00" at digits 1 and 2, then "02"
    // at digits 2 and 3.
    if (digits.size() == 3) out = recodeSense(out, "_s", 4, digits[1], digits[2]);
    return out;
}

}  // namespace quor::dialogue
