// Keys assembled at compile time from fixed parts: a key that holds a person name is
// built from the one constant that spells the name, never retyped. The result is a
// std::string_view into static storage, fit for a constexpr row.
//   keyText<nameText<robotName>, "知道是">   // the robot's name followed by 知道是
#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace quor::lexicon {

// A text of fixed length that can stand as a template argument.
template <std::size_t N>
struct FixedText {
    std::array<char, N> bytes{};

    constexpr FixedText() = default;
    constexpr FixedText(const char (&text)[N + 1]) {
        for (std::size_t i = 0; i < N; ++i) bytes[i] = text[i];
    }
    constexpr std::string_view view() const { return {bytes.data(), N}; }
};
template <std::size_t M>
FixedText(const char (&)[M]) -> FixedText<M - 1>;

// The text of a named constant, such as a person name.
template <const std::string_view& Text>
inline constexpr FixedText<Text.size()> nameText = [] {
    FixedText<Text.size()> fixed;
    for (std::size_t i = 0; i < Text.size(); ++i) fixed.bytes[i] = Text[i];
    return fixed;
}();

template <FixedText... Parts>
inline constexpr auto joinedText = [] {
    FixedText<(std::size_t{0} + ... + Parts.bytes.size())> joined;
    std::size_t at = 0;
    const auto append = [&](const auto& part) {
        for (char c : part.bytes) joined.bytes[at++] = c;
    };
    (append(Parts), ...);
    return joined;
}();

// The parts joined without separator.
template <FixedText... Parts>
inline constexpr std::string_view keyText = joinedText<Parts...>.view();

// A name followed by the rest of the key: nameKey<personNameA, "_ss11000410n">.
template <const std::string_view& name, FixedText tail>
inline constexpr std::string_view nameKey = keyText<nameText<name>, tail>;

}  // namespace quor::lexicon
