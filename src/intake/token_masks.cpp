/*
 * Swaps masks for zeros in the caller's string, keeping its length.
 */
#include "intake/token_masks.h"

#include "platform/text/gbk_replace.h"

namespace quor::intake {

std::string& readMasksAsZero(std::string& text) { return platform::replaceAll(text, "@", "0"); }

}  // namespace quor::intake
