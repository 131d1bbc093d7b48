// A short constant list of at most Capacity items, for the rows of the lexicon tables: a
// list longer than its capacity does not compile.
#pragma once
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

namespace quor::lexicon {

template <typename T, std::size_t Capacity>
class SmallList {
public:
    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> items) {
        if (items.size() > Capacity) throw "more items than the list holds";
        for (const T& item : items) items_[count_++] = item;
    }

    constexpr std::span<const T> items() const { return std::span<const T>(items_).first(count_); }
    constexpr auto begin() const { return items().begin(); }
    constexpr auto end() const { return items().end(); }
    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }

private:
    std::array<T, Capacity> items_{};
    std::size_t count_ = 0;
};

}  // namespace quor::lexicon
