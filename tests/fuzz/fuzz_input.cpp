#include "fuzz_input.h"

namespace quor::fuzz {

InputFiles splitInput(std::string_view buffer) {
    InputFiles files;
    std::optional<std::string>* parts[] = {&files.signal, &files.tagged, &files.counts};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t end = i < 2 ? buffer.find(partSeparator) : std::string_view::npos;
        *parts[i] = std::string(buffer.substr(0, end));
        if (end == std::string_view::npos) break;
        buffer.remove_prefix(end + partSeparator.size());
    }
    return files;
}

std::string joinInput(std::string_view signal, std::string_view tagged, std::string_view counts) {
    std::string out(signal);
    out.append(partSeparator).append(tagged).append(partSeparator).append(counts);
    return out;
}

}  // namespace quor::fuzz
