/*
 * Sends GBK text to a stream, converted to UTF-8 or unchanged, or gathers it in memory. All text
 * goes through write, which printf and writeLine call too. In UTF-8 mode a character split between
 * two writes waits in pending_ until its second byte comes, and the destructor writes out what is
 * still waiting.
 */
#include "platform/console.h"

#include <cstdarg>
#include <vector>

#include "platform/encoding.h"

namespace quor::platform {

Console::Console(ConsoleMode mode, std::FILE* out) : mode_(mode), out_(out) {}

Console::~Console() {
    if (!pending_.empty() && mode_ == ConsoleMode::utf8) {
        const std::string tail = toUtf8_(pending_);
        std::fwrite(tail.data(), 1, tail.size(), out_);
    }
    flush();
}

void Console::write(std::string_view gbk) {
    switch (mode_) {
    case ConsoleMode::record:
        recorded_.append(gbk);
        return;
    case ConsoleMode::gbk:
        std::fwrite(gbk.data(), 1, gbk.size(), out_);
        break;
    case ConsoleMode::utf8: {
        pending_.append(gbk);
        // The tail is held back, not converted, since half a character has no UTF-8 form. With "a"
        // and a lone lead byte pending, keep is 1: "a" goes out and the lead byte stays for the
        // next write.
        const std::size_t keep = unfinishedGbkTail(pending_);
        const std::string text = toUtf8_(std::string_view(pending_).substr(0, pending_.size() - keep));
        std::fwrite(text.data(), 1, text.size(), out_);
        pending_.erase(0, pending_.size() - keep);
        break;
    }
    }
    // A line is out as soon as it ends, so a piped or interrupted run loses nothing.
    if (gbk.find('\n') != std::string_view::npos) flush();
}

void Console::writeLine(std::string_view gbk) {
    write(gbk);
    write("\n");
}

void Console::printf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up an argument list, so the first pass runs on a copy and args is left for
    // the second.
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n > 0) {
        // One byte more than the length, for the null that vsnprintf adds; the null is not passed
        // on to write.
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    va_end(args);
}

void Console::flush() {
    if (mode_ != ConsoleMode::record) std::fflush(out_);
}

}  // namespace quor::platform
