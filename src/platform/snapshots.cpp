#include "platform/snapshots.h"

#include <cstdio>
#include <string>

#include "platform/interruption.h"
#include "platform/media_libraries.h"

namespace quor::platform {

namespace {

constexpr const char* notMade = "cannot be written (the picture could not be made)";

// Fast compression: a scene surface is millions of pixels, mostly flat colour, and the
// strongest compression took up to a second a picture; this takes a tenth of that.
bool writePng(const PngLibrary& png, const Surface& surface, File& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    image.flags = PNG_IMAGE_FLAG_FAST;
    const bool written = png.png_image_write_to_stdio(&image, file.stream(), 0, surface.rgb().data(), surface.width() * 3,
                                                      nullptr) != 0;
    png.png_image_free(&image);
    return written && file.finish();
}

}  // namespace

WriteOutcome writePng(const Surface& surface, const std::filesystem::path& path, Notes* notes) {
    const PngLibrary* png = pngLibrary(notes);
    if (!png || surface.width() == 0 || surface.height() == 0) return {path.string(), notMade};
    File file = openForWritingWhole(path);
    if (!file.isOpen()) return {path.string(), file.why(), file.failure()};
    if (!writePng(*png, surface, file)) return {path.string(), file.why().empty() ? notMade : file.why()};
    return {};
}

std::optional<std::filesystem::path> Snapshots::write(const Surface& surface) {
    if (!dir_) return std::nullopt;
    // The picture's owed frames are drawn first; one an interrupt had them give up is never
    // written: the run ends here.
    surface.rgb();
    stopIfInterrupted();
    std::error_code made;
    std::filesystem::create_directories(*dir_, made);
    char name[32];
    std::snprintf(name, sizeof name, "scene-%05d.png", ++count_);
    const auto path = *dir_ / name;
    const WriteOutcome written = writePng(surface, path, &notes_);
    if (written) return path;
    if (!failureSaid_) {
        failureSaid_ = true;
        const std::string why = made ? "cannot be written (" + made.message() + ")" : written.why;
        notes_.say("QUOR_SNAPSHOTS: " + path.string() + " " + why +
                   "; the run goes on, and later pictures that cannot be written are not said");
    }
    return std::nullopt;
}

}  // namespace quor::platform
