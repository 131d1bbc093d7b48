// The system's reason for a failure, in the words of a message: every message that gives
// the error number's reason says it the same way.
#pragma once
#include <string>
#include <string_view>

namespace quor::platform {

// Words followed by the system's reason for `error`: "could not be written (No space left
// on device)".
std::string withReason(std::string_view words, int error);

}  // namespace quor::platform
