// Starting another program without a shell: its arguments, its environment (quor's own
// unless given), standard input on /dev/null (and its output too, where asked), optionally
// another working directory. Every signal has its default action in the program started,
// and none is blocked: quor ignores SIGXFSZ and SIGPIPE for itself (signals/run_signals.h), and
// whoever started quor may have ignored or blocked others (nohup ignores SIGHUP); no program
// it starts inherits that.
#pragma once
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quor::platform {

struct ProgramStart {
    std::vector<std::string> args;                        // the program first
    std::optional<std::vector<std::string>> environment;  // "NAME=value"; nullopt: quor's own
    std::optional<std::filesystem::path> directory;       // nullopt: quor's working directory
    bool searchPath = true;                               // the program found on PATH
    bool quiet = false;                                   // standard output and error on /dev/null too
};

// The process id of the program started, or the error number of why it could not be.
struct Started {
    pid_t pid = -1;
    int error = 0;
};

Started startProgram(const ProgramStart& start);

}  // namespace quor::platform
