#include "driver/main_routine.h"

#include "platform/time_units.h"
#include <cstdio>

#include "driver/sentence_loop.h"
#include "intake/input_check.h"
#include "intake/input_files.h"
#include "intake/main_window.h"
#include "world/world.h"

namespace quor {
namespace {
constexpr std::chrono::milliseconds signalPollInterval{50};
}

int runMainRoutine(World& world) {
    auto& os = world.os;
    intake::createMainWindow(world.mainWindow, os.windows, os.console);

    intake::waitForInputSignal(os.files, os.console, signalPollInterval);
    auto& text = world.intake.text;
    intake::readInputFiles(os.files, os.console, text);
    if (const auto error = intake::checkInput(text.taggedText, text.sentenceParamsText)) {
        os.console.flush();
        std::fprintf(stderr, "quor: the input cannot be analysed: %s\n", error->c_str());
        return 1;
    }
    intake::parseSentenceWordCounts(text, os.console);
    intake::indexTaggedText(text);

    runSentenceLoop(world);
    return runFinalMessageLoop(world);
}

}  // namespace quor
