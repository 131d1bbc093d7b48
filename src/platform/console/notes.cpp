#include "platform/console/notes.h"

namespace quor::platform {

void Notes::say(std::string_view line) {
    if (!out_) {
        recorded_.emplace_back(line);
        return;
    }
    std::fprintf(out_, "quor: %.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(out_);
}

}  // namespace quor::platform
