// QUOR_SNAPSHOTS=DIR: the scene surface written as numbered PNG pictures, so that a
// headless run can be looked at.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/surface.h"

namespace quor::platform {

class Snapshots {
public:
    explicit Snapshots(std::optional<std::filesystem::path> dir) : dir_(std::move(dir)) {}

    // Writes DIR/scene-00001.png, -00002.png, ...; the path written, or nullopt when
    // snapshots are off or the picture could not be written.
    std::optional<std::filesystem::path> write(const Surface& surface);

private:
    std::optional<std::filesystem::path> dir_;
    int count_ = 0;
};

// Writes the surface as a PNG file; false when that fails.
bool writePng(const Surface& surface, const std::filesystem::path& path);

}  // namespace quor::platform
