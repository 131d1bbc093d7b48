#include "platform/speech.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/encoding.h"

extern char** environ;

namespace quor::platform {
namespace {

// Runs the command with standard input, output and error on /dev/null and waits for it.
// A program that cannot be started (not installed) is no error: speech just stays silent.
void runAndWait(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const auto& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    for (const int fd : {0, 1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::vector<std::string> speechCommand(std::string_view program, std::string_view utf8Text) {
    return {std::string(program), "-v", "cmn", "--", std::string(utf8Text)};
}

void Speech::speak(std::string_view gbk) {
    if (mode_ == SpeechMode::off) return;
    std::string text(gbk.substr(0, speechTextLimit));
    text.resize(text.size() - unfinishedGbkTail(text));
    if (mode_ == SpeechMode::record) {
        recorded_.push_back(text);
        return;
    }
    runAndWait(speechCommand(program_, gbkToUtf8(text)));
}

}  // namespace quor::platform
