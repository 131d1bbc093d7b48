#include "platform/snapshots.h"

#include <stb_image_write.h>

#include <cstdio>

namespace quor::platform {

bool writePng(const Surface& surface, const std::filesystem::path& path) {
    if (surface.width() == 0 || surface.height() == 0) return false;
    return stbi_write_png(path.c_str(), surface.width(), surface.height(), 3, surface.rgb().data(),
                          surface.width() * 3) != 0;
}

std::optional<std::filesystem::path> Snapshots::write(const Surface& surface) {
    if (!dir_) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(*dir_, ec);
    char name[32];
    std::snprintf(name, sizeof name, "scene-%05d.png", ++count_);
    const auto path = *dir_ / name;
    if (!writePng(surface, path)) return std::nullopt;
    return path;
}

}  // namespace quor::platform
