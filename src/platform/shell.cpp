/*
 * Hands a file from the data directory to an opener program, or starts this program a second time,
 * as child processes that are not waited for. Both requests first collect children that have
 * ended, then run their checks, and each of their returns goes through one function that stores
 * the outcome and may write a note. In record mode the refusals decided before the mode is looked
 * at stay the same, but no process is started.
 */
#include "platform/shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/encoding.h"

extern char** environ;

namespace quor::platform {
namespace {

namespace fs = std::filesystem;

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
    // Reached only by a value with no case above; its note would then end after the colon.
    return "";
}

// Compares the paths as text, without looking at the disk: /d/a.txt against /d gives a.txt and
// passes, /e/a.txt gives ../e/a.txt and fails. An absolute path against a relative one gives an
// empty result, which also fails.
bool inside(const fs::path& path, const fs::path& directory) {
    const auto rel = path.lexically_relative(directory);
    return !rel.empty() && *rel.begin() != "..";
}

// Starts the program with the given arguments and environment, standard input and output
// on /dev/null, optionally in another directory; the process id, or -1.
int spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path* directory,
          bool searchPath) {
    // The arrays borrow the strings' own storage, so `args` and `env` must stay unchanged until
    // the spawn call returns. Both lists end with a null pointer, as the call expects.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The change of directory happens in the child alone; this process keeps its own.
    if (directory) posix_spawn_file_actions_addchdir_np(&actions, directory->c_str());
    pid_t pid = -1;
    // The result is an error number, with 0 for success, so `pid` counts only when it is 0.
    const int rc = searchPath ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data())
                              : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

std::vector<std::string> currentEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) env.emplace_back(*e);
    return env;
}

}  // namespace

Shell::Shell(ShellMode mode, const FileSystem& files, bool isSecondCopy, Notes* notes, fs::path program,
             std::string opener)
    : mode_(mode), files_(files), isSecondCopy_(isSecondCopy), notes_(notes), program_(std::move(program)),
      opener_(std::move(opener)) {}

// Does not wait: children still running outlive this object.
Shell::~Shell() { reapFinished(); }

void Shell::reapFinished() {
    // waitpid gives 0 while the child runs, so that id stays. The id itself (now reaped) or -1 (no
    // such child) drops it from the list.
    std::erase_if(children_, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Hands the outcome back so that callers can record and return in one statement.
ShellOutcome Shell::keep(std::string_view target, ShellOutcome outcome) {
    requests_.push_back({std::string(target), outcome});
    // Headless every request is noted; with a display, what was not done.
    const bool done = outcome == ShellOutcome::opened || outcome == ShellOutcome::secondCopyStarted;
    if (notes_ && (mode_ == ShellMode::record || !done)) {
        notes_->say(gbkToUtf8(target) + ": " + std::string(outcomeText(outcome)));
    }
    return outcome;
}

// `opened` here means only that the file may be opened; `path` is set just before that answer.
ShellOutcome Shell::checkFile(std::string_view gbkName, fs::path& path) const {
    const auto resolved = files_.resolve(gbkName);
    if (!resolved || !inside(*resolved, files_.dataDir())) return ShellOutcome::notARegularFile;
    // Opened as every other file the program uses: no link on the way, a regular file only.
    const File file = files_.open(gbkName, OpenMode::readOnly);
    if (!file.isOpen()) return ShellOutcome::notARegularFile;
    if (file.executable()) return ShellOutcome::executable;
    std::error_code ec;
    // An absolute path starts with a slash, so the opener cannot take a file named -x for an
    // option.
    path = fs::absolute(*resolved, ec);
    return ec ? ShellOutcome::notARegularFile : ShellOutcome::opened;
}

ShellOutcome Shell::open(std::string_view gbkName) {
    reapFinished();
    fs::path path;
    const ShellOutcome checked = checkFile(gbkName, path);
    if (checked != ShellOutcome::opened) return keep(gbkName, checked);
    if (mode_ == ShellMode::record) return keep(gbkName, ShellOutcome::wouldOpen);
    // The path goes over as a single argument with no shell between, so spaces and quotes need no
    // escaping.
    const int pid = spawn({opener_, path.string()}, currentEnvironment(), nullptr, true);
    if (pid < 0) return keep(gbkName, ShellOutcome::failed);
    children_.push_back(pid);
    return keep(gbkName, ShellOutcome::opened);
}

ShellOutcome Shell::startSecondCopy(std::string_view gbkName) {
    reapFinished();
    // Checked before the mode, so a copy refuses in record mode too.
    if (isSecondCopy_ || secondCopyStarted_) return keep(gbkName, ShellOutcome::noThirdCopy);
    if (mode_ == ShellMode::record) return keep(gbkName, ShellOutcome::wouldStartSecondCopy);

    std::error_code ec;
    // The link names the running executable; if it cannot be read, `self` is empty and the request
    // fails below.
    const fs::path self = program_.empty() ? fs::read_symlink("/proc/self/exe", ec) : program_;
    const fs::path directory = fs::absolute(files_.workDir(), ec) / secondCopyDirectory;
    fs::create_directories(directory, ec);
    if (self.empty() || !fs::is_directory(directory)) return keep(gbkName, ShellOutcome::failed);

    // The copy finds the same data directory from its own working directory.
    std::vector<std::string> env;
    // Old values are dropped first, so that each variable appears once in the new list. The = in
    // the prefix spares longer names such as QUOR_DATA_DIR_X.
    for (auto& e : currentEnvironment())
        if (!e.starts_with("QUOR_DATA_DIR=") && !e.starts_with(std::string(secondCopyVariable) + "=")) env.push_back(e);
    env.push_back("QUOR_DATA_DIR=" + fs::absolute(files_.dataDir(), ec).string());
    env.push_back(std::string(secondCopyVariable) + "=1");
    const int pid = spawn({self.string()}, env, &directory, false);
    if (pid < 0) return keep(gbkName, ShellOutcome::failed);
    // Set only after a successful start, so a failed attempt can be repeated.
    secondCopyStarted_ = true;
    children_.push_back(pid);
    return keep(gbkName, ShellOutcome::secondCopyStarted);
}

}  // namespace quor::platform
