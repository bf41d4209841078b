/*
 * Reads an SVG file into a size, slice borders and the markup inside its root, and turns these
 * into pixels on request. `Import` checks the text once and throws `DataError` for what it
 * refuses. `Rasterize` wraps the stored body in a new root for the wanted size, fills in the paint
 * and has SDL_image draw it.
 */
#include "engine/Ui/Graphics/Sprite.h"

#include "engine/Core/Text/Text.h"

#include <SDL_image.h>

namespace Engine {

namespace {

/// The value of an attribute that holds four numbers; nothing when the tag does not have it.
std::optional<Vec4> FourNumbersOf(std::string_view tag, std::string_view attribute) {
    // The space before the name and the `="` after it keep a longer attribute name from matching.
    const size_t start = tag.find(fmt::format(" {}=\"", attribute));
    if (start == tag.npos) return std::nullopt;
    const std::string_view value = tag.substr(tag.find('"', start) + 1);
    const std::vector<std::string> words = Text::Split(value.substr(0, value.find('"')), ' ');

    Vec4 numbers;
    for (int i = 0; i < 4; ++i) {
        // The count is tested before `words[i]` is read, so too few words end in the same error as
        // a bad number.
        const std::optional<float> number = words.size() == 4 ? Text::ParseFloat(words[i]) : std::nullopt;
        if (!number) throw DataError(fmt::format("{} must be four numbers", attribute));
        numbers[i] = *number;
    }
    return numbers;
}

// Both placeholders are replaced as text. A paint of (1, 0.8, 0.2) gives a shade of about (0.84,
// 0.57, 0.08).
std::string WithPaint(std::string_view svg, Color paint) {
    // Darkening the weak channels most keeps a shade as lively as its colour: gold turns orange, not brown.
    const Vec3 shade = glm::pow(Vec3(paint.r, paint.g, paint.b), Vec3(1.5f)) * Vec3(0.84f, 0.8f, 0.88f);
    // The first seven characters are "#" and six digits, so the paint's alpha has no effect.
    const auto hex = [](Color color) { return color.ToHex().substr(0, 7); };
    const std::string painted = Text::Replace(svg, "currentColor", hex(paint));
    return Text::Replace(painted, "var(--shade)", hex({shade.r, shade.g, shade.b}));
}

}

ENGINE_TYPE(Sprite, Asset);

void Sprite::Describe(TypeBuilder<Sprite>& type) {
    type.Attribute(
        FileImporter{".svg", [](Asset& asset, std::string bytes) { static_cast<Sprite&>(asset).Import(bytes); }});
}

Picture Sprite::Rasterize(glm::ivec2 pixels, Color paint) const {
    // Each axis has its own scale, so the picture fills `pixels` even in other proportions: 100 x
    // 50 units on 200 x 50 pixels give (2, 1). `Import` has ruled out a size of 0.
    const Vec2 scale = Vec2(pixels) / _size;
    // Only the body is carried over: a fill or other attribute on the file's own root element is
    // lost.
    const std::string svg = fmt::format(R"x(<svg width="{}" height="{}"><g transform="scale({:f} {:f})">{}</g></svg>)x",
                                        pixels.x, pixels.y, scale.x, scale.y, WithPaint(_body, paint));
    // The stream reads from `svg` without copying it, so the string has to be declared first and
    // outlive it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(stream.get()),
                                                                           SDL_FreeSurface);
    if (!surface) throw std::runtime_error(fmt::format("Cannot rasterise {}: {}", DebugName(), SDL_GetError()));

    Picture picture(surface->w, surface->h);
    // The surface's rows may be padded, hence its `pitch`; the picture's rows are packed.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), surface->w * static_cast<int>(sizeof(Pixel)));
    return picture;
}

void Sprite::Import(std::string_view svg) {
    for (const std::string_view refused : {"<use", "<text", "clip-path"})
        if (Text::Contains(svg, refused))
            throw DataError(fmt::format("\"{}\" would not be drawn: make it of plain shapes", refused));

    const size_t start = svg.find("<svg");
    const size_t bodyStart = svg.find('>', start);
    const size_t end = svg.rfind("</svg>");
    // A missing "<svg" needs no test of its own: `find` from `npos` gives `npos` again, which is
    // greater than `end`.
    if (end == svg.npos || bodyStart > end) throw DataError("there is no <svg> element");

    const std::string_view root = svg.substr(start, bodyStart - start);
    // A missing viewBox becomes zeros, which the size check below refuses.
    const Vec4 viewBox = FourNumbersOf(root, "viewBox").value_or(Vec4(0));
    _size = {viewBox[2], viewBox[3]};
    if (Vec2(viewBox) != Vec2(0) || _size.x <= 0 || _size.y <= 0)
        throw DataError("the <svg> element needs viewBox=\"0 0 width height\"");
    _border = FourNumbersOf(root, "data-slice").value_or(Vec4(0));
    _body = svg.substr(bodyStart + 1, end - bodyStart - 1);
}

}
