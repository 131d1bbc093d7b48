// A fuzz input and the file system: seed inputs read from the case folders of the golden
// runs and examples, and an input's files put in place for a run, with the files outside
// that its links lead to, which no run may change.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz_input.h"

namespace quor::fuzz {

std::string readFile(const std::filesystem::path& path);

// Every case folder at or under `dir`, as an input, and again with the position files
// that the tagging process would leave where the case has none.
void loadSeeds(const std::filesystem::path& dir, std::vector<std::string>& corpus);

// A file outside the data and working directories that a link inside leads to.
struct OutsideFile {
    std::filesystem::path path;
    std::string content;
    std::filesystem::path link;  // the symbolic link to it, which must stay one; empty for a hard link
};

struct StagedInput {
    std::vector<OutsideFile> outside;
    bool snapshots = false;  // the input put files in the snapshot folder
};

// Empties the data, working and snapshot directories under `root` and puts the input's
// files in them: the files of the tagging process, and those further files whose names
// the program opens; the files that links lead to, outside all of them.
StagedInput stageInput(const std::filesystem::path& root, const InputFiles& files);

}  // namespace quor::fuzz
