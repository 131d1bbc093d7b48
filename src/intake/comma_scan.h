// Finding the commas of number texts: the token counts ("3,4,") and what position files
// hold ("160,700,"). Both stop at a zero byte, as the texts end there.
#pragma once
#include <string_view>
#include <vector>

namespace quor::intake {

// Byte offsets of every "," in `text`, ascending; empty when there is none.
std::vector<int> commaPositions(std::string_view text);
// How many "," there are.
int commaCount(std::string_view text);

}  // namespace quor::intake
