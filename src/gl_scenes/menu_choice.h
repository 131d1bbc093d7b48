// The menus' choice: the typed text read as atoi reads it (white space, a sign, the
// digits up to the first other character; 0 without digits), held within ±10,000 so that
// a long run of digits cannot overflow.
#pragma once
#include <string_view>

namespace quor::gl {

int menuChoice(std::string_view typedText);

}  // namespace quor::gl
