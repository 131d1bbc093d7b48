#include "platform/platform.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace quor::platform {
namespace {

std::optional<std::string_view> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string_view(v);
}

// A number of nanoseconds from 0 to the limit, and nothing else; nullopt otherwise.
std::optional<double> delayScaleOf(const std::string& text) {
    char* end = nullptr;
    const double scale = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    if (*end != '\0' || !std::isfinite(scale) || scale < 0 || scale > maxDelayScale) return std::nullopt;
    return scale;
}

}  // namespace

Settings Settings::fromEnvironment() {
    Settings s;
    if (const auto v = env("QUOR_DATA_DIR"); v && !v->empty()) s.dataDir = std::string(*v);
    if (const auto v = env("QUOR_CONSOLE"); v && *v == "gbk") s.consoleMode = ConsoleMode::gbk;
    else if (v && !v->empty())
        s.notes.push_back("QUOR_CONSOLE=" + std::string(*v) +
                          " is not gbk, the one value it takes (a raw GBK log); the default UTF-8 is used");
    if (const auto v = env("QUOR_HEADLESS"); v && *v == "1") s.headless = true;
    if (const auto v = env("QUOR_DELAY_SCALE"); v && !v->empty()) {
        const std::string text(*v);
        if (const auto scale = delayScaleOf(text)) s.delayScale = *scale;
        else
            s.notes.push_back("QUOR_DELAY_SCALE=" + text + " is not a number of nanoseconds from 0 to " +
                              std::to_string(static_cast<int>(maxDelayScale)) + "; the default 1 is used");
    }
    if (const auto v = env("QUOR_SPEECH"); v && *v == "off") s.speech = SpeechMode::off;
    if (const auto v = env("QUOR_SNAPSHOTS"); v && !v->empty()) s.snapshots = std::string(*v);
    if (const auto v = env("QUOR_TEXTURE_WINDOWS"); v && *v == "1") s.textureWindows = true;
    if (const auto v = env(secondCopyVariable); v && *v == "1") s.secondCopy = true;
    return s;
}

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
    speech.beforeSpeaking([this] { windows.showScene(nothingFollows); });
}

void Platform::sceneStepShown() {
    windows.showScene(nothingFollows);
    if (const Surface* scene = windows.sceneSurface()) snapshots.write(*scene);
}

void Platform::paceScene(long long passes) { windows.paceScene(delay, passes); }

}  // namespace quor::platform
