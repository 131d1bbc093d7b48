// quor: judges and acts out the sentences of a tagged Chinese text.
#include <cstdlib>

#include "driver/main_routine.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/platform.h"
#include "platform/sdl_display.h"
#include "world/world.h"

namespace {

bool displayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* v = std::getenv(name);
        if (v && *v) return true;
    }
    return false;
}

}  // namespace

int main() {
    auto settings = quor::platform::Settings::fromEnvironment();
    std::unique_ptr<quor::platform::DisplayBackend> display;
    if (!settings.headless && displayAvailable()) display = quor::platform::makeSdlDisplay();
    quor::platform::Platform os(std::move(settings), std::move(display));
    quor::lexicon::WordTables wordTables;
    quor::lexicon::SenseTables senseTables;
    quor::World world(os, wordTables, senseTables);
    const int status = quor::runMainRoutine(world);
    os.console.flush();
    return status;
}
