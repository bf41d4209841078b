/*
 * Draws a picture into the part of its rectangle that `Area` yields, cut down to the filled share.
 * `Paint` splits a partly filled image into convex pieces and runs `PaintWhole` once for each,
 * with the painter's cuts set beforehand. `PaintWhole` picks the source, and a sliced sprite goes
 * on to `PaintSliced`, which lays it out as a grid of slices.
 */
#include "engine/Ui/Graphics/Image.h"

#include "engine/Ui/Graphics/Painter.h"

namespace Engine {

namespace {

/// From this many pixels on, the middle of a sliced image is worth a draw of its own without a texture.
constexpr float PlainMiddlePixels = 150 * 150;

/// Keeps the half turn that runs clockwise from a hand at that share of the full circle.
Painter::Cut HalfTurnFrom(float share, Vec2 center) {
    // With y running up, share 0 gives the normal (1, 0) and keeps the right half. A share of
    // 0.25, a hand that points right, gives (0, -1) and keeps the lower half.
    const Vec2 normal(std::cos(share * 2 * Math::Pi), -std::sin(share * 2 * Math::Pi));
    return {normal, -glm::dot(normal, center)};
}

/// The convex pieces that are left of `area`.
std::vector<std::vector<Painter::Cut>> FilledPieces(const Rect& area, EImageFill fill, float amount) {
    if (fill == EImageFill::Horizontal) return {{{-1, 0, area.x + area.width * amount}}};
    if (fill == EImageFill::Vertical) return {{{0, -1, area.y + area.height * amount}}};
    const Painter::Cut rightHalf = HalfTurnFrom(0, area.Center());
    const Painter::Cut beforeHand = -HalfTurnFrom(amount, area.Center());
    // The cuts of one piece only intersect, so a sector beyond half a turn needs two pieces. An
    // amount of 0.75 gives the whole right half, plus the lower left quarter.
    if (amount <= 0.5f) return {{rightHalf, beforeHand}};
    return {{rightHalf}, {-rightHalf, beforeHand}};
}

Color ColorAtMiddle(const AtlasPart& part) {
    const Pixel pixel = part.middle;
    return {pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f, pixel.a / 255.0f};
}

}

ENGINE_TYPE(Image, Graphic);

void Image::Describe(TypeBuilder<Image>& type) {
    type.Field("sprite", &Image::sprite)
        .Field("texture", &Image::texture)
        .Field("paint", &Image::paint)
        .Field("keepAspect", &Image::keepAspect)
        .Field("sliceScale", &Image::sliceScale)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Paint(Painter& painter) const {
    if (fillAmount >= 1) return PaintWhole(painter);
    for (std::vector<Painter::Cut>& piece : FilledPieces(Area(), fill, fillAmount)) {
        painter.SetCuts(std::move(piece));
        PaintWhole(painter);
    }
}

void Image::PaintWhole(Painter& painter) const {
    // A texture wins over a sprite. `Area` has to choose in the same order, or the proportions
    // would be those of the wrong source.
    if (texture)
        painter.Draw(Area(), texture.Get(), {0, 0, 1, 1}, GetColor());
    else if (!sprite)
        painter.Fill(Area(), GetColor());
    else if (sprite->IsSliced())
        PaintSliced(painter);
    else
        painter.DrawSprite(Area(), *sprite, GetColor(), paint);
}

void Image::PaintSliced(Painter& painter) const {
    const Rect outer = Rect::FromMinMax(painter.Snap(Area().Min()), painter.Snap(Area().Max()));
    // Has to come before `PartFor`, which may rasterise the sprite.
    if (outer.IsEmpty() || !painter.Shows(outer)) return;
    const AtlasPart& whole = painter.PartFor(*sprite, sprite->Size() * BorderScale(), paint);

    // Borders are whole pixels, so that the corners are copied one to one.
    const Vec2 pixelsPerUnit = whole.pixels.Size() / sprite->Size();
    const Vec4 border = glm::floor(sprite->Border() * Vec4(pixelsPerUnit, pixelsPerUnit));
    // From pixels back to units: a border of 25 pixels at a scale of 2 is 12.5 units wide.
    const Rect inner = Inset(outer, border / painter.Scale());
    const Rect& from = whole.pixels;
    const float xs[] = {outer.x, inner.x, inner.Max().x, outer.Max().x};
    // Runs from top to bottom, because `vs` counts texels downwards; row 0 is the top one in both.
    const float ys[] = {outer.Max().y, inner.Max().y, inner.y, outer.y};
    const float us[] = {from.x, from.x + border[0], from.Max().x - border[2], from.Max().x};
    const float vs[] = {from.y, from.y + border[1], from.Max().y - border[3], from.Max().y};

    const float middlePixels = inner.width * inner.height * painter.Scale() * painter.Scale();
    const bool isMiddlePlain = border[0] > 0 && border[1] > 0 && middlePixels >= PlainMiddlePixels;
    if (isMiddlePlain) painter.Fill(inner, ColorAtMiddle(whole) * GetColor());
    // What lies between two borders is alike along them.
    const glm::bvec2 stretches(border[0] > 0 || border[2] > 0, border[1] > 0 || border[3] > 0);
    // Where a border is 0, its row or column is an empty rectangle, for which the painter draws
    // nothing.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (isMiddlePlain && row == 1 && column == 1) continue;
            AtlasPart slice = whole;
            slice.pixels = Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]});
            painter.DrawSlice(Rect::FromMinMax({xs[column], ys[row + 1]}, {xs[column + 1], ys[row]}), slice, GetColor(),
                              stretches && glm::bvec2(column == 1, row == 1));
        }
    }
}

Rect Image::Area() const {
    const Rect area = GetRect().LocalRect();
    if (!keepAspect || (!texture && (!sprite || sprite->IsSliced()))) return area;
    const Vec2 natural = texture ? Vec2(texture->Size()) : sprite->Size();
    // The smaller ratio makes the whole picture fit: 50 x 50 in a rectangle of 200 x 100 gives
    // min(4, 2) = 2, so 100 x 100 about the centre.
    const Vec2 half = natural * std::min(area.width / natural.x, area.height / natural.y) / 2.0f;
    return Rect::FromMinMax(area.Center() - half, area.Center() + half);
}

float Image::BorderScale() const {
    const Vec2 size = GetRect().Size();
    const Vec2 borders = MarginSize(sprite->Border());
    // Borders that take 40 units of a height of 30 shrink to 0.75. Without top and bottom borders
    // `sliceScale` has no say: the sprite's full height is fitted to the rectangle.
    const float wanted = borders.y > 0 ? std::min(sliceScale, size.y / borders.y) : size.y / sprite->Size().y;
    return borders.x > 0 ? std::min(wanted, size.x / borders.x) : wanted;
}

}
