// quor: judges and acts out the sentences of a tagged Chinese text.
#include <utility>

#include "driver/main_routine.h"
#include "driver/named_display.h"
#include "lexicon/sense_tables.h"
#include "lexicon/word_tables.h"
#include "platform/display/sdl_display.h"
#include "platform/platform.h"
#include "platform/signals/run_signals.h"
#include "world/world.h"

int main() {
    quor::platform::setRunSignals();
    auto settings = quor::platform::Settings::fromEnvironment();
    std::unique_ptr<quor::platform::DisplayBackend> display;
    if (!settings.headless) display = quor::openNamedDisplay(settings, quor::platform::makeSdlDisplay);
    quor::platform::Platform os(std::move(settings), std::move(display));
    quor::lexicon::WordTables wordTables;
    quor::lexicon::SenseTables senseTables;
    quor::World world(os, wordTables, senseTables);
    const int status = quor::runMainRoutine(world);
    os.console.flush();
    // A log cut short is a failed run, as for any tool whose output could not be written.
    return status == 0 && os.console.cutShort() ? 1 : status;
}
