/*
 * Spends a countdown inside a loop over the text length, so that only the outer action repeats
 * once it is used up, and builds actor keys.
 */
#include "dialogue/block_support.h"

namespace quor::dialogue {
void runTextLengthLoop(std::size_t textLength, Countdown& countdown, const std::function<void()>& outer,
                       const std::function<void()>& inner) {
    for (std::size_t k = 0; k < textLength; ++k) {
        if (outer) outer();
        while (countdown.take()) inner();
    }
}

std::string spriteSubjectKey(int sentenceType) { return "精灵_ss00100" + std::to_string(sentenceType) + "00n"; }

}  // namespace quor::dialogue
