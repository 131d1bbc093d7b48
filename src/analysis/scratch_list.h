// Local lists for the intermediate results of the pairing operations.
#pragma once
#include "analysis/position_lists.h"

namespace quor::analysis {

inline constexpr int scratchCapacity = 60;  // the largest scratch list any operation keeps
using Scratch = IntList<scratchCapacity>;

// A scratch list filled by `make(dst)`, which returns its count, cut at `capacity` entries.
template <typename Make>
Scratch scratchOf(int capacity, Make&& make) {
    Scratch list;
    const auto room = static_cast<std::size_t>(std::clamp(capacity, 0, scratchCapacity));
    list.count = make(std::span<int>(list.values).first(room));
    return list;
}

}  // namespace quor::analysis
