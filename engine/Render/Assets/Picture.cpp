#include "engine/Render/Assets/Picture.h"

#include "engine/Core/Math/Math.h"
#include "engine/Core/Storage/Files.h"

#include <SDL_image.h>

namespace Engine {

Pixel Pixel::From(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(Math::RoundToInt(Math::Clamp01(channel) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Picture::Picture(int pixelsWide, int pixelsHigh, Pixel fill)
    : width(pixelsWide), height(pixelsHigh), pixels(static_cast<size_t>(width) * height, fill) {}

void Picture::SavePng(const std::filesystem::path& path) const {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // Room for a picture that does not compress at all.
    std::string bytes(pixels.size() * 5 + height * 2 + 1024, '\0');
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw FileError(fmt::format("Cannot make the picture {}: {}", path.string(), SDL_GetError()));
    bytes.resize(SDL_RWtell(stream.get()));
    Files::Replace(std::filesystem::absolute(path), bytes);
}

}
