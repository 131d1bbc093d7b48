/*
 * Moves scene data between disk and the scene state: position files become clamped integers in a
 * PositionFileState, and one number goes out to the sync file. Parsing works on the buffer, not on
 * the file, so a failed read parses whatever text the buffer already holds.
 */
#include "scenes/scene_files.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace quor::scenes {

int readPositionNumber(std::string_view field) {
    std::size_t i = 0;
    const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < field.size() && space(field[i])) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long long n = 0;
    // Clamping after each digit keeps n small enough that a long run cannot overflow: 99999
    // reaches 9999, then min(99999, 10000) gives 10000.
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        n = std::min<long long>(n * 10 + (field[i] - '0'), positionValueLimit);
    return static_cast<int>(negative ? -n : n);
}

void parsePositionText(std::string_view text, PositionFileState& file) {
    if (std::count(text.begin(), text.end(), ',') < 2) return;
    std::size_t k = 0, fieldStart = 0;
    for (std::size_t at = text.find(','); at != std::string_view::npos && k < file.values.size();
         at = text.find(',', fieldStart)) {
        file.values[k++] = readPositionNumber(text.substr(fieldStart, at - fieldStart));
        fieldStart = at + 1;
    }
}

void readPositionFile(const platform::FileSystem& files, platform::Console& console, std::string_view path,
                      PositionFileState& file) {
    auto& buffer = file.readBuffer;
    // The copy adds no terminator, so a shorter text leaves the old tail: "5,6," over "300,700,"
    // parses as 5, 6, 700.
    if (const auto bytes = files.readUpTo(path, buffer.size() - 1)) std::copy(bytes->begin(), bytes->end(), buffer.begin());
    else console.write(sceneFileFailure);
    parsePositionText(std::string_view(buffer.data(), ::strnlen(buffer.data(), buffer.size())), file);
}

void writeSyncFile(const platform::FileSystem& files, platform::Console& console, platform::File& held, int value) {
    const std::string text = std::to_string(value);
    if (held.isOpen() && held.overwrite(text)) return;
    held = files.open(speechSyncPath, platform::OpenMode::createInPlace);
    if (held.isOpen() && held.overwrite(text)) return;
    // Closed after the second failure, so the next call starts with a fresh open.
    held.close();
    console.write(sceneFileFailure);
}

}  // namespace quor::scenes
