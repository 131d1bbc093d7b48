// The display the environment names: DISPLAY (X11) or WAYLAND_DISPLAY (Wayland).
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace quor {

// Opens a display with SDL's video drivers named in `drivers` ("x11,wayland"), every window
// shown through a texture when `textureWindows`; nullptr, with the reason in `whyNot`, when
// none opens.
using DisplayOpener = std::function<std::unique_ptr<platform::DisplayBackend>(
    const std::string& drivers, bool textureWindows, std::string& whyNot)>;

// The display that DISPLAY or WAYLAND_DISPLAY names, with the settings' choice of windows
// (QUOR_TEXTURE_WINDOWS), or nullptr when neither is set. One that cannot be opened becomes
// the first of the settings' notes (its name and the reason), said when the run starts, and
// the run goes on headless.
std::unique_ptr<platform::DisplayBackend> openNamedDisplay(platform::Settings& settings, const DisplayOpener& open);

}  // namespace quor
