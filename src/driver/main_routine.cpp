#include "driver/main_routine.h"

#include <algorithm>

#include <cstdio>
#include <string>

#include "library_store/library_error.h"
#include "driver/main_window.h"
#include "driver/sentence_loop.h"
#include "intake/input_check.h"
#include "intake/input_files.h"
#include "platform/time/time_units.h"
#include "world/world.h"

namespace quor {
namespace {
constexpr std::chrono::milliseconds signalPollInterval{50};
}

std::optional<std::string> takeInput(World& world) {
    auto& os = world.os;
    const intake::InputRead input = intake::readInputFiles(os.files, os.console);
    auto& text = world.intake.text;
    text.taggedText = intake::takenText(input.tagged);
    text.sentenceParamsText = intake::takenText(input.counts);
    return intake::checkTakenInput(input);
}

void analyseInput(World& world) {
    auto& text = world.intake.text;
    intake::parseSentenceWordCounts(text, world.os.console);
    intake::indexTaggedText(text);
    runSentenceLoop(world);
}

int runMainRoutine(World& world) {
    auto& os = world.os;
    createMainWindow(world.mainWindow, os.windows, os.console);

    // A close of the main window before any input came ends the run, as it does after the sentences.
    if (!intake::waitForInputSignal(os.files, os.console, signalPollInterval, std::nullopt, &os.notes, &os.windows))
        return os.windows.quitCode();
    if (const auto error = takeInput(world)) {
        os.console.flush();
        os.notes.say("the input cannot be analysed: " + *error);
        return 1;
    }
    try {
        analyseInput(world);
    } catch (const library_store::LibraryError& e) {
        // Refused after the signal was taken, like the input: it is given again once mended.
        // What this run stored stays, and the same input given again would store it twice.
        const auto& libraries = world.store.libraries;
        const bool stored = std::any_of(libraries.begin(), libraries.end(),
                                        [](const library_store::SentenceLibrary& l) { return l.recordCount > 0; });
        os.console.flush();
        os.notes.say(std::string("a sentence library cannot be used: ") + e.what() +
                     intake::signalUsed(intake::inputNames(os.files)) +
                     (stored ? "; the records this run stored stay stored, and the same input given again stores "
                               "them a second time"
                             : ""));
        return 1;
    }
    return runFinalMessageLoop(world);
}

}  // namespace quor
