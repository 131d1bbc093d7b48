// A decimal number at the start of a text, as atoi reads it: the token counts of the intake
// and a sentence library's count file are read so.
#pragma once
#include <optional>
#include <string_view>

namespace quor::platform {

// A decimal number as atoi and "%d" read it: blanks, a sign, digits up to the first other
// byte, held to the int range instead of wrapping round; nullopt when no digit follows.
std::optional<int> leadingNumber(std::string_view text);

}  // namespace quor::platform
