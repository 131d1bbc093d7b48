// The files of a scene step: the subject and object position files (decimal numbers,
// each followed by ","), read into a buffer that is never cleared, and the sync file
// that tells the cooperating process which sentence and actor is being acted.
#pragma once
#include <string_view>

#include "platform/console/console.h"
#include "platform/files/files.h"
#include "world/scene_state.h"

namespace quor::scenes {

inline constexpr std::string_view subjectPositionPath = "d:\\图形主位置d.txt";
inline constexpr std::string_view objectPositionPath = "d:\\图形宾位置d.txt";
inline constexpr std::string_view speechSyncPath = "d:\\语音同步d.txt";

// Printed without a line end when a scene file cannot be opened; the step goes on.
inline constexpr std::string_view sceneFileFailure = "创建文件失败0！";

// A number of a position file is held within this magnitude.
inline constexpr int positionValueLimit = 10000;

// Leading white space, an optional sign, the digits up to the first other byte (0 when
// there are none), as the C library's atoi reads them, then held within the limit.
int readPositionNumber(std::string_view field);

// With at least two commas, value k becomes the number of the bytes between comma k - 1
// and comma k; the text after the last comma and the values past the fields stay.
void parsePositionText(std::string_view text, PositionFileState& file);

// Reads the file over the front of the buffer (at most its size - 1 bytes) and parses
// the buffer's text; a file that cannot be opened leaves the buffer and prints the failure.
void readPositionFile(const platform::FileSystem& files, platform::Console& console, std::string_view path,
                      PositionFileState& file);

// Makes the sync file hold the value in decimal, with no line end. The file stays open in
// `held` and is rewritten in place: truncating and reopening it on every step costs a
// disk far more than the step itself. A file that was removed or replaced is opened anew.
void writeSyncFile(const platform::FileSystem& files, platform::Console& console, platform::File& held, int value);

}  // namespace quor::scenes
