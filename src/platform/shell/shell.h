// The shell's "open": a document, music, a video or a picture opened with its default
// program, and a second copy of this program. `xdg-open` is started without a shell with
// the file as its one argument, and only for a regular file inside the data directory
// that is not executable; the second copy is this program itself, started in a working
// directory of its own and marked so that it never starts a third (one per run).
// Headless, nothing is started: every request is kept with what would have happened and
// noted; with a display, a request that was refused or failed is noted. A note names a file
// by the whole path it was looked for at in the data directory.
// Nobody waits for what was started.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::platform {

enum class ShellMode { launch, record };

enum class ShellOutcome {
    opened,              // xdg-open started
    wouldOpen,           // headless: it would have been started
    notARegularFile,     // missing, a directory, or outside the data directory
    executable,          // refused: an executable is never opened
    secondCopyStarted,
    wouldStartSecondCopy,
    noThirdCopy,         // this is the second copy, or one was started already
    failed,              // the program could not be started
};

struct ShellRequest {
    std::string target;  // the name as the program holds it (GBK)
    ShellOutcome outcome;
};

// The second copy's environment mark and working directory (under the working directory).
inline constexpr const char* secondCopyVariable = "QUOR_SECOND_COPY";
inline constexpr const char* secondCopyDirectory = "second-copy";

class Shell {
public:
    // `notes`: where headless requests are noted (nullptr: nowhere). `isSecondCopy`: this
    // run is itself the second copy. `program`: what the second copy runs (empty: this
    // program); `opener`: the program that opens files, looked up on PATH.
    Shell(ShellMode mode, const FileSystem& files, bool isSecondCopy, Notes* notes = nullptr,
          std::filesystem::path program = {}, std::string opener = "xdg-open");
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Opens a file that the program names ("d:\..."); the result is what happened, which
    // the scenes, as the shell's callers always did, do not examine.
    ShellOutcome open(std::string_view gbkName);
    // Starts the second copy in place of the program that `gbkName` names.
    ShellOutcome startSecondCopy(std::string_view gbkName);

    const std::vector<ShellRequest>& requests() const { return requests_; }

private:
    ShellOutcome checkFile(std::string_view gbkName, std::filesystem::path& path) const;
    ShellOutcome keep(std::string_view target, std::string_view named, ShellOutcome outcome);
    void reapFinished();

    ShellMode mode_;
    const FileSystem& files_;
    bool isSecondCopy_;
    bool secondCopyStarted_ = false;
    Notes* notes_;
    std::filesystem::path program_;
    std::string opener_;
    std::vector<ShellRequest> requests_;
    std::vector<int> children_;  // started and not yet reaped
};

}  // namespace quor::platform
