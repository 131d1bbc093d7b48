/*
 * Derives the names of a library's companion files from the library's own name, and reads the
 * number a count file opens with. The names aside are built from the same two pieces that the
 * restart record is checked against, so both follow one pattern.
 */
#include "library_format/library_files.h"

#include <cctype>
#include <climits>

#include "platform/text/leading_number.h"

namespace quor::library_format {

std::string lockFileOf(const LibraryFiles& files) { return std::string(files.library) + ".lock"; }

std::string restartRecordFileOf(const LibraryFiles& files) { return std::string(files.library) + ".restart"; }

std::string newTextFileOf(std::string_view file) { return std::string(file) + ".new"; }

AroundTheNumberAside aroundTheNumberAside(std::string_view libraryFile) {
    const auto dot = libraryFile.rfind('.');
    // Without a dot, rfind gives npos and the stem is the whole name: "lib" is kept aside as
    // "lib.1", with nothing after the number.
    const std::string_view stem = libraryFile.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : libraryFile.substr(dot);
    return {std::string(stem) + ".", std::string(extension)};
}

std::string keptAsideName(std::string_view libraryFile, int k) {
    const AroundTheNumberAside around = aroundTheNumberAside(libraryFile);
    return around.before + std::to_string(k) + around.after;
}

std::optional<CountNumber> countIn(std::string_view countFileStart) {
    const std::string_view start = countFileStart.substr(0, countFileBytes);
    const auto value = platform::leadingNumber(start);
    if (!value) return std::nullopt;
    std::size_t from = 0;
    while (from < start.size() && std::isspace(static_cast<unsigned char>(start[from]))) ++from;
    // Reading start[from] relies on a number having been found, so that a sign or digit stands
    // there.
    std::size_t digits = start[from] == '+' || start[from] == '-' ? from + 1 : from;
    while (digits < start.size() && start[digits] == '0') ++digits;  // leading zeros name nothing
    const std::size_t significant = digits;
    while (digits < start.size() && start[digits] >= '0' && start[digits] <= '9') ++digits;
    // A value held at the largest int names a larger number unless its digits are that int's.
    const bool past = *value == INT_MAX && start.substr(significant, digits - significant) != "2147483647";
    // The written form keeps sign and zeros: " +0099" gives 99 and "+0099". "2147483648" is past
    // the range, "02147483647" is not.
    return CountNumber{*value, std::string(start.substr(from, digits - from)), past};
}

}  // namespace quor::library_format
