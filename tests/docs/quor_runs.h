// Runs of quor that make the texts the documents quote, and what they said on standard error
// or in their log: quor's main routine run in this process in a home of its own (so that the
// test's stand-ins of the file system can fail a write), the wait for the signal, the settings
// taken from the environment, and the run command in a copy of the tree.
#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/file_faults.h"

namespace quor::testing {

// A folder standing for the documents' /home/u: quor/run in it is quor's working directory
// and quor/run/d its data directory, as the run command lays them out. Unless it is plain, its
// own name holds what every message must show escaped, ESC, CR, a line end, U+009B and the raw
// byte 0x9B, and 我, which stays as it is; what a run says is given back with that name, so
// shown, as /home/u. Removed at its end.
class Home {
public:
    enum class Name { withControlBytes, plain };
    explicit Home(Name name = Name::withControlBytes);
    ~Home();
    Home(const Home&) = delete;
    Home& operator=(const Home&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path work() const { return path_ / "quor" / "run"; }
    std::filesystem::path data() const { return work() / "d"; }
    // A file of the working directory by the program's (GBK) name.
    std::filesystem::path workFile(std::string_view gbkName) const;
    // Puts the bytes under the working-directory name, or what the table of files names
    // instead (aDirectory, work_files.h).
    void plant(std::string_view gbkName, const std::string& bytes) const;
    // The lines of what was said on standard error, the home's name as messages show it
    // written /home/u.
    std::vector<std::string> asTheDocumentsWriteIt(const std::string& said) const;

private:
    std::filesystem::path base_;  // the folder the home is made in
    std::filesystem::path path_;
    std::string shown_;  // its path as messages show it
};

// Lines said on standard error, or of the log.
using Said = std::vector<std::string>;

// The tagged text and its counts staged in the home's data directory as the tagging process
// leaves them (the bytes as given: GBK), and 2 in the signal file.
void stage(const Home& home, std::string_view tagged, std::string_view counts);

// Where a run's log goes: into a file, onto a full disk (/dev/full) or into a pipe whose reader
// has gone.
enum class LogGoes { intoAFile, ontoAFullDisk, intoAClosedPipe };

struct QuorRun {
    LogGoes log = LogGoes::intoAFile;
    // Run as a user whom modes bind ("nobody", when the test runs as root), the home made theirs.
    bool asAUser = false;
    // QUOR_SNAPSHOTS, taken from the working directory.
    std::optional<std::string> snapshots;
    // A lock file (its GBK name) that another run holds until this run has found it held.
    std::optional<std::string> heldLock;
    // Run as a user, what is changed as root once the home is the user's: a file given to
    // another owner, the working directory given its sticky bit.
    std::function<void(const Home&)> thenAsRoot;
};

// quor run in the home, its main routine in this process, on the input staged there: what it
// said on standard error.
Said quorSays(const Home& home, const QuorRun& run = {});
// The same run's log, line by line (UTF-8).
Said quorLogs(const Home& home, const QuorRun& run = {});

// The number of the first call of the file system `wanted` after the first call `after` (from
// the start, where `after` names no call), in a run of quor that nothing disturbs in a home
// made as `make` makes it: the moment a situation picks by what the run did before it, so that
// the same run in a home made the same way can be paused or failed there (FileCallFaults).
int callAfter(const std::function<void(const Home&)>& make, const QuorRun& run, const FileCall& after,
              const FileCall& wanted);

// The note of quor's wait for the signal, with the data directory given.
Said waitSays(const Home& home, const std::filesystem::path& dataDir);

// The notes of quor's settings, taken from the environment with the variables given set.
Said settingsSay(const Home& home, const std::vector<std::pair<const char*, std::string>>& variables);

// The run command, with an example of the tagged text and counts given (UTF-8), in a copy of
// the tree in the home's quor/ (a home whose name holds nothing to escape): what it said on
// standard error, and quor through it.
Said runCommandSays(const std::string& tagged, const std::string& counts);

}  // namespace quor::testing
