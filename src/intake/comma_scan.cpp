/*
 * Walks the text once and collects the comma offsets, so "3,4," gives 1 and 3.
 */
#include "intake/comma_scan.h"

namespace quor::intake {

std::vector<int> commaPositions(std::string_view text) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        if (text[i] == ',') positions.push_back(static_cast<int>(i));
    return positions;
}

}  // namespace quor::intake
