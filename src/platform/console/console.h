// The console: where the analysis log goes. The log is GBK; it reaches standard output as
// UTF-8, or unchanged with QUOR_CONSOLE=gbk, or into memory for tests. A log that cannot be
// written whole (a full disk, a limit on file sizes) is said once and written no further.
// Moving the console window is only recorded: there is no console window to move here.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/console/notes.h"
#include "platform/text/encoding.h"

namespace quor::platform {

// The console window's client size before the program places it.
inline constexpr int consoleClientWidth = 1280;
inline constexpr int consoleClientHeight = 720;

enum class ConsoleMode { utf8, gbk, record };

struct ConsoleRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ConsoleRect&) const = default;
};

class Console {
public:
    // `notes`: where a log that cannot be written whole is said.
    explicit Console(ConsoleMode mode, std::FILE* out = stdout, Notes* notes = nullptr);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Writes the text; a text holding a line end is flushed at once.
    void write(std::string_view gbk);
    // The text and a line end, flushed.
    void writeLine(std::string_view gbk);
    void printf(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void flush();
    // True once a write or flush of the log failed: the rest of the run's log is lost, so
    // the run is to end with a status that is not 0.
    bool cutShort() const { return cutShort_; }

    // Everything written so far, as GBK; only in record mode.
    const std::string& recorded() const { return recorded_; }

    // The console window's placement, as the program last set it.
    ConsoleRect placement() const { return placement_; }
    void place(ConsoleRect rect) { placement_ = rect; }
    int clientWidth() const { return placement_.width; }

private:
    // Writes the bytes out, unless the log was already cut short.
    void put(std::string_view bytes);
    // Notes the first failure, with the error that caused it.
    void failed(int error);

    ConsoleMode mode_;
    std::FILE* out_;
    Notes* notes_;
    bool cutShort_ = false;
    GbkToUtf8Converter toUtf8_;
    std::string pending_;  // an unfinished GBK character waiting for its second byte
    std::string recorded_;
    ConsoleRect placement_{0, 0, consoleClientWidth, consoleClientHeight};
};

}  // namespace quor::platform
