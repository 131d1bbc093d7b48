// Everything that stands in for the operating system, gathered in one object that the
// main routine creates from the environment and tests create with recording parts.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"
#include "platform/gl/gl.h"
#include "platform/shell/shell.h"
#include "platform/snapshots/snapshots.h"
#include "platform/speech/speech.h"
#include "platform/time/clock.h"
#include "platform/windows/windows.h"

namespace quor::platform {

// The largest QUOR_DELAY_SCALE taken: a microsecond a pass already makes the default
// example last many hours with a display.
inline constexpr double maxDelayScale = 1000;

struct Settings {
    std::filesystem::path dataDir = "d";             // QUOR_DATA_DIR: where "d:\" lies
    std::filesystem::path workDir = ".";             // the working directory
    ConsoleMode consoleMode = ConsoleMode::utf8;     // QUOR_CONSOLE=gbk: raw GBK log
    bool headless = false;                           // QUOR_HEADLESS=1
    double delayScale = 1.0;                         // QUOR_DELAY_SCALE: nanoseconds per counted pass
    SpeechMode speech = SpeechMode::engine;          // QUOR_SPEECH=off: silent
    std::optional<std::filesystem::path> snapshots;  // QUOR_SNAPSHOTS=DIR
    bool textureWindows = false;                     // QUOR_TEXTURE_WINDOWS=1: no window shown directly (tests)
    bool traceDrawing = false;                       // device contexts keep a trace (tests)
    bool secondCopy = false;                         // QUOR_SECOND_COPY=1: started by the games menu
    bool recordGl = false;                           // OpenGL calls are recorded, not drawn (tests)
    bool recordDelays = false;                       // every delay asked for is kept (tests)
    std::vector<std::string> notes;                  // settings not taken, said when the run starts

    static Settings fromEnvironment();
    // Settings for tests: recording console, headless, no delays, recorded speech, traced drawing.
    static Settings forTests(const std::filesystem::path& dataDir, const std::filesystem::path& workDir);
};

class Platform {
public:
    explicit Platform(Settings settings, std::unique_ptr<DisplayBackend> display = nullptr,
                      std::FILE* consoleOut = stdout);

    const Settings settings;
    Notes notes;  // standard error; recorded with a recording console
    Console console;
    FileSystem files;
    Clock clock;
    Delay delay;
    WindowSystem windows;
    Snapshots snapshots;
    Speech speech;
    std::unique_ptr<Gl> gl;  // the newest scene window's OpenGL
    Shell shell;             // headless, or without a display, it only records

    // After a scene step: the display shows the scene surface and, with QUOR_SNAPSHOTS,
    // it is written as the next picture. Before every delay and every spoken text the
    // display is shown what is new (WindowSystem::showScene).
    void sceneStepShown();
    // With a display: shows the scene and pauses `passes` of the counted delay, so that
    // motion can be seen. Headless, or once quit was posted, it costs nothing.
    void paceScene(long long passes);
};

}  // namespace quor::platform
