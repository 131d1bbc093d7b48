// The files of one test, with no platform beyond them: a data and working directory of its
// own that is removed afterwards (or, for a later run, the directories of an earlier one), the
// files by the program's names there, and a recording console and notes. What a store runs on
// (test_platform.h makes the whole platform, for the libraries above the store).
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/console/console.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"
#include "support/temp_dir.h"

namespace quor::testing {

// The parts of the platform that a store uses, named as the platform names them.
struct FilesAndConsole {
    explicit FilesAndConsole(const TempDir& dir) : files(dir.data(), dir.work()) {}

    platform::Notes notes{nullptr};  // recorded
    platform::Console console{platform::ConsoleMode::record, stdout, &notes};
    platform::FileSystem files;
};

struct TestFiles {
private:
    std::shared_ptr<const TempDir> dirs_;  // shared with the later runs in them

public:
    TestFiles() : TestFiles(std::make_shared<const TempDir>()) {}
    // A later run of the program in the data and working directories of `earlier`.
    struct LaterThan {
        const TestFiles& earlier;
    };
    explicit TestFiles(LaterThan later) : TestFiles(later.earlier.dirs_) {}

    const TempDir& dir;
    FilesAndConsole os;

    // The console log so far, as GBK.
    const std::string& log() const { return os.console.recorded(); }

private:
    explicit TestFiles(std::shared_ptr<const TempDir> dirs) : dirs_(std::move(dirs)), dir(*dirs_), os(dir) {}
};

}  // namespace quor::testing
