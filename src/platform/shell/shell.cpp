/*
 * Decides whether a named data file may be handed to the opener, or whether this program may start
 * again, and carries that out through startProgram. A request goes from the checks to the mode and
 * only then to the start, and its outcome is stored under the name as it was given, while the note
 * uses a readable form. Ids of started children are kept until a later request, or the destructor,
 * finds them ended.
 */
#include "platform/shell/shell.h"

#include <sys/wait.h>

#include "platform/shell/spawn.h"
#include "platform/text/encoding.h"

extern char** environ;

namespace quor::platform {
namespace {

namespace fs = std::filesystem;

// A new outcome needs its own case, or its note will carry no text after the colon.
std::string_view outcomeText(ShellOutcome outcome) {
    switch (outcome) {
    case ShellOutcome::opened: return "opened";
    case ShellOutcome::wouldOpen: return "not opened (headless)";
    case ShellOutcome::notARegularFile: return "not opened (no regular file in the data directory)";
    case ShellOutcome::executable: return "not opened (executable)";
    case ShellOutcome::secondCopyStarted: return "second copy started";
    case ShellOutcome::wouldStartSecondCopy: return "second copy not started (headless)";
    case ShellOutcome::noThirdCopy: return "second copy not started (one already runs)";
    case ShellOutcome::failed: return "not opened (could not be started)";
    }
    return "";
}

// Purely textual: the directory itself gives "." and counts as inside, while a result whose first
// part is ".." lies outside.
bool inside(const fs::path& path, const fs::path& directory) {
    const auto rel = path.lexically_relative(directory);
    return !rel.empty() && *rel.begin() != "..";
}

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> env;
    // The test of `e` covers an environment pointer that is null, which gives an empty list.
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}

}  // namespace

Shell::Shell(ShellMode mode, const FileSystem& files, bool isSecondCopy, Notes* notes, fs::path program,
             std::string opener)
    : mode_(mode), files_(files), isSecondCopy_(isSecondCopy), notes_(notes), program_(std::move(program)),
      opener_(std::move(opener)) {}

Shell::~Shell() { reapFinished(); }

void Shell::reapFinished() {
    // Without this call ended children would stay as zombies, since nothing else here waits for
    // them. WNOHANG keeps it from blocking on a running one.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// `target` is the name as requested and goes into the list; `named` is the text for the note,
// chosen by the caller. An executable file gives a note such as "name: not opened (executable)".
ShellOutcome Shell::keep(std::string_view target, std::string_view named, ShellOutcome outcome) {
    requests_.push_back({std::string(target), outcome});
    // Headless every request is noted; with a display, what was not done.
    const bool done = outcome == ShellOutcome::opened || outcome == ShellOutcome::secondCopyStarted;
    if (notes_ && (mode_ == ShellMode::record || !done))
        notes_->say(std::string(named) + ": " + std::string(outcomeText(outcome)));
    return outcome;
}

ShellOutcome Shell::checkFile(std::string_view gbkName, fs::path& path) const {
    const auto resolved = files_.resolve(gbkName);
    // The place is tested before the open, so a name that leads outside the data directory is
    // never opened.
    if (!resolved || !inside(*resolved, files_.dataDir())) return ShellOutcome::notARegularFile;
    // Opened as every other file the program uses: no link on the way, a regular file only.
    const File file = files_.open(gbkName, OpenMode::readOnly);
    if (!file.isOpen()) return ShellOutcome::notARegularFile;
    if (file.executable()) return ShellOutcome::executable;
    std::error_code ec;
    path = fs::absolute(*resolved, ec);
    // If no absolute path can be formed, the file is refused like one that does not exist.
    return ec ? ShellOutcome::notARegularFile : ShellOutcome::opened;
}

ShellOutcome Shell::open(std::string_view gbkName) {
    reapFinished();
    // Named by the path it was looked for at: the program's own Windows name is no path here.
    const std::string named = files_.shownPath(gbkName);
    fs::path path;
    const ShellOutcome checked = checkFile(gbkName, path);
    if (checked != ShellOutcome::opened) return keep(gbkName, named, checked);
    // Placed after the check, so record mode reports an executable or absent file just as a real
    // run would.
    if (mode_ == ShellMode::record) return keep(gbkName, named, ShellOutcome::wouldOpen);
    ProgramStart opener;
    // Only the arguments are set; the second copy also fills in environment, directory and
    // searchPath.
    opener.args = {opener_, path.string()};
    const Started started = startProgram(opener);
    if (started.pid < 0) return keep(gbkName, named, ShellOutcome::failed);
    children_.push_back(started.pid);
    // Says that the opener was started, not that it managed to show the file.
    return keep(gbkName, named, ShellOutcome::opened);
}

// `gbkName` serves only the record and the note; what runs is `program_` or, if that is empty, the
// current executable.
ShellOutcome Shell::startSecondCopy(std::string_view gbkName) {
    reapFinished();
    // This program is started, whatever the name it stands in for: that name is said as it is.
    const std::string named = gbkToUtf8(gbkName);
    if (isSecondCopy_ || secondCopyStarted_) return keep(gbkName, named, ShellOutcome::noThirdCopy);
    if (mode_ == ShellMode::record) return keep(gbkName, named, ShellOutcome::wouldStartSecondCopy);

    std::error_code ec;
    const fs::path self = program_.empty() ? fs::read_symlink("/proc/self/exe", ec) : program_;
    const fs::path directory = fs::absolute(files_.workDir(), ec) / secondCopyDirectory;
    // A directory left from an earlier run is no error. The test below judges by whether the
    // directory exists, not by `ec`.
    fs::create_directories(directory, ec);
    if (self.empty() || !fs::is_directory(directory)) return keep(gbkName, named, ShellOutcome::failed);

    // The copy finds the same data directory from its own working directory.
    std::vector<std::string> env;
    for (auto& e : currentEnvironment())
        if (!e.starts_with("QUOR_DATA_DIR=") && !e.starts_with(std::string(secondCopyVariable) + "=")) env.push_back(e);
    // Made absolute because the copy starts elsewhere: with this program in /run/a, a relative
    // "data" must reach it as /run/a/data.
    env.push_back("QUOR_DATA_DIR=" + fs::absolute(files_.dataDir(), ec).string());
    env.push_back(std::string(secondCopyVariable) + "=1");
    ProgramStart copy;
    copy.args = {self.string()};
    copy.environment = std::move(env);
    copy.directory = directory;
    // `self` is already a path to the program, so no search is wanted.
    copy.searchPath = false;
    const Started started = startProgram(copy);
    if (started.pid < 0) return keep(gbkName, named, ShellOutcome::failed);
    // Nothing here clears this again, so one object starts at most one copy.
    secondCopyStarted_ = true;
    children_.push_back(started.pid);
    return keep(gbkName, named, ShellOutcome::secondCopyStarted);
}

}  // namespace quor::platform
