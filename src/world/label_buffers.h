// The buffers of the text labels: the last text each kind of label drew, cut to the
// buffer's capacity.
#pragma once
#include <cstddef>
#include <string>

namespace quor::drawing {

inline constexpr std::size_t shortLabelCapacity = 20;
inline constexpr std::size_t elapsedLabelCapacity = 24;
inline constexpr std::size_t levelLabelCapacity = 32;
inline constexpr std::size_t longLabelCapacity = 100;

// The last label of each buffer's drawers, kept until the next call.
struct LabelBuffers {
    std::string shortLabelText;    // count, query and query-number labels
    std::string elapsedLabelText;  // elapsed label
    std::string levelLabelText;    // level label
    std::string longLabelText;     // big, small and blank texts
};

}  // namespace quor::drawing
