#pragma once

#include "engine/Ui/Graphics/Atlas.h"

namespace Engine {

/// A typeface. Lengths are in ems unless they say pixels.
class Font {
public:
    struct Glyph {
        uint32_t index = 0;
        int character = 0; ///< The first of those that it stands for, counted within the shaped text.
        float advance = 0;
        Vec2 offset{0};
    };

    /// `weight` thickens its strokes. Throws `FileError`.
    Font(const std::filesystem::path& file, float weight);
    ~Font();

    /// The game's typeface if it has the character, else the fallback.
    static const Font& For(char32_t character);

    std::vector<Glyph> Shape(std::u32string_view text) const;
    /// White, with the glyph's origin `shiftPixels` right of a pixel's corner. On any thread.
    Stamp Rasterize(uint32_t glyph, float emPixels, float shiftPixels) const;

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    float _weight;
};

}
