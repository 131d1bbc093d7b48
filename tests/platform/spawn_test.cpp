// Programs quor starts: none inherits a signal quor ignores for itself.
#include "platform/shell/spawn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/files/file.h"
#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/speech/speech.h"
#include "platform/time/time_units.h"
#include "support/hang_guard.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

namespace fs = std::filesystem;

// The signals a started program ignores, as /proc shows them (a mask in hex), once it has
// written them beside itself (waited for up to a hang guard, which only stops a test whose
// program hangs).
std::string ignoredSignalsOf(const fs::path& report) {
    while (!fs::exists(report) && testing::hangGuardMillisLeft() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(report);
    std::string key, mask;
    in >> key >> mask;
    return mask;
}

// quor ignores SIGXFSZ, so that a write past a limit on file sizes fails instead of killing
// it; the speech engine and the file opener it starts get the signal's default back.
TEST(Spawn, AProgramStartedDoesNotInheritTheIgnoredFileSizeSignal) {
    testing::TempDir dir;
    const fs::path program = dir.path() / "report-signals";
    const fs::path report = dir.path() / "ignored";
    std::ofstream(program) << "#!/bin/sh\ngrep SigIgn /proc/self/status > '" << report.string() << ".tmp'\nmv '"
                           << report.string() << ".tmp' '" << report.string() << "'\n";
    fs::permissions(program, fs::perms::owner_all);
    { std::ofstream(dir.data() / "song.mp3") << "x"; }
    const FileSystem files(dir.data(), dir.work());
    struct Start {
        const char* who;
        std::function<void()> start;
    };
    const Start starts[] = {
        {"the speech engine", [&] { Speech(SpeechMode::engine, nullptr, program.string()).speak("x"); }},
        {"the file opener",
         [&] { Shell(ShellMode::launch, files, false, nullptr, {}, program.string()).open("d:\\song.mp3"); }},
    };
    const auto before = std::signal(SIGXFSZ, SIG_DFL);
    failWritesPastFileSizeLimit();  // as the program's main routine does
    for (const Start& s : starts) {
        SCOPED_TRACE(s.who);
        fs::remove(report);
        s.start();
        const std::string mask = ignoredSignalsOf(report);
        ASSERT_FALSE(mask.empty());
        EXPECT_EQ((std::stoull(mask, nullptr, 16) >> (SIGXFSZ - 1)) & 1, 0u) << mask;
    }
    std::signal(SIGXFSZ, before);
}

}  // namespace
}  // namespace quor::platform
