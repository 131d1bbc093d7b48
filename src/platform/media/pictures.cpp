/*
 * Reads a picture file and decodes it into padded BGR rows, checking each bound before the step it
 * guards: the file size before parsing, the pixel count from the header before the full decode.
 */
#include "platform/media/pictures.h"

#include "platform/media/stb_functions.h"

namespace quor::platform {

std::optional<Picture> loadPicture(const FileSystem& files, std::string_view gbkName, Notes* notes) {
    const StbFunctions* stb = stbFunctions(notes);
    if (!stb) return std::nullopt;
    // One byte more than allowed is asked for, so that a file over the limit shows as such and not
    // as one that just fits.
    const auto bytes = files.readUpTo(gbkName, pictureFileLimit + 1);
    if (!bytes || bytes->empty() || bytes->size() > pictureFileLimit) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
    const int length = static_cast<int>(bytes->size());
    int width = 0, height = 0, channels = 0;
    if (!stb->stbi_info_from_memory(data, length, &width, &height, &channels) || width <= 0 || height <= 0 ||
        static_cast<long long>(width) * height > picturePixelLimit)
        return std::nullopt;
    stbi_uc* rgb = stb->stbi_load_from_memory(data, length, &width, &height, &channels, 3);
    if (!rgb) return std::nullopt;
    Picture p{width, height, {}};
    // A width of 5 needs 15 bytes and gets 16; the padding keeps the 0 from assign.
    const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    p.bgrRows.assign(row * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < height; ++y) {
        // stb_image gives the top row first, so output row 0 comes from source row height - 1.
        const stbi_uc* src = rgb + static_cast<std::size_t>(height - 1 - y) * width * 3;
        std::uint8_t* dst = p.bgrRows.data() + row * static_cast<std::size_t>(y);
        for (int x = 0; x < width; ++x, src += 3, dst += 3) dst[0] = src[2], dst[1] = src[1], dst[2] = src[0];
    }
    stb->stbi_image_free(rgb);
    return p;
}

}  // namespace quor::platform
