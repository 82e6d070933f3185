/*
 * Encodes pixels as PNG in memory and writes baked files to the assets folder, unless the
 * resources folder already has a file at the same path.
 */
#include "bake/shell/BakeOutput.h"

#include "bake/shell/SourceFiles.h"

#include <png.h>

#include <stdexcept>

namespace tess {

std::string encodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // The macro reads the width, height and format set above. At four bytes a pixel, 2 by 3 pixels
    // need 24 bytes.
    if (rgba.size() != PNG_IMAGE_SIZE(image))
        throw std::invalid_argument("the pixels do not fill the image");
    // An upper bound; the write puts the true length in `size`, and the string is then cut to it.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr) == 0)
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

BakeOutput::BakeOutput(std::filesystem::path assets, std::filesystem::path resources)
    : assets_(std::move(assets)), resources_(std::move(resources)) {}

void BakeOutput::write(const std::string& path, std::string_view bytes) {
    // Recorded even when the write is skipped.
    paths_.push_back(path);
    if (!std::filesystem::exists(resources_ / path))
        writeWithFolders(assets_ / path, bytes);
}

void BakeOutput::writePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    write(path, encodePng(width, height, rgba));
}

} // namespace tess
