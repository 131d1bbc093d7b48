// One fuzz input: the files a run reads, as one byte buffer of parts split at the
// separator line. The first three parts are the files of the tagging process (the signal,
// the tagged text, the token counts); each further part is a file the run finds in place,
// its name on the part's first line and its bytes after it. A name ending in "/" stands for
// a directory in the file's place, one ending in "=" for a hard link and one ending in "@"
// for a symbolic link to a file outside the data and working directories that holds the
// bytes (which no run may change). A part that is not there stands for a missing file.
// Names beginning "snapshots:" lie in the snapshot folder, and a run that finds one writes
// its pictures there (QUOR_SNAPSHOTS).
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quor::fuzz {

inline constexpr std::string_view partSeparator = "\n--8<--\n";

struct FurtherFile {
    std::string name;  // GBK, as the program opens it: "d:\..." in the data directory, else in the working one
    std::string content;
};

struct InputFiles {
    std::optional<std::string> signal;
    std::optional<std::string> tagged;
    std::optional<std::string> counts;
    std::vector<FurtherFile> further;
};

// The further files a run opens, by the names the program opens them with: the two
// position files, the sync file, the introduction document, the mural's picture, and each
// sentence library with its count file. Parts of other names are not staged.
inline constexpr std::string_view introductionName = "d:\\简介.txt";
inline constexpr std::string_view muralPictureName = "d:\\0.JPG";
inline constexpr std::string_view snapshotFolder = "snapshots:";
const std::vector<std::string>& furtherFileNames();

InputFiles splitInput(std::string_view buffer);
std::string joinInput(std::string_view signal, std::string_view tagged, std::string_view counts,
                      std::span<const FurtherFile> further = {});

}  // namespace quor::fuzz
