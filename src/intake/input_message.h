// The messages of the input checks: texts and numbers joined in their order, each part's
// type deciding its form, items listed as a sentence lists them, and the bytes that are no
// GBK text.
#pragma once
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/encoding.h"

namespace quor::intake {

template <typename... Parts>
std::string message(const Parts&... parts) {
    std::string text;
    const auto append = [&text](const auto& part) {
        if constexpr (std::is_integral_v<std::decay_t<decltype(part)>>) text += std::to_string(part);
        else text += std::string_view(part);
    };
    (append(parts), ...);
    return text;
}

// "2", "2 and 4", "2, 4 and 5".
inline std::string listed(std::span<const std::string> items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
    return text;
}

// "byte 35 is not GBK text", "bytes 35 and 80 are not GBK text": each piece by its first byte.
inline std::string notGbkSaid(std::span<const platform::NonGbkPiece> pieces) {
    std::vector<std::string> places;
    for (const auto& piece : pieces) places.push_back(std::to_string(piece.at));
    const bool one = places.size() == 1;
    return message(one ? "byte " : "bytes ", listed(places), one ? " is" : " are", " not GBK text");
}

}  // namespace quor::intake
