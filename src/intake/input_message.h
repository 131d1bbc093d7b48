// The messages of the input checks: texts and numbers joined in their order, each part's
// type deciding its form.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>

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

}  // namespace quor::intake
