// Programs quor starts: each starts with every signal at its default and none blocked,
// whatever quor or whoever started it ignored or blocked.
#include "platform/shell/spawn.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/files/files.h"
#include "platform/shell/shell.h"
#include "platform/signals/run_signals.h"
#include "platform/speech/speech.h"
#include "platform/time/time_units.h"
#include "support/hang_guard.h"
#include "support/temp_dir.h"

namespace quor::platform {
namespace {

namespace fs = std::filesystem;

// The signal masks of a started program as /proc shows them ("SigIgn:" and "SigBlk:", each
// a mask in hex), once it has written both beside itself (waited for up to a hang guard,
// which only stops a test whose program hangs).
std::map<std::string, unsigned long long> signalMasksOf(const fs::path& report) {
    std::map<std::string, unsigned long long> masks;
    while (masks.size() < 2 && testing::hangGuardMillisLeft() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        masks.clear();
        std::ifstream in(report);
        std::string key, mask;
        while (in >> key >> mask) masks[key] = std::stoull(mask, nullptr, 16);
    }
    return masks;
}

// The signals of a mask as /proc shows it (bit n - 1 for signal n), by name: "SIGHUP
// SIGPIPE"; empty for none.
std::string signalNames(unsigned long long mask) {
    std::string names;
    for (int n = 1; n <= 64; ++n) {
        if (((mask >> (n - 1)) & 1) == 0) continue;
        const char* abbreviation = sigabbrev_np(n);
        if (!names.empty()) names += ' ';
        names += abbreviation ? "SIG" + std::string(abbreviation) : "signal " + std::to_string(n);
    }
    return names;
}

// Sets back, when it goes, the actions of the signals given and the calling thread's mask.
class SignalsSetBack {
public:
    explicit SignalsSetBack(const std::vector<int>& signals) {
        for (const int signal : signals) sigaction(signal, nullptr, &actions_[signal]);
        pthread_sigmask(SIG_SETMASK, nullptr, &mask_);
    }
    ~SignalsSetBack() {
        for (const auto& [signal, action] : actions_) sigaction(signal, &action, nullptr);
        pthread_sigmask(SIG_SETMASK, &mask_, nullptr);
    }
    SignalsSetBack(const SignalsSetBack&) = delete;
    SignalsSetBack& operator=(const SignalsSetBack&) = delete;

private:
    std::map<int, struct sigaction> actions_;
    sigset_t mask_{};
};

// Whatever quor ignores for itself, and whatever whoever started it ignored (nohup: SIGHUP)
// or blocked, the speech engine, the file opener and the second copy start with every
// signal at its default and none blocked.
TEST(Spawn, AProgramStartedHasEverySignalAtItsDefaultAndNoneBlocked) {
    testing::TempDir dir;
    const fs::path program = dir.path() / "report-signals";
    const fs::path report = dir.path() / "signals";
    // bash, and grep in its place: dash would unblock every signal first, and perl ignores
    // SIGFPE for itself.
    std::ofstream(program) << "#!/bin/bash\nexec grep -E '^Sig(Ign|Blk):' /proc/self/status > '" << report.string()
                           << "'\n";
    fs::permissions(program, fs::perms::owner_all);
    { std::ofstream(dir.data() / "song.mp3") << "x"; }
    const FileSystem files(dir.data(), dir.work());

    enum class Set { byQuor, ignoredByParent, blockedByParent };
    struct Signal {
        int number;
        Set set;
    };
    const Signal signals[] = {
        {SIGXFSZ, Set::byQuor},          {SIGPIPE, Set::byQuor},          {SIGINT, Set::byQuor},
        {SIGTERM, Set::byQuor},          {SIGCHLD, Set::byQuor},          {SIGHUP, Set::ignoredByParent},
        {SIGQUIT, Set::ignoredByParent}, {SIGUSR1, Set::ignoredByParent}, {SIGUSR2, Set::blockedByParent},
        {SIGALRM, Set::blockedByParent},
    };
    std::vector<int> numbers;
    for (const Signal& s : signals) numbers.push_back(s.number);
    const SignalsSetBack setBack(numbers);
    sigset_t blocked;
    sigemptyset(&blocked);
    for (const Signal& s : signals) {
        if (s.set == Set::ignoredByParent) std::signal(s.number, SIG_IGN);
        if (s.set == Set::blockedByParent) sigaddset(&blocked, s.number);
    }
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    setRunSignals();  // as the program's main routine does

    struct Start {
        const char* who;
        std::function<void()> start;
    };
    const Start starts[] = {
        {"the speech engine", [&] { Speech(SpeechMode::engine, nullptr, program.string()).speak("x"); }},
        {"the file opener",
         [&] { Shell(ShellMode::launch, files, false, nullptr, {}, program.string()).open("d:\\song.mp3"); }},
        {"the second copy", [&] { Shell(ShellMode::launch, files, false, nullptr, program).startSecondCopy("d:\\a.exe"); }},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.who);
        fs::remove(report);
        start.start();
        const auto masks = signalMasksOf(report);
        ASSERT_EQ(masks.size(), 2u);
        EXPECT_EQ(signalNames(masks.at("SigIgn:")), "") << "ignored";
        EXPECT_EQ(signalNames(masks.at("SigBlk:")), "") << "blocked";
    }
}

}  // namespace
}  // namespace quor::platform
