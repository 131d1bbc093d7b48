#include "platform/platform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/time_units.h"
#include "support/scoped_env.h"

namespace quor::platform {
namespace {

using quor::testing::ScopedEnv;

// The settings that take one value each, and whether a run's settings hold what it asks for.
struct OneValueSetting {
    const char* name;
    bool (*asked)(const Settings&);
};
const OneValueSetting oneValueSettings[] = {
    {"QUOR_CONSOLE", [](const Settings& s) { return s.consoleMode == ConsoleMode::gbk; }},
    {"QUOR_HEADLESS", [](const Settings& s) { return s.headless; }},
    {"QUOR_SPEECH", [](const Settings& s) { return s.speech == SpeechMode::off; }},
    {"QUOR_TEXTURE_WINDOWS", [](const Settings& s) { return s.textureWindows; }},
    {"QUOR_SECOND_COPY", [](const Settings& s) { return s.secondCopy; }},
};

// Each of them unset for the life of the object, so that a case sets only its own.
class NoOneValueSettings {
public:
    NoOneValueSettings() {
        for (const auto& setting : oneValueSettings) unset_.emplace_back(std::make_unique<ScopedEnv>(setting.name, std::nullopt));
    }

private:
    std::vector<std::unique_ptr<ScopedEnv>> unset_;
};

// Only the one value changes a setting; an empty one counts as unset, and any other (a
// near miss as OFF, or what another program would take, as true or 0) is said once with
// what is done instead, never taken for the default unseen.
TEST(Settings, ASettingOfOneValueTakesOnlyThatValueAndSaysAnyOther) {
    struct Case { const char* name; std::optional<std::string> value; bool asked; std::string said; };
    const std::string console = " is not gbk, the one value it takes (a raw GBK log); the default UTF-8 is used";
    const std::string headless = " is not 1, the one value it takes (no windows); windows are shown when a display is present";
    const std::string speech = " is not off, the one value it takes (no speech); the sentences are spoken";
    const std::string textures = " is not 1, the one value it takes (every window shown through a texture); windows are "
                                 "shown directly where the display allows it";
    const std::string copy = " is not 1, the one value it takes (a copy that the games menu started); this run is no "
                             "such copy, and its games menu may start one";
    const Case cases[] = {
        {"QUOR_CONSOLE", std::nullopt, false, ""},   {"QUOR_CONSOLE", "", false, ""},
        {"QUOR_CONSOLE", "gbk", true, ""},           {"QUOR_CONSOLE", "GBK", false, console},
        {"QUOR_CONSOLE", "latin1", false, console},  {"QUOR_CONSOLE", "utf8", false, console},
        {"QUOR_CONSOLE", "gbk ", false, console},
        {"QUOR_HEADLESS", std::nullopt, false, ""},  {"QUOR_HEADLESS", "", false, ""},
        {"QUOR_HEADLESS", "1", true, ""},            {"QUOR_HEADLESS", "true", false, headless},
        {"QUOR_HEADLESS", "yes", false, headless},   {"QUOR_HEADLESS", "0", false, headless},
        {"QUOR_HEADLESS", " 1", false, headless},
        {"QUOR_SPEECH", std::nullopt, false, ""},    {"QUOR_SPEECH", "", false, ""},
        {"QUOR_SPEECH", "off", true, ""},            {"QUOR_SPEECH", "OFF", false, speech},
        {"QUOR_SPEECH", "no", false, speech},        {"QUOR_SPEECH", "0", false, speech},
        {"QUOR_SPEECH", "on", false, speech},
        {"QUOR_TEXTURE_WINDOWS", std::nullopt, false, ""}, {"QUOR_TEXTURE_WINDOWS", "", false, ""},
        {"QUOR_TEXTURE_WINDOWS", "1", true, ""},           {"QUOR_TEXTURE_WINDOWS", "yes", false, textures},
        {"QUOR_TEXTURE_WINDOWS", "0", false, textures},
        {"QUOR_SECOND_COPY", std::nullopt, false, ""},     {"QUOR_SECOND_COPY", "", false, ""},
        {"QUOR_SECOND_COPY", "1", true, ""},               {"QUOR_SECOND_COPY", "true", false, copy},
    };
    for (const auto& c : cases) {
        NoOneValueSettings none;
        ScopedEnv env(c.name, c.value);
        const Settings s = Settings::fromEnvironment();
        const std::string shown = std::string(c.name) + "=" + c.value.value_or("(unset)");
        const auto said = c.said.empty() ? std::vector<std::string>{} : std::vector{std::string(c.name) + "=" + *c.value + c.said};
        EXPECT_EQ(s.notes, said) << shown;
        for (const auto& setting : oneValueSettings)
            EXPECT_EQ(setting.asked(s), c.asked && setting.name == std::string_view(c.name)) << shown << ": " << setting.name;
    }
}

// The run says each once, when it starts, in the order of the table of settings.
TEST(Settings, TheSettingsNotTakenAreSaidOnceWhenTheRunStarts) {
    NoOneValueSettings none;
    ScopedEnv console("QUOR_CONSOLE", "latin1");
    ScopedEnv speech("QUOR_SPEECH", "OFF");
    ::testing::internal::CaptureStderr();
    { Platform os(Settings::fromEnvironment()); }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quor: QUOR_CONSOLE=latin1 is not gbk, the one value it takes (a raw GBK log); the default UTF-8 is used\n"
              "quor: QUOR_SPEECH=OFF is not off, the one value it takes (no speech); the sentences are spoken\n");
}

TEST(Settings, SnapshotsGoToTheNamedDirectoryOnlyWhenOneIsNamed) {
    {
        ScopedEnv env("QUOR_SNAPSHOTS", "shots/here");
        EXPECT_EQ(Settings::fromEnvironment().snapshots, std::filesystem::path("shots/here"));
    }
    for (const auto& value : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        ScopedEnv env("QUOR_SNAPSHOTS", value);
        EXPECT_FALSE(Settings::fromEnvironment().snapshots.has_value());
    }
}

// A scale that is no number of nanoseconds a delay can mean is said, and the default used:
// with "1e99" every delay would last its longest and a run of a second many minutes.
TEST(Settings, TheDelayScaleTakesANumberFrom0To1000AndSaysWhatItRefuses) {
    struct Case { std::optional<std::string> value; double scale; bool refused; };
    const Case cases[] = {
        {std::nullopt, 1.0, false}, {"", 1.0, false},    {"0", 0.0, false},     {"2.5", 2.5, false},
        {"1e3", 1000.0, false},     {"7 ", 7.0, false},  {"-1", 1.0, true},     {"abc", 1.0, true},
        {"inf", 1.0, true},         {"nan", 1.0, true},  {"1e99", 1.0, true},   {"1000.5", 1.0, true},
        {"5x", 1.0, true},
    };
    for (const auto& c : cases) {
        ScopedEnv env("QUOR_DELAY_SCALE", c.value);
        const Settings s = Settings::fromEnvironment();
        EXPECT_DOUBLE_EQ(s.delayScale, c.scale) << c.value.value_or("(unset)");
        if (!c.refused) {
            EXPECT_TRUE(s.notes.empty()) << c.value.value_or("(unset)");
            continue;
        }
        ASSERT_EQ(s.notes.size(), 1u) << *c.value;
        EXPECT_EQ(s.notes[0], "QUOR_DELAY_SCALE=" + *c.value +
                                  " is not a number of nanoseconds from 0 to 1000; the default 1 is used");
    }
    // The run says it once, when it starts.
    ScopedEnv env("QUOR_DELAY_SCALE", "1e99");
    ::testing::internal::CaptureStderr();
    { Platform os(Settings::fromEnvironment()); }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quor: QUOR_DELAY_SCALE=1e99 is not a number of nanoseconds from 0 to 1000; the default 1 is used\n");
}

// A value echoed back in a note is said with its control bytes escaped, so that it cannot add
// a line of quor's nor move a terminal's cursor.
TEST(Settings, AValueSaidBackIsShownOnOneLine) {
    NoOneValueSettings none;
    ScopedEnv scale("QUOR_DELAY_SCALE", "1\nquor: the input cannot be analysed: x");
    ScopedEnv speech("QUOR_SPEECH", "off\x1b[2J\xc2\x9b");
    ::testing::internal::CaptureStderr();
    { Platform os(Settings::fromEnvironment()); }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quor: QUOR_DELAY_SCALE=1\\nquor: the input cannot be analysed: x is not a number of nanoseconds from 0 "
              "to 1000; the default 1 is used\n"
              "quor: QUOR_SPEECH=off\\x1b[2J\\xc2\\x9b is not off, the one value it takes (no speech); the sentences are "
              "spoken\n");
}

TEST(Settings, AGbkConsoleWritesTheBytesUnchangedAndTheDefaultConvertsThem) {
    const std::string gbk = "\xd5\xfd";  // one character, 正
    using Case = std::pair<std::optional<std::string>, std::string>;
    for (const auto& [value, expected] : {Case{"gbk", gbk}, Case{std::nullopt, "\xe6\xad\xa3"}}) {
        ScopedEnv env("QUOR_CONSOLE", value);
        std::FILE* out = std::tmpfile();
        {
            Platform os(Settings::fromEnvironment(), nullptr, out);
            os.console.write(gbk);
            os.console.flush();
        }
        std::rewind(out);
        char buffer[16] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, out);
        std::fclose(out);
        EXPECT_EQ(std::string(buffer, n), expected) << value.value_or("(unset)");
    }
}

double millisecondsOf(Delay&& delay, long long passes) {
    const auto start = std::chrono::steady_clock::now();
    delay(passes);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What the waits of a delay are told they have left: once before it waits, then after
// every slice of a long one. A delay that waits nothing is told 0 once.
std::vector<long long> waitsOf(Delay&& delay, long long passes) {
    std::vector<long long> left;
    delay.beforeEachWait([&](long long nanos) { left.push_back(nanos); });
    delay(passes);
    return left;
}

TEST(Delay, LastsThePassesTimesTheScaleAndNothingWithoutEither) {
    // At least that long: a busy machine only makes it longer.
    EXPECT_GE(millisecondsOf(Delay(1e6), 30), 30.0);  // 30 passes of a millisecond
    EXPECT_EQ(waitsOf(Delay(1e6), 120), (std::vector<long long>{120'000'000, 70'000'000, 20'000'000}));  // 50 ms slices
    EXPECT_EQ(waitsOf(Delay(0), 1'000'000'000'000LL), std::vector<long long>{0});
    EXPECT_EQ(waitsOf(Delay(1e6), 0), std::vector<long long>{0});
    EXPECT_EQ(waitsOf(Delay(1e6), -5), std::vector<long long>{0});
}

TEST(Delay, ARecordingDelayKeepsEveryWaitAskedForAndAPlainOneNone) {
    Delay recording(0, nullptr, true);
    for (const long long passes : {600'000LL, 0LL, 20'000LL}) recording(passes);
    EXPECT_EQ(recording.recorded(), (std::vector<long long>{600'000, 0, 20'000}));
    recording.clearRecorded();
    EXPECT_TRUE(recording.recorded().empty());
    Delay plain(0);
    plain(5);
    EXPECT_TRUE(plain.recorded().empty());
}

}  // namespace
}  // namespace quor::platform
