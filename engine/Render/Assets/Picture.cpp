/*
 * Converts colours to bytes and writes pixel grids as PNG. The whole file is encoded in memory
 * before the path is touched, so a picture that fails to encode leaves what is on disk alone.
 */
#include "engine/Render/Assets/Picture.h"

#include "engine/Core/Math/Math.h"
#include "engine/Core/Storage/Files.h"

#include <png.h>

namespace Engine {

Pixel Pixel::Premultiplied() const {
    if (a == 255) return *this;
    // Adding 127 rounds to the nearest: channel 3 at alpha 128 gives 511 / 255 = 2, where plain
    // division would give 1.
    const auto scaled = [&](int channel) { return static_cast<uint8_t>((channel * a + 127) / 255); };
    return {scaled(r), scaled(g), scaled(b), a};
}

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The pixel count reads the members, which works because width and height are declared before the
// pixels.
Picture::Picture(int pixelsWide, int pixelsHigh, Pixel fill)
    : width(pixelsWide), height(pixelsHigh), pixels(static_cast<size_t>(width) * height, fill) {}

void Picture::SavePng(const std::filesystem::path& path) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;

    // The measuring call fills this in, and the second call reads it as the room available in the
    // buffer.
    png_alloc_size_t size = 0;
    std::string bytes;
    const png_int_32 stride = PNG_IMAGE_ROW_STRIDE(image);
    const auto write = [&](void* to) {
        return png_image_write_to_memory(&image, to, &size, 0, pixels.data(), stride, nullptr) != 0;
    };
    // The first call measures.
    if (write(nullptr)) {
        bytes.resize(size);
        if (write(bytes.data())) return Files::Replace(std::filesystem::absolute(path), bytes);
    }
    throw FileError(fmt::format("Cannot make the picture {}: {}", path.string(), image.message));
}

}
