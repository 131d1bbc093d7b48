#include "library_format/library_files.h"

#include "platform/text/leading_number.h"

namespace quor::library_format {

std::string lockFileOf(const LibraryFiles& files) { return std::string(files.library) + ".lock"; }

std::string newTextFileOf(std::string_view file) { return std::string(file) + ".new"; }

std::string keptAsideName(std::string_view libraryFile, int k) {
    const auto dot = libraryFile.rfind('.');
    const std::string_view stem = libraryFile.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : libraryFile.substr(dot);
    return std::string(stem) + "." + std::to_string(k) + std::string(extension);
}

std::optional<int> countIn(std::string_view countFileStart) {
    return platform::leadingNumber(countFileStart.substr(0, countFileBytes));
}

}  // namespace quor::library_format
