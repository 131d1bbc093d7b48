// Notes: one-line messages to the user on standard error, apart from the log: a setting
// or a display that is not taken, a library that cannot be loaded, a file mended or not
// written, what ends a run. Each line starts "quor: ". A note is said here with its control
// bytes escaped (control_escapes.h), whatever it holds (a path, a setting's value, a count,
// a file's text), so that it stays one line; its parts are put together as they are. A
// recording form keeps the lines as they would be said, for tests.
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
    // The lines said so far in recording form, escaped, without their "quor: " and line end.
    const std::vector<std::string>& recorded() const { return recorded_; }

private:
    std::FILE* out_;
    std::vector<std::string> recorded_;
};

}  // namespace quor::platform
