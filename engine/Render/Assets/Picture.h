#pragma once

#include "engine/Core/Math/Color.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

/// A colour in bytes, with straight alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    /// Its colour multiplied by its alpha, as filtering takes it: it then bleeds no colour of a clear pixel into an
    /// edge.
    Pixel Premultiplied() const;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Picture() = default;
    Picture(int pixelsWide, int pixelsHigh, Pixel fill = {});

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
    /// Throws `FileError`.
    void SavePng(const std::filesystem::path& path) const;
};

}
