// Notes: one-line messages to the user on standard error, apart from the log: a setting
// or a display that is not taken, a library that cannot be loaded, a file mended or not
// written, what ends a run. Each line starts "quor: ". A path or a setting's value in a note
// has its control bytes escaped where the note is made (control_escapes.h), so that it stays
// one line. A recording form keeps them for tests.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quor::platform {

class Notes {
public:
    // `out`: where the notes go; nullptr keeps them in `recorded()`.
    explicit Notes(std::FILE* out) : out_(out) {}
    // Says one line (UTF-8, without its "quor: " and line end).
    void say(std::string_view line);
    const std::vector<std::string>& recorded() const { return recorded_; }

private:
    std::FILE* out_;
    std::vector<std::string> recorded_;
};

}  // namespace quor::platform
