#include "dialogue/block_support.h"

#include "intake/text_helpers.h"

namespace quor::dialogue {
namespace {
constexpr std::size_t tagCopyLimit = 19;  // the copy holds 20 bytes with its terminator
constexpr std::size_t annotationHead = 10;
}  // namespace

std::string extractTag(std::string_view annotation) {
    std::string copy(annotation.substr(0, tagCopyLimit));
    for (std::size_t i = 0; i < copy.size() && i < annotationHead; ++i) copy[i] = '0';
    return intake::replaceAll(copy, "0", "");
}

void runTextLengthLoop(std::size_t textLength, Countdown& countdown, const std::function<void()>& outer,
                       const std::function<void()>& inner) {
    for (std::size_t k = 0; k < textLength; ++k) {
        if (outer) outer();
        while (countdown.take()) inner();
    }
}

std::string spriteSubjectKey(int sentenceType) { return "精灵_ss00100" + std::to_string(sentenceType) + "00n"; }

}  // namespace quor::dialogue
