// The handshake with the tagging process and the index of its text: wait for the signal,
// read the tagged text and the token counts, acknowledge, parse the counts and index
// every token's "$" and "_".
#pragma once
#include "platform/time/time_units.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/notes.h"
#include "platform/files/files.h"
#include "platform/text/encoding.h"
#include "platform/windows/windows.h"
#include "world/intake_state.h"

namespace quor::intake {

inline constexpr std::string_view signalFileName = "d:\\应答信号d.txt";
inline constexpr std::string_view taggedTextFileName = "d:\\标注d.txt";
inline constexpr std::string_view paramsFileName = "d:\\标注参数d.txt";
inline constexpr std::string_view fileOpenFailure = "创建文件失败！";

// The value of a signal text, as atoi reads it; a number past the int range never wraps
// round to another value.
int signalValue(std::string_view text);

// Polls the signal file until it holds 2, waiting `interval` between reads: with a display
// (`windows`), the windows' events are taken meanwhile, as in every other wait, so that
// closing the main window ends the wait (its quit is posted); without one it sleeps. With
// `maxPolls` set, gives up after that many reads. False when the wait ended without the
// signal. When the first read does not find 2, one line on `notes` (if any) says what the
// wait is for.
bool waitForInputSignal(const platform::FileSystem& files, platform::Console& console,
                        std::chrono::milliseconds interval, std::optional<int> maxPolls = std::nullopt,
                        platform::Notes* notes = nullptr, platform::WindowSystem* windows = nullptr);

// One input file as it was read.
struct InputText {
    // The bytes up to the read limit, zero bytes and what follows them too, so that the check
    // judges them all; the program takes them up to the first zero byte (takenText).
    std::string text;
    platform::OpenFailure failure = platform::OpenFailure::none;
    // Offset of the first byte past the read limit that is neither white space nor zero:
    // input the program would not read.
    std::optional<std::size_t> unreadByte;
};

// What the program takes of a file read: its bytes up to the first zero byte.
std::string_view takenText(const InputText& input);

// The files as the input's messages name them (UTF-8, as the messages are): their whole paths,
// byte for byte as the file system has them, whatever the data directory's name holds.
struct InputNames {
    std::string counts = platform::gbkToUtf8(paramsFileName);
    std::string signal = platform::gbkToUtf8(signalFileName);
    std::string tagged = platform::gbkToUtf8(taggedTextFileName);
};

// The names of the data directory's files in messages.
InputNames inputNames(const platform::FileSystem& files);

struct InputRead {
    InputText tagged;
    InputText counts;
    bool acknowledged = false;  // "0" reached the signal file
    std::string whyNotAcknowledged;  // else the signal file's whole path and why
    InputNames names;
};

// Reads the tagged text and the counts, then writes "0" into the signal file.
InputRead readInputFiles(const platform::FileSystem& files, platform::Console& console);

// Fills the work text and the counts and prints the start-up trace.
void parseSentenceWordCounts(TextIndex& text, platform::Console& console);

// Builds the token positions and the masked text.
void indexTaggedText(TextIndex& text);

// Byte j of the result comes from `fill` where j lies in [starts[i], starts[i] + lengths[i])
// or at or after the last start, and from `text` elsewhere.
std::string spliceByPositions(std::string_view text, std::string_view fill, const std::vector<int>& starts,
                              const std::vector<int>& lengths);

}  // namespace quor::intake
