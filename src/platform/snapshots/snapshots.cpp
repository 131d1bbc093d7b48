#include "platform/snapshots/snapshots.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/console/reason.h"
#include "platform/files/files.h"
#include "platform/signals/interruption.h"
#include "platform/snapshots/png_functions.h"

namespace quor::platform {

namespace {

constexpr const char* notMade = "cannot be written (the picture could not be made)";

std::string notWritten(int error) { return withReason("could not be written", error); }

// The picture's bytes pass through here on their way to the file, so that a write that
// fails is known with its reason: libpng only says that it failed.
struct PictureSink {
    int fd;
    int error = 0;
};

ssize_t writeToSink(void* cookie, const char* bytes, std::size_t size) {
    auto& sink = *static_cast<PictureSink*>(cookie);
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(sink.fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            sink.error = n < 0 ? errno : ENOSPC;
            return -1;
        }
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(size);
}

// Why the picture could not be written into the open file; nullopt when it was.
std::optional<std::string> writePng(const PngFunctions& png, const Surface& surface, File& file) {
    PictureSink sink{::fileno(file.stream())};
    std::FILE* stream = ::fopencookie(&sink, "wb", {nullptr, writeToSink, nullptr, nullptr});
    if (!stream) return notWritten(errno);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    // Fast compression: a scene surface is millions of pixels, mostly flat colour, and the
    // strongest compression took up to a second a picture; this takes a tenth of that.
    image.flags = PNG_IMAGE_FLAG_FAST;
    bool written = png.png_image_write_to_stdio(&image, stream, 0, surface.rgb().data(), surface.width() * 3, nullptr) != 0;
    png.png_image_free(&image);
    written = std::fclose(stream) == 0 && written;
    if (sink.error != 0) return notWritten(sink.error);
    if (!written) return std::string(notMade);
    if (!file.finish()) return file.why();
    return std::nullopt;
}

// Why no picture can go into the folder that could not be made.
std::string whyNoFolder(const std::filesystem::path& given, const std::error_code& made) {
    // A trailing slash would have the link followed: the folder is named without it.
    const auto dir = given.has_filename() ? given : given.parent_path();
    std::error_code ec;
    const auto status = std::filesystem::status(dir, ec);
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(dir, ec)) && !std::filesystem::exists(status))
        return "cannot be written (" + wholePath(dir) + " is a symbolic link to " +
               std::filesystem::read_symlink(dir, ec).string() + ", which does not exist)";
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
        return "cannot be written (" + wholePath(dir) + " is not a directory)";
    return withReason("cannot be written", made.value());
}

}  // namespace

WriteOutcome writePng(const Surface& surface, const std::filesystem::path& path, Notes* notes) {
    const PngFunctions* png = pngFunctions(notes);
    if (!png || surface.width() == 0 || surface.height() == 0) return {path.string(), notMade};
    File file = openForWritingWhole(path);
    if (!file.isOpen()) return {path.string(), file.why(), file.failure()};
    if (const auto why = writePng(*png, surface, file)) {
        // A picture cut short is worse than none.
        file.close();
        std::error_code ec;
        std::filesystem::remove(path, ec);
        return {path.string(), *why};
    }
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
        const std::string why = made ? whyNoFolder(*dir_, made) : written.why;
        notes_.say("QUOR_SNAPSHOTS: " + wholePath(path) + " " + why +
                   "; the run goes on, and later pictures that cannot be written are not said");
    }
    return std::nullopt;
}

}  // namespace quor::platform
