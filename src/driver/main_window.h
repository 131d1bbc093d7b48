// The main window: topmost, titled "quor_0", showing what the user types. The typed text
// is the menu scenes' choice; closing the window posts the quit message.
#pragma once
#include <cstdint>
#include <string>

#include "platform/console/console.h"
#include "platform/windows/windows.h"
#include "world/main_window_state.h"

namespace quor {

// Places the console, registers "quor_Class" and opens the main window.
void createMainWindow(MainWindowState& state, platform::WindowSystem& windows, platform::Console& console);

// The main window's procedure.
long mainWndProc(MainWindowState& state, platform::WindowSystem& windows, platform::WindowId window,
                 platform::Message message, std::uintptr_t wParam);

// A typed character: backspace blanks the last character, any other is appended while there is room.
void typeCharacter(std::string& typedText, unsigned char c);

}  // namespace quor
