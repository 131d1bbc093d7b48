// The display with SDL2: shows the windows that have pixels (the main window and the
// scene surface, as one window however many scene windows were opened), scaled
// to fit the screen, and brings typed characters and closed windows back.
#pragma once
#include <memory>

#include "platform/windows.h"

namespace quor::platform {

// nullptr when no display can be opened.
std::unique_ptr<DisplayBackend> makeSdlDisplay();

}  // namespace quor::platform
