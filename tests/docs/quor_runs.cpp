/*
 * Runs quor's main routine, its wait or its settings on a throwaway home, and turns what came out
 * into lines that can be held against the documents. A caller makes a Home, stages or plants files
 * in it, then asks for notes or log; runIn opens the log stream, diverts descriptor 2 and chooses
 * the way to run: in a forked child, beside a holder of a lock, or directly. The bytes caught are
 * then split into lines, with the home's path put back to /home/u. Standard error and the SIGPIPE
 * action belong to the whole process, so two of these runs must not overlap.
 */
#include "docs/quor_runs.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "driver/main_routine.h"
#include "intake/input_files.h"
#include "platform/platform.h"
#include "support/guarded_child.h"
#include "support/lock_refusals.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/test_world.h"
#include "support/work_files.h"
#include "world/world.h"

namespace quor::testing {
namespace {

// The home's own name, and as messages show it (the source is GBK: UTF-8 is written byte by
// byte).
constexpr std::string_view controlName = "u\x1b[2J\r\n\xc2\x9b\x9b\xe6\x88\x91";
constexpr std::string_view controlNameShown = "u\\x1b[2J\\r\\n\\xc2\\x9b\\x9b\xe6\x88\x91";
constexpr uid_t nobody = 65534;

// Standard error, while it lives, goes into a file of its own; a child forked meanwhile writes
// there too.
class StandardErrorCaught {
public:
    StandardErrorCaught() : file_(std::tmpfile()) {
        std::fflush(stderr);
        kept_ = ::dup(2);
        ::dup2(::fileno(file_), 2);
    }
    ~StandardErrorCaught() {
        restore();
        std::fclose(file_);
    }
    StandardErrorCaught(const StandardErrorCaught&) = delete;
    StandardErrorCaught& operator=(const StandardErrorCaught&) = delete;

    // Everything written so far; standard error is given back.
    std::string text() {
        // Giving standard error back first also flushes it, so the file is complete before it is
        // read. pread takes its own offset, the count of bytes read so far, and leaves alone the
        // file position that writers share.
        restore();
        std::string text;
        char buffer[4096];
        for (ssize_t n; (n = ::pread(::fileno(file_), buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    void restore() {
        // A negative kept_ means the descriptor was already given back, so text() followed by the
        // destructor restores once.
        if (kept_ < 0) return;
        std::fflush(stderr);
        ::dup2(kept_, 2);
        ::close(kept_);
        kept_ = -1;
    }
    std::FILE* file_;
    int kept_ = -1;
};

// The stream a run's log goes to, and what it takes to make it fail so.
class LogStream {
public:
    explicit LogStream(LogGoes goes) {
        switch (goes) {
        case LogGoes::intoAFile: out_ = std::tmpfile(); break;
        case LogGoes::ontoAFullDisk: out_ = std::fopen("/dev/full", "w"); break;
        case LogGoes::intoAClosedPipe: {
            int ends[2];
            if (::pipe(ends) != 0) break;
            ::close(ends[0]);
            // As quor does (run_signals.h): a write into the pipe fails instead of ending the run.
            oldPipeAction_ = std::signal(SIGPIPE, SIG_IGN);
            out_ = ::fdopen(ends[1], "w");
            break;
        }
        }
    }
    ~LogStream() {
        // The order matters for the closed pipe: fclose writes out what is still buffered, and
        // with SIGPIPE back at its default action that write would end the test process. SIG_ERR
        // stands for an action that was never changed.
        if (out_) std::fclose(out_);
        if (oldPipeAction_ != SIG_ERR) std::signal(SIGPIPE, oldPipeAction_);
    }
    LogStream(const LogStream&) = delete;
    LogStream& operator=(const LogStream&) = delete;
    std::FILE* stream() const { return out_; }
    // What the run wrote into a file; nothing for the others.
    std::string text() const {
        std::string text;
        // Bytes still buffered for the full disk or the closed pipe make this flush fail, which
        // gives an empty text. With nothing left to flush, pread fails on those streams and gives
        // the same.
        if (!out_ || std::fflush(out_) != 0) return text;
        char buffer[4096];
        for (ssize_t n; (n = ::pread(::fileno(out_), buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        return text;
    }

private:
    std::FILE* out_ = nullptr;
    void (*oldPipeAction_)(int) = SIG_ERR;
};

// The settings of quor's platform in the home: a log of UTF-8, notes on standard error.
platform::Settings settingsIn(const Home& home) {
    platform::Settings settings = platform::Settings::forTests(home.data(), home.work());
    settings.consoleMode = platform::ConsoleMode::utf8;
    return settings;
}

int runQuor(const Home& home, const QuorRun& run, std::FILE* log) {
    platform::Settings settings = settingsIn(home);
    if (run.snapshots) settings.snapshots = home.work() / *run.snapshots;
    platform::Platform os(settings, nullptr, log);
    TestTables tables;
    World world(os, tables.words(), tables.senses());
    const int status = quor::runMainRoutine(world);
    os.console.flush();
    return status;
}

// The home, and all it holds, made the user's whom modes bind.
void giveTheHomeTo(const Home& home, uid_t user) {
    ::lchown(home.path().c_str(), user, user);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
        ::lchown(entry.path().c_str(), user, user);
}

// The run in a child as the user whom modes bind: "nobody" when the test runs as root.
void runAsAUser(const Home& home, const QuorRun& run, std::FILE* log) {
    const bool asNobody = ::geteuid() == 0;
    if (asNobody) giveTheHomeTo(home, nobody);
    // Comes after the home is given away, because the recursive change of owner would otherwise
    // undo a file handed to another user here.
    if (run.thenAsRoot) run.thenAsRoot(home);
    // Text still buffered would be copied by fork and written twice, once by the child's own flush
    // and once by the parent.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group goes first: once the user is no longer root, changing to another group would
        // be refused. Status 2 marks a failed change; after a run the child ends with 0, whatever
        // runQuor returned.
        if (asNobody && (::setgid(nobody) != 0 || ::setuid(nobody) != 0)) ::_exit(2);
        runQuor(home, run, log);
        std::fflush(nullptr);
        ::_exit(0);
    }
    childStatus(pid, "quor's run as a user");
}

// The run while another holds the lock file, which lets go once the run has found it held.
void runBesideAnotherHolding(const Home& home, const QuorRun& run, std::FILE* log) {
    const platform::FileSystem files(home.data(), home.work());
    auto other = files.lock(*run.heldLock, nullptr);
    // Read before the thread starts: a refusal that came before a later reading would count as
    // old, and the wait would miss it.
    const int refusedBefore = lockRefusals();
    std::thread running([&] { runQuor(home, run, log); });
    const bool refused = waitForLockRefusalAfter(refusedBefore);
    other.lock = {};
    running.join();
    if (!refused) ADD_FAILURE() << "the hang guard ran out waiting for the run to find the lock held";
}

// What quor said, as the documents write it: each line one of its notes.
Said notesSaid(const Home& home, const std::string& said) {
    Said lines = home.asTheDocumentsWriteIt(said);
    for (const auto& line : lines)
        if (!line.starts_with("quor: ")) ADD_FAILURE() << "a line said is none of quor's notes: " << line;
    return lines;
}

}  // namespace

Home::Home(Name name) {
    base_ = newFolderIn(placeOfTestFolders(), "quor-docs-");
    const bool plain = name == Name::plain;
    path_ = base_ / (plain ? std::string("u") : std::string(controlName));
    shown_ = base_.string() + "/" + std::string(plain ? std::string_view("u") : controlNameShown);
    std::filesystem::create_directories(data());
}

Home::~Home() {
    // A folder that a run was refused for its mode is opened to be removed.
    std::error_code ec;
    // A directory is visited before the iterator goes down into it, so the rights added here open
    // it in time for the next increment. Links are passed over because permissions follows them
    // and would change their targets. Errors go into ec, as a destructor must not throw.
    for (auto entry = std::filesystem::recursive_directory_iterator(base_, ec);
         entry != std::filesystem::recursive_directory_iterator(); entry.increment(ec))
        if (entry->is_directory(ec) && !entry->is_symlink(ec))
            std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(base_, ec);
}

std::filesystem::path Home::workFile(std::string_view gbkName) const {
    return platform::FileSystem(data(), work()).resolve(gbkName).value();
}

void Home::plant(std::string_view gbkName, const std::string& bytes) const {
    const auto path = workFile(gbkName);
    if (bytes == aDirectory) std::filesystem::create_directory(path);
    else std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> Home::asTheDocumentsWriteIt(const std::string& said) const {
    std::vector<std::string> lines;
    // A final line end adds no empty line, and a last line without one is kept: "a\nb\n" and
    // "a\nb" both give a and b.
    for (std::size_t from = 0; from < said.size();) {
        const std::size_t end = std::min(said.find('\n', from), said.size());
        std::string line = said.substr(from, end - from);
        for (std::size_t at; (at = line.find(shown_)) != std::string::npos;) line.replace(at, shown_.size(), "/home/u");
        lines.push_back(std::move(line));
        from = end + 1;
    }
    return lines;
}

void stage(const Home& home, std::string_view tagged, std::string_view counts) {
    const platform::FileSystem files(home.data(), home.work());
    files.write(intake::taggedTextFileName, tagged, platform::OpenMode::createTruncate);
    files.write(intake::paramsFileName, counts, platform::OpenMode::createTruncate);
    files.write(intake::signalFileName, "2", platform::OpenMode::createTruncate);
}

namespace {

// What a run wrote: its notes on standard error and its log.
struct Written {
    std::string notes;
    std::string log;
};

// When both are set, asAUser wins over heldLock. The log is read only after standard error is
// given back and the run is over.
Written runIn(const Home& home, const QuorRun& run) {
    const LogStream log(run.log);
    StandardErrorCaught caught;
    if (run.asAUser) runAsAUser(home, run, log.stream());
    else if (run.heldLock) runBesideAnotherHolding(home, run, log.stream());
    else runQuor(home, run, log.stream());
    std::string notes = caught.text();
    return {std::move(notes), log.text()};
}

}  // namespace

Said quorSays(const Home& home, const QuorRun& run) { return notesSaid(home, runIn(home, run).notes); }

Said quorLogs(const Home& home, const QuorRun& run) { return home.asTheDocumentsWriteIt(runIn(home, run).log); }

int callAfter(const std::function<void(const Home&)>& make, const QuorRun& run, const FileCall& after,
              const FileCall& wanted) {
    const Home home;
    make(home);
    std::vector<FileCall> calls;
    {
        const FileCallFaults counting;
        quorSays(home, run);
        calls = counting.calls();
    }
    // The number of `after` counts from 1, with 0 for not found, so it is also the index of the
    // call behind it. With `after` as call 3, k starts at index 3, the fourth call, and a match
    // there returns 4.
    const int from = after.call.empty() ? 0 : callNumber(calls, after);
    for (std::size_t k = static_cast<std::size_t>(from); (from > 0 || after.call.empty()) && k < calls.size(); ++k)
        if (calls[k] == wanted) return static_cast<int>(k + 1);
    ADD_FAILURE() << "no " << wanted.call << " of " << wanted.file << " after " << after.call << " of " << after.file;
    return 0;
}

Said waitSays(const Home& home, const std::filesystem::path& dataDir) {
    StandardErrorCaught caught;
    {
        // The inner block ends the platform before the notes are read, so anything written while
        // it is destroyed is caught too.
        platform::Settings settings = settingsIn(home);
        settings.dataDir = dataDir;
        const LogStream log(LogGoes::intoAFile);
        platform::Platform os(settings, nullptr, log.stream());
        intake::waitForInputSignal(os.files, os.console, std::chrono::milliseconds(0), 1, &os.notes);
    }
    return notesSaid(home, caught.text());
}

Said settingsSay(const Home& home, const std::vector<std::pair<const char*, std::string>>& variables) {
    StandardErrorCaught caught;
    {
        std::vector<std::unique_ptr<ScopedEnv>> set;
        for (const auto& [name, value] : variables) set.push_back(std::make_unique<ScopedEnv>(name, value));
        platform::Settings settings = platform::Settings::fromEnvironment();
        // The two folders override what the environment gave, so they are the home's whatever
        // variables are set.
        settings.dataDir = home.data();
        settings.workDir = home.work();
        const LogStream log(LogGoes::intoAFile);
        const platform::Platform os(settings, nullptr, log.stream());
    }
    return notesSaid(home, caught.text());
}

Said runCommandSays(const std::string& tagged, const std::string& counts) {
    const Home home(Home::Name::plain);
    const std::string script = std::string(QUOR_SOURCE_DIR) + "/tests/docs/run_command.sh";
    // The script gets the two texts as separate arguments, so no shell splits or expands them on
    // the way. If bash cannot be started, the child ends with 127 instead of going on as a second
    // copy of the test.
    const ChildOutput run = childOutput("the run command", [&](int out) {
        ::dup2(out, 1);
        ::close(out);
        ::execlp("bash", "bash", script.c_str(), QUOR_SOURCE_DIR, QUOR_PROGRAM, home.path().c_str(), tagged.c_str(),
                 counts.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    });
    return home.asTheDocumentsWriteIt(run.written);
}

}  // namespace quor::testing
