/*
 * Builds the display names and the matching driver list side by side from the environment, then
 * leaves the opening to the caller's function.
 */
#include "driver/named_display.h"

#include <cstdlib>
#include <utility>

namespace quor {

std::unique_ptr<platform::DisplayBackend> openNamedDisplay(platform::Settings& settings, const DisplayOpener& open) {
    std::string names, drivers;
    for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* v = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (!v || !*v) continue;
        // With DISPLAY ":0" and WAYLAND_DISPLAY "wayland-0", names becomes ":0 or wayland-0" and
        // drivers "x11,wayland".
        if (!names.empty()) {
            names += " or ";
            drivers += ",";
        }
        names += v;
        drivers += driver;
    }
    if (names.empty()) return nullptr;
    std::string whyNot;
    auto display = open(drivers, settings.textureWindows, whyNot);
    if (!display)
        settings.notes.insert(settings.notes.begin(), "no display at " + names + " (" +
                                                          whyNot + "); running headless");
    return display;
}

}  // namespace quor
