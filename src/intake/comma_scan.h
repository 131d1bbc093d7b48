// Finding the commas of the token counts ("3,4,"). The scan stops at a zero byte, as the
// text ends there.
#pragma once
#include <string_view>
#include <vector>

namespace quor::intake {

// Byte offsets of every "," in `text`, ascending; empty when there is none.
std::vector<int> commaPositions(std::string_view text);

}  // namespace quor::intake
