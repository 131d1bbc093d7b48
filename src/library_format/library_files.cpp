#include "library_format/library_files.h"

#include <cctype>
#include <climits>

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

std::optional<CountNumber> countIn(std::string_view countFileStart) {
    const std::string_view start = countFileStart.substr(0, countFileBytes);
    const auto value = platform::leadingNumber(start);
    if (!value) return std::nullopt;
    std::size_t from = 0;
    while (from < start.size() && std::isspace(static_cast<unsigned char>(start[from]))) ++from;
    std::size_t digits = start[from] == '+' || start[from] == '-' ? from + 1 : from;
    const std::size_t firstDigit = digits;
    while (digits < start.size() && start[digits] >= '0' && start[digits] <= '9') ++digits;
    CountNumber count{*value, std::string(start.substr(from, digits - from))};
    // Held to the range only where the value stands at its end.
    if (*value == INT_MAX || *value == INT_MIN) {
        std::string_view magnitude = start.substr(firstDigit, digits - firstDigit);
        while (magnitude.size() > 1 && magnitude.front() == '0') magnitude.remove_prefix(1);
        const std::string_view limit = *value == INT_MAX ? "2147483647" : "2147483648";
        count.pastTheIntRange = magnitude.size() > limit.size() || (magnitude.size() == limit.size() && magnitude > limit);
    }
    return count;
}

}  // namespace quor::library_format
