// What the installed espeak-ng makes of a text with the speech layer's own command line:
// its phoneme transcription (-q -x), where a switch into another language shows as a
// language name in brackets, e.g. "(en)".
#pragma once
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/speech/speech.h"
#include "platform/text/encoding.h"
#include "support/guarded_child.h"
#include "support/hang_guard.h"

extern char** environ;

namespace quor::testing {

// The phonemes of a GBK text; nullopt where espeak-ng is not installed.
inline std::optional<std::string> spokenPhonemes(const std::string& gbk) {
    auto command = platform::speechCommand("espeak-ng", platform::gbkToUtf8(gbk));
    command.insert(command.begin() + 1, {"-q", "-x"});
    std::vector<char*> argv;
    for (auto& a : command) argv.push_back(a.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string phonemes;
    char buffer[4096];
    pollfd p{out[0], POLLIN, 0};
    while (started == 0) {
        const int ready = poll(&p, 1, hangGuardMillisLeft());
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) {
            ADD_FAILURE() << "the hang guard ran out waiting for espeak-ng to speak " << platform::gbkToUtf8(gbk);
            kill(pid, SIGKILL);
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            close(out[0]);
            return phonemes;
        }
        if (ready != 1) break;
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0) phonemes.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR) break;
    }
    close(out[0]);
    if (started != 0) return std::nullopt;
    const int status = childStatus(pid, "espeak-ng");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "espeak-ng failed on " << platform::gbkToUtf8(gbk);
    return phonemes;
}

inline bool espeakInstalled() { return spokenPhonemes("a").has_value(); }

// Every text is read as Mandarin: phonemes come out, and none in another language.
inline void expectReadAsMandarin(const std::vector<std::string>& gbkTexts) {
    ASSERT_FALSE(gbkTexts.empty());
    for (const auto& gbk : gbkTexts) {
        const auto phonemes = spokenPhonemes(gbk);
        ASSERT_TRUE(phonemes.has_value());
        EXPECT_NE(phonemes->find_first_not_of(" _|\n"), std::string::npos) << platform::gbkToUtf8(gbk);
        EXPECT_EQ(phonemes->find('('), std::string::npos) << platform::gbkToUtf8(gbk) << " is read as " << *phonemes;
    }
}

}  // namespace quor::testing
