// Keys that hold a person name, built from the name's one definition and the rest of the
// key, so the name is the same bytes in every key: nameKey<personNameA, "_ss11000410n">.
#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "lexicon/person_names.h"

namespace quor::lexicon {

// The rest of a key, as a template argument.
template <std::size_t N>
struct KeyTail {
    constexpr KeyTail(const char (&text)[N]) { std::copy_n(text, N, bytes); }
    char bytes[N];
};

template <const std::string_view& name, KeyTail tail>
struct NameKey {
    static constexpr std::size_t size = name.size() + sizeof(tail.bytes) - 1;
    static constexpr std::array<char, size> bytes = [] {
        std::array<char, size> key{};
        std::copy(name.begin(), name.end(), key.begin());
        std::copy_n(tail.bytes, sizeof(tail.bytes) - 1, key.begin() + static_cast<std::ptrdiff_t>(name.size()));
        return key;
    }();
};

template <const std::string_view& name, KeyTail tail>
inline constexpr std::string_view nameKey{NameKey<name, tail>::bytes.data(), NameKey<name, tail>::size};

}  // namespace quor::lexicon
