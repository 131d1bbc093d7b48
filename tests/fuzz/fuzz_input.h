// One fuzz input: the three files the tagging process leaves, as one byte buffer (the
// signal, then the tagged text, then the token counts, split at the separator line). A
// part that is not there stands for a missing file.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quor::fuzz {

inline constexpr std::string_view partSeparator = "\n--8<--\n";

struct InputFiles {
    std::optional<std::string> signal;
    std::optional<std::string> tagged;
    std::optional<std::string> counts;
};

InputFiles splitInput(std::string_view buffer);
std::string joinInput(std::string_view signal, std::string_view tagged, std::string_view counts);

}  // namespace quor::fuzz
