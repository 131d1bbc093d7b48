// The bytes that the removals a refusal offers take from among the tokens (control bytes,
// spaces, full-width spaces), and the "_ss" marks as the text stands once they are gone. Both
// the damaged bytes and the "$" missing are found by those marks.
#pragma once
#include <cstddef>
#include <string_view>

namespace quor::intake {

// The bytes at `at` that the removals take from after a "_": 1 for a control byte or a space,
// 2 for a full-width space, 0 for any other.
std::size_t removedAt(std::string_view text, std::size_t at);

// Whether the "_" at `at` starts an "_ss" as the removals leave it.
bool startsSenseMark(std::string_view text, std::size_t at);

}  // namespace quor::intake
