#include "platform/speech/speech.h"

#include <cerrno>
#include <optional>
#include <sys/wait.h>

#include "platform/console/reason.h"
#include "platform/shell/spawn.h"
#include "platform/signals/interruption.h"
#include "platform/text/encoding.h"

namespace quor::platform {
namespace {

// Runs the command with standard input, output and error on /dev/null and waits for it.
// Returns why it failed: it could not be started, exited non-zero or was killed.
std::optional<std::string> runAndWait(const std::vector<std::string>& command) {
    ProgramStart start;
    start.args = command;
    start.quiet = true;
    const Started started = startProgram(start);
    if (started.pid < 0) return withReason("cannot be started", started.error);
    const pid_t pid = started.pid;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return withReason("cannot be waited for", errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "was ended by signal " + std::to_string(WTERMSIG(status));
    return std::nullopt;
}

}  // namespace

std::vector<std::string> speechCommand(std::string_view program, std::string_view utf8Text) {
    return {std::string(program), "-v", std::string(speechVoice), "--", std::string(utf8Text)};
}

void Speech::speak(std::string_view gbk) {
    if (mode_ == SpeechMode::off) return;
    std::string text(gbk.substr(0, speechTextLimit));
    text.resize(text.size() - unfinishedGbkTail(text));
    if (mode_ == SpeechMode::record) {
        recorded_.push_back(text);
        return;
    }
    if (before_) before_();
    const auto failure = runAndWait(speechCommand(program_, gbkToUtf8(text)));
    // An interrupt from the terminal ends the engine too: that is no failure of it.
    stopIfInterrupted();
    if (!failure) return;
    // Said once; an engine that failed once would fail on every later text as well.
    mode_ = SpeechMode::off;
    if (notes_) notes_->say("speech: " + program_ + " " + *failure + "; sentences are not spoken");
}

}  // namespace quor::platform
