/*
 * Puts the strerror text for an error number in brackets after the given words.
 */
#include "platform/console/reason.h"

#include <cstring>

namespace quor::platform {

std::string withReason(std::string_view words, int error) {
    return std::string(words) + " (" + std::strerror(error) + ")";
}

}  // namespace quor::platform
