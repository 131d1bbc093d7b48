// quor: judges and acts out the sentences of a tagged Chinese text.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "driver/main_routine.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/file.h"
#include "platform/interruption.h"
#include "platform/platform.h"
#include "platform/sdl_display.h"
#include "world/world.h"

namespace {

// The display that DISPLAY or WAYLAND_DISPLAY names; one that cannot be opened is said
// once and the run goes on headless.
std::unique_ptr<quor::platform::DisplayBackend> openDisplay() {
    std::string names, drivers;
    for (const auto& [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
        const char* v = std::getenv(variable);
        if (!v || !*v) continue;
        names += (names.empty() ? "" : " or ") + std::string(v);
        drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    }
    if (names.empty()) return nullptr;
    std::string whyNot;
    auto display = quor::platform::makeSdlDisplay(drivers, whyNot);
    if (!display) std::fprintf(stderr, "quor: no display at %s (%s); running headless\n", names.c_str(), whyNot.c_str());
    return display;
}

}  // namespace

int main() {
    quor::platform::endRunOnInterrupt();
    quor::platform::failWritesPastFileSizeLimit();
    auto settings = quor::platform::Settings::fromEnvironment();
    std::unique_ptr<quor::platform::DisplayBackend> display;
    if (!settings.headless) display = openDisplay();
    quor::platform::Platform os(std::move(settings), std::move(display));
    quor::lexicon::WordTables wordTables;
    quor::lexicon::SenseTables senseTables;
    quor::World world(os, wordTables, senseTables);
    const int status = quor::runMainRoutine(world);
    os.console.flush();
    return status;
}
