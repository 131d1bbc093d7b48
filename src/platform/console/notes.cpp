/*
 * Escapes the line before choosing where it goes, so the recorded and the printed form hold the
 * same text.
 */
#include "platform/console/notes.h"

#include "platform/text/control_escapes.h"

namespace quor::platform {

void Notes::say(std::string_view line) {
    const std::string shown = escapeControlBytes(line);
    if (!out_) {
        recorded_.push_back(shown);
        return;
    }
    std::fprintf(out_, "quor: %s\n", shown.c_str());
    std::fflush(out_);
}

}  // namespace quor::platform
