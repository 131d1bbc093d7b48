// The 把, 被, 让 and 叫 marker tokens, one row per sentence-type digit 0-7 (sense digit 6
// of the marker). In the rows of digits 1 and 5 the fifth token is tagged pba.
#pragma once
#include <algorithm>
#include <array>
#include <string_view>

namespace quor::dialogue {

using MarkerRow = std::array<std::string_view, 5>;

inline constexpr std::array<MarkerRow, 8> markerCodes{{
    {"把_ss00500000pba", "被_ss00500000pbei", "让_ss00500000v", "叫_ss00500000v", "叫_ss00200000v"},
    {"把_ss00500100pba", "被_ss00500100pbei", "让_ss00500100v", "叫_ss00500100v", "叫_ss00200100pba"},
    {"把_ss00500200pba", "被_ss00500200pbei", "让_ss00500200v", "叫_ss00500200v", "叫_ss00200200v"},
    {"把_ss00500300pba", "被_ss00500300pbei", "让_ss00500300v", "叫_ss00500300v", "叫_ss00200300v"},
    {"把_ss00500400pba", "被_ss00500400pbei", "让_ss00500400v", "叫_ss00500400v", "叫_ss00200400v"},
    {"把_ss00500500pba", "被_ss00500500pbei", "让_ss00500500v", "叫_ss00500500v", "叫_ss00200500pba"},
    {"把_ss00500600pba", "被_ss00500600pbei", "让_ss00500600v", "叫_ss00500600v", "叫_ss00200600v"},
    {"把_ss00500700pba", "被_ss00500700pbei", "让_ss00500700v", "叫_ss00500700v", "叫_ss00200700v"},
}};

// Whether the token is one of the markers of the listed digits.
template <std::size_t N>
constexpr bool isMarker(std::string_view token, const std::array<int, N>& digits) {
    for (int d : digits) {
        const auto& row = markerCodes[static_cast<std::size_t>(d)];
        if (std::find(row.begin(), row.end(), token) != row.end()) return true;
    }
    return false;
}

}  // namespace quor::dialogue
