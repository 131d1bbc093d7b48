#include "intake/comma_scan.h"

#include <algorithm>

namespace quor::intake {

std::vector<int> commaPositions(std::string_view text) {
    std::vector<int> positions;
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i)
        if (text[i] == ',') positions.push_back(static_cast<int>(i));
    return positions;
}

int commaCount(std::string_view text) {
    const auto end = std::find(text.begin(), text.end(), '\0');
    return static_cast<int>(std::count(text.begin(), end, ','));
}

}  // namespace quor::intake
