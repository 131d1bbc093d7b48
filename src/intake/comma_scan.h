// Finding the commas of the number texts that position files hold ("160,700,").
#pragma once
#include <string_view>
#include <vector>

namespace quor::intake {

// Byte offsets of every "," in `text`, ascending; empty when there is none.
std::vector<int> commaPositions(std::string_view text);
int commaCount(std::string_view text);

}  // namespace quor::intake
