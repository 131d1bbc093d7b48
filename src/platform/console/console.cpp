/*
 * Sends the GBK log to a stream, as UTF-8 or unchanged, or into memory, and stops for good at the
 * first failure. Stream output goes through put, and both put and flush report an error to failed,
 * which sets cutShort_; from then on they do nothing. An unfinished character waits in pending_
 * between writes.
 */
#include "platform/console/console.h"

#include <stdio_ext.h>

#include <cerrno>
#include <cstdarg>
#include <vector>

#include "platform/console/reason.h"
#include "platform/text/encoding.h"

namespace quor::platform {

Console::Console(ConsoleMode mode, std::FILE* out, Notes* notes) : mode_(mode), out_(out), notes_(notes) {}

// The last flush can still fail and be said, so the Notes object must outlive the console.
Console::~Console() {
    if (!pending_.empty() && mode_ == ConsoleMode::utf8) put(toUtf8_(pending_));
    flush();
}

void Console::put(std::string_view bytes) {
    if (cutShort_ || bytes.empty()) return;
    // A short count is a failure here, but fwrite may only have filled the stream's buffer, so a
    // full disk can first show in flush.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) failed(errno);
}

void Console::failed(int error) {
    if (cutShort_) return;
    // Set before the note is said, so a failure is noted once however many writes follow.
    cutShort_ = true;
    // What did not reach the file is dropped, so that nothing more of the log follows later.
    ::__fpurge(out_);
    if (notes_)
        notes_->say(withReason("standard output: the log could not be written whole", error) +
                    ", so it is cut short; the run goes on, and ends with status 1");
}

void Console::write(std::string_view gbk) {
    switch (mode_) {
    case ConsoleMode::record:
        recorded_.append(gbk);
        return;
    case ConsoleMode::gbk:
        put(gbk);
        break;
    case ConsoleMode::utf8: {
        pending_.append(gbk);
        const std::size_t keep = unfinishedGbkTail(pending_);
        put(toUtf8_(std::string_view(pending_).substr(0, pending_.size() - keep)));
        // Erased even if put has just failed: the text is lost then, and pending_ does not grow
        // with the rest of the run.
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
    va_copy(copy, args);
    // A first pass with no buffer gives the length. Zero or a negative result, an empty text or a
    // format error, writes nothing.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    }
    va_end(args);
}

void Console::flush() {
    if (mode_ == ConsoleMode::record || cutShort_) return;
    if (std::fflush(out_) != 0) failed(errno);
}

}  // namespace quor::platform
