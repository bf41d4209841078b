#include "engine/Ui/Text/GlyphPainting.h"

#include "engine/Core/Math/Math.h"
#include "engine/Ui/Graphics/Painter.h"

#include <algorithm>

namespace Engine {

namespace {

/// A glyph is rasterised for a few places within a pixel, which keeps text evenly spaced: as many as put it within this
/// share of its em of where it belongs, and at most three. Text of 42 pixels to the em and more starts on whole pixels.
constexpr float LargestOffsetPerEm = 1.0f / 84;
constexpr int MostPlacesPerPixel = 3;
constexpr float MaxEmPixels = 400;

int PlacesPerPixel(float emPixels) {
    // A glyph lies at most half a place from where it belongs.
    return std::clamp(Math::CeilToInt(0.5f / (LargestOffsetPerEm * emPixels)), 1, MostPlacesPerPixel);
}

bool IsOnRim(const Picture& shape, int x, int y) {
    if (x == 0 || y == 0 || x == shape.width - 1 || y == shape.height - 1) return true;
    return std::min({shape.At(x - 1, y).a, shape.At(x + 1, y).a, shape.At(x, y - 1).a, shape.At(x, y + 1).a}) < 255;
}

/// Inks a round pen of that radius, drawn from `center` down by `drop`.
void DabPen(Picture& picture, glm::ivec2 center, float radius, float drop) {
    const int reach = Math::CeilToInt(radius) - 1;
    for (int y = -reach; y <= reach + Math::CeilToInt(drop); ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Where an earlier dab has inked it fully, this one adds nothing.
            uint8_t& alpha = picture.At(center.x + x, center.y + y).a;
            if (alpha == 255) continue;
            const Vec2 away(x, y - std::clamp<float>(y, 0, drop));
            alpha = std::max(alpha, static_cast<uint8_t>(Math::Clamp01(radius - glm::length(away)) * 255));
        }
    }
}

/// Grows the pixels rather than the curves, so that small counters close cleanly under a thick outline.
Stamp Grown(const Stamp& glyph, float spread, float drop) {
    const Picture& shape = glyph.picture;
    if (shape.pixels.empty() || spread + drop <= 0) return glyph;
    const int pad = Math::CeilToInt(spread) + 1;
    Stamp grown{Picture(shape.width + 2 * pad, shape.height + 2 * pad + Math::CeilToInt(drop), {255, 255, 255, 0}),
                glyph.offset + glm::ivec2(-pad, pad)};
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            const float coverage = shape.At(x, y).a / 255.0f;
            if (coverage > 0 && IsOnRim(shape, x, y))
                DabPen(grown.picture, {x + pad, y + pad}, spread + coverage, drop);
            else if (coverage > 0)
                grown.picture.At(x + pad, y + pad).a = 255;
        }
    }
    return grown;
}

}

void PaintGlyph(Painter& painter, const Font& font, uint32_t glyph, Vec2 origin, const GlyphStyle& style) {
    const float scale = std::min(painter.Scale(), MaxEmPixels / style.size);
    const glm::ivec3 quarterPixels = glm::round(Vec3(style.size, style.spread, style.drop) * scale * 4.0f);
    // Of the size that the glyph is rasterised at, which its key holds.
    const int places = PlacesPerPixel(static_cast<float>(quarterPixels.x) / 4);
    Vec2 corner = painter.Snap(origin);
    int place = Math::RoundToInt((origin.x - corner.x) * scale * places);
    // Just left of a pixel is one of the last places within the pixel before it, which holds the same picture.
    if (place < 0) {
        place += places;
        corner.x -= 1 / scale;
    }

    const Atlas::Key key{&font, {static_cast<int>(glyph), place, quarterPixels.x, quarterPixels.y, quarterPixels.z}};
    const AtlasPart& part = painter.GetAtlas().Get(key, [&font, glyph, quarterPixels, place, places] {
        const Vec3 pixels = Vec3(quarterPixels) / 4.0f;
        return Grown(font.Rasterize(glyph, pixels.x, static_cast<float>(place) / places), pixels.y, pixels.z);
    });
    const Vec2 topLeft = corner + Vec2(part.offset) / scale;
    const Vec2 size = part.pixels.Size() / scale;
    painter.Draw({topLeft.x, topLeft.y - size.y, size.x, size.y}, part, style.color);
}

}
