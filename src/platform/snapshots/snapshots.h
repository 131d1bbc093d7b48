// QUOR_SNAPSHOTS=DIR: the scene surface written as numbered PNG pictures, so that a
// headless run can be looked at.
#pragma once
#include <filesystem>
#include <optional>

#include "platform/console/notes.h"
#include "platform/files/file.h"
#include "platform/surface/surface.h"

namespace quor::platform {

class Snapshots {
public:
    // The first picture that cannot be written is said in `notes`; the run goes on.
    Snapshots(std::optional<std::filesystem::path> dir, Notes& notes) : dir_(std::move(dir)), notes_(notes) {}

    // Writes DIR/scene-00001.png, -00002.png, ...; the path written, or nullopt when
    // snapshots are off or the picture could not be written.
    std::optional<std::filesystem::path> write(const Surface& surface);

private:
    std::optional<std::filesystem::path> dir_;
    Notes& notes_;
    int count_ = 0;
    bool failureSaid_ = false;
};

// Writes the surface as a PNG file, through no link and into no file with another name
// (see openForWritingWhole); the outcome says why not (when libpng cannot be loaded, that is
// said on `notes` the first time).
WriteOutcome writePng(const Surface& surface, const std::filesystem::path& path, Notes* notes);

}  // namespace quor::platform
