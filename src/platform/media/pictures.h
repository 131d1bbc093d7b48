// Pictures (JPG and the other formats stb_image reads) as the image class hands them to
// a texture: 24 bits a pixel, bottom row first, blue, green, red, each row padded to a
// multiple of 4 bytes. Grey or paletted pictures come as three channels as well.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console/notes.h"
#include "platform/files/files.h"

namespace quor::platform {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bgrRows;
};

// Bounds on what is read and decoded, so that no picture can take unbounded memory.
inline constexpr std::size_t pictureFileLimit = 64u << 20;
inline constexpr long long picturePixelLimit = 16ll << 20;

// nullopt when the file is missing, too large, or does not decode, or when stb_image cannot
// be loaded (said on `notes` the first time).
std::optional<Picture> loadPicture(const FileSystem& files, std::string_view gbkName, Notes* notes);

}  // namespace quor::platform
