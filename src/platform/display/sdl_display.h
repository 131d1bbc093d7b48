// The display with SDL2: shows the windows that have pixels (the main window and the
// scene surface, as one window however many scene windows were opened), scaled
// to fit the screen, and brings typed characters, closed windows and windows that lost
// their picture back. On X11 a window is written straight into its framebuffer, scaled
// when it must be, only where the surface was drawn on; the X server paints the rest.
#pragma once
#include <memory>
#include <string>

#include "platform/windows/windows.h"

namespace quor::platform {

// The display through SDL's video drivers named in `drivers` (e.g. "x11,wayland"), so
// that SDL never falls back to one nobody can see or close; nullptr, with SDL's reason in
// `whyNot`, when none of them can be opened. A driver the user chose in SDL_VIDEODRIVER
// stands. With `textureWindows` every window is shown through a texture, as where it is
// not an X11 one (for tests).
std::unique_ptr<DisplayBackend> makeSdlDisplay(const std::string& drivers, bool textureWindows, std::string& whyNot);

}  // namespace quor::platform
