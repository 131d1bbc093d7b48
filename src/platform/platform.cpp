/*
 * Turns environment variables into a Settings value and builds the Platform from it. Settings are
 * read before any output object exists, so complaints about unusable values gather in
 * Settings::notes and are said by the Platform constructor once its own notes member stands. The
 * constructor also hooks delays and speech to the windows, so that pending drawing is shown first.
 * The scene methods at the end pass the main routine's steps on to the windows and snapshots.
 */
#include "platform/platform.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quor::platform {
namespace {

// The view points into the environment's own storage, so callers copy what they keep. A variable
// set to nothing gives an empty view, not nullopt; callers test for that themselves.
std::optional<std::string_view> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string_view(v);
}

// A number of nanoseconds from 0 to the limit, and nothing else; nullopt otherwise.
std::optional<double> delayScaleOf(const std::string& text) {
    char* end = nullptr;
    const double scale = std::strtod(text.c_str(), &end);
    // strtod leaves `end` at the start when it read no number, as for "fast".
    if (end == text.c_str()) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // strtod also reads "nan" and "inf". NaN compares false with both bounds, so only the isfinite
    // test stops it. "2.5 " passes, as does "1e3", which equals the limit; "5x" and "1000.5" do
    // not.
    if (*end != '\0' || !std::isfinite(scale) || scale < 0 || scale > maxDelayScale) return std::nullopt;
    return scale;
}

// A setting that takes one value. An empty value counts as unset; any other is said once,
// with what is done without it, so that a near miss (QUOR_SPEECH=OFF) is not taken silently.
struct OneValueSetting {
    const char* name;
    std::string_view value;
    std::string_view meaning;    // what the value asks for
    std::string_view otherwise;  // what is done without it
};

constexpr OneValueSetting gbkConsole{"QUOR_CONSOLE", "gbk", "a raw GBK log", "the default UTF-8 is used"};
constexpr OneValueSetting noWindows{"QUOR_HEADLESS", "1", "no windows",
                                    "windows are shown when a display is present"};
constexpr OneValueSetting noSpeech{"QUOR_SPEECH", "off", "no speech", "the sentences are spoken"};
constexpr OneValueSetting windowsThroughTextures{"QUOR_TEXTURE_WINDOWS", "1", "every window shown through a texture",
                                                 "windows are shown directly where the display allows it"};
constexpr OneValueSetting startedByTheMenu{secondCopyVariable, "1", "a copy that the games menu started",
                                           "this run is no such copy, and its games menu may start one"};

// The comparison is exact, case included. False covers both unset and refused values; only a
// refused one adds a note.
bool isAskedFor(const OneValueSetting& setting, std::vector<std::string>& notes) {
    const auto v = env(setting.name);
    if (!v || v->empty()) return false;
    if (*v == setting.value) return true;
    notes.push_back(std::string(setting.name) + "=" + std::string(*v) + " is not " + std::string(setting.value) +
                    ", the one value it takes (" + std::string(setting.meaning) + "); " +
                    std::string(setting.otherwise));
    return false;
}

}  // namespace

Settings Settings::fromEnvironment() {
    Settings s;
    if (const auto v = env("QUOR_DATA_DIR"); v && !v->empty()) s.dataDir = std::string(*v);
    if (isAskedFor(gbkConsole, s.notes)) s.consoleMode = ConsoleMode::gbk;
    s.headless = isAskedFor(noWindows, s.notes);
    if (const auto v = env("QUOR_DELAY_SCALE"); v && !v->empty()) {
        const std::string text(*v);
        // A refused value leaves delayScale at its initial 1.0: "1500" exceeds 1000, so it only
        // adds a note.
        if (const auto scale = delayScaleOf(text)) s.delayScale = *scale;
        else
            s.notes.push_back("QUOR_DELAY_SCALE=" + text +
                              " is not a number of nanoseconds from 0 to " +
                              std::to_string(static_cast<int>(maxDelayScale)) + "; the default 1 is used");
    }
    if (isAskedFor(noSpeech, s.notes)) s.speech = SpeechMode::off;
    if (const auto v = env("QUOR_SNAPSHOTS"); v && !v->empty()) s.snapshots = std::string(*v);
    s.textureWindows = isAskedFor(windowsThroughTextures, s.notes);
    s.secondCopy = isAskedFor(startedByTheMenu, s.notes);
    return s;
}

// Reads nothing from the environment, so variables set in the caller's shell cannot change a
// test's settings.
Settings Settings::forTests(const std::filesystem::path& dataDir, const std::filesystem::path& workDir) {
    Settings s;
    s.dataDir = dataDir;
    s.workDir = workDir;
    s.consoleMode = ConsoleMode::record;
    s.headless = true;
    s.delayScale = 0;
    s.speech = SpeechMode::record;
    s.traceDrawing = true;
    s.recordGl = true;
    s.recordDelays = true;
    return s;
}

// Members are initialised in the order the class declares them, and later ones use earlier ones:
// `notes` goes to most of them, `delay` takes the console, `gl` takes windows and delay, and
// `shell` asks the windows for a display. Reordering the declarations would break this. The
// parameter is moved from first, hence `this->settings` throughout.
Platform::Platform(Settings settings, std::unique_ptr<DisplayBackend> display, std::FILE* consoleOut)
    : settings(std::move(settings)),
      notes(this->settings.consoleMode == ConsoleMode::record ? nullptr : stderr),
      console(this->settings.consoleMode, consoleOut, &notes),
      files(this->settings.dataDir, this->settings.workDir),
      delay(this->settings.delayScale, &console, this->settings.recordDelays),
      windows(std::move(display), this->settings.traceDrawing, &notes),
      snapshots(this->settings.snapshots, notes),
      speech(this->settings.speech, &notes),
      gl(this->settings.recordGl ? std::make_unique<RecordingGl>() : makeOsMesaGl(windows, delay, notes)),
      shell(!this->settings.headless && windows.hasDisplay() ? ShellMode::launch : ShellMode::record, files,
            this->settings.secondCopy, &notes) {
    for (const auto& note : this->settings.notes) notes.say(note);
    // Whatever was drawn reaches the display before the program waits.
    delay.beforeEachWait([this](long long nanos) { windows.showScene(nanos); });
    // Both callbacks capture `this`, so the Platform must stay at its address while they can be
    // called.
    speech.beforeSpeaking([this] { windows.showScene(nothingFollows); });
}

// Without a scene surface no snapshot is written.
void Platform::sceneStepShown() {
    windows.showScene(nothingFollows);
    if (const Surface* scene = windows.sceneSurface()) snapshots.write(*scene);
}

void Platform::paceScene(long long passes) { windows.paceScene(delay, passes); }

}  // namespace quor::platform
