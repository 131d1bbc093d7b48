// The main window's state: its window, once open, and the text the user typed there.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "platform/windows/windows.h"

namespace quor {

inline constexpr std::size_t typedTextCapacity = 1023;

struct MainWindowState {
    std::optional<platform::WindowId> window;
    std::string typedText;  // at most typedTextCapacity characters
};

}  // namespace quor
