#include "dialogue/question_restart.h"

namespace quor::dialogue {
namespace {

using library_format::restartText;

// "quor00k.txt" kept as "quor00k.1.txt", or the first number not taken yet.
std::string keptName(const platform::FileSystem& files, std::string_view libraryFile) {
    const auto dot = libraryFile.rfind('.');
    const std::string_view stem = libraryFile.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : libraryFile.substr(dot);
    for (int k = 1;; ++k) {
        std::string name = std::string(stem) + "." + std::to_string(k) + std::string(extension);
        if (!files.exists(name)) return name;
    }
}

}  // namespace

bool isFreshRestart(const platform::FileSystem& files, const LibraryFiles& names) {
    return names.restartsPastThreshold && files.readUpTo(names.library, restartText.size() + 1) == restartText;
}

std::string keepAside(const platform::FileSystem& files, std::string_view libraryFile) {
    std::string kept = keptName(files, libraryFile);
    if (!files.rename(libraryFile, kept))
        throw LibraryError("cannot keep " + files.shownPath(libraryFile) + " as " + files.shownPath(kept));
    return kept;
}

}  // namespace quor::dialogue
