/*
 * Turns rectangles in an element's own units into textured triangles on the overlay. Sprites first
 * become atlas parts in `PartFor`, rasterised for the scale that the constructor settled.
 * `DrawPart` trims a part to what it shows, `DrawTurned` applies alpha, rotation and the current
 * cuts, and `Add` projects the result to the screen and drops it when it misses the clip.
 */
#include "engine/Ui/Graphics/Painter.h"

namespace Engine {

namespace {

// Holds for each side on its own. A sprite shown larger is rasterised at this size and stretched.
constexpr int MaxSpritePixels = 2048;
/// The most pixels of a sprite that a screen not shown yet has rasterised ahead: the frame waits at its end for what a
/// worker has taken up, and a larger one would hold it up.
constexpr int MostPixelsPreparedAhead = 256 * 256;

/// Something that pops in or overshoots a little keeps the pixels that it has at rest.
float RasterScaleOf(const CanvasElement& element) {
    constexpr float Step = 1.25f;
    const auto stepsUpTo = [](float ratio) { return std::ceil(std::log(ratio) / std::log(Step)); };
    // The lower bound also keeps the logarithm finite for an element that has shrunk to nothing.
    const float shown = std::clamp(element.projection.PixelsPerUnit(), 0.05f, 200.0f);
    if (element.restScale == 0) return std::pow(Step, stepsUpTo(shown));
    // The first step up is forgiven, and shrinking never goes below the rest scale. At a rest
    // scale of 2, 2.4 pixels to a unit still gives 2, while 2.6 is two steps up and gives 2.5.
    return element.restScale * std::pow(Step, std::max(stepsUpTo(shown / element.restScale) - 1, 0.0f));
}

void TurnGrey(Picture& picture) {
    for (Pixel& pixel : picture.pixels) {
        // The weights add up to 1, so `light` stays between 0 and 1.
        const float light = glm::dot(Vec3(pixel.r, pixel.g, pixel.b), Vec3(0.3f, 0.55f, 0.15f)) / 255;
        pixel = Pixel::From({light, light * 0.98f, light + 0.08f, pixel.a / 255.0f});
    }
}

std::vector<OverlayVertex> CutPolygon(const std::vector<OverlayVertex>& polygon, Painter::Cut cut) {
    std::vector<OverlayVertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex& from = polygon[i];
        const OverlayVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(cut, Vec3(from.position, 1));
        const float toSide = glm::dot(cut, Vec3(to.position, 1));
        if (fromSide >= 0) kept.push_back(from);
        if ((fromSide >= 0) == (toSide >= 0)) continue;
        // The edge crosses the cut here: sides of 3 and -1 give t = 0.75. The divisor cannot be 0,
        // since just one of the two sides is negative.
        const float t = fromSide / (fromSide - toSide);
        kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t), from.color});
    }
    return kept;
}

}

// The element is kept by reference and must outlive the painter. Scale and rest are worked out
// only here, so a later change of its projection does not reach them.
Painter::Painter(Overlay& overlay, Atlas& atlas, const CanvasElement& element)
    : _overlay(overlay), _atlas(atlas), _element(element), _scale(RasterScaleOf(element)),
      _isAtRest(element.projection.IsUpright(element.restScale)) {}

Vec2 Painter::Snap(Vec2 point) const {
    if (!_isAtRest) return point;
    // `_scale` turns the shift in pixels back into units. Both 10.495 and 10.505 end up at 11,
    // where plain rounding would part them.
    const Vec2 pixel = _element.projection.ToScreen(point);
    // A place that is exactly between two pixels must not flicker with the rounding errors.
    return point + (glm::floor(pixel + 0.51f) - pixel) / _scale;
}

void Painter::Draw(const Rect& rect, const Texture* texture, const Rect& uv, Color color, float degrees) {
    DrawTurned(rect, texture, uv, color, degrees, rect.Center());
}

void Painter::DrawTurned(const Rect& rect, const Texture* texture, const Rect& uv, Color color, float degrees,
                         Vec2 pivot, glm::bvec2 alike) {
    color.a *= _element.alpha;
    if (rect.IsEmpty() || color.a <= 0) return;

    // The corners go round the outline from the bottom left, as `CutPolygon` and the triangle fan
    // need neighbours to share an edge. `uv` counts down from the top, so the lower corners take
    // its larger y.
    std::array<OverlayVertex, 4> corners{{{rect.Min(), {uv.x, uv.Max().y}, color},
                                          {{rect.x, rect.Max().y}, uv.Min(), color},
                                          {rect.Max(), {uv.Max().x, uv.y}, color},
                                          {{rect.Max().x, rect.y}, uv.Max(), color}}};
    if (degrees != 0) {
        const Quat turn = Math::AngleAxis(-degrees, Axis::Forward);
        for (OverlayVertex& corner : corners) corner.position = pivot + Vec2(turn * Vec3(corner.position - pivot, 0));
    }
    if (_cuts.empty()) return Add(texture, corners, alike);

    // Cutting comes after turning, so the cuts stay fixed in the element's units and do not turn
    // with the rectangle.
    std::vector<OverlayVertex> polygon(corners.begin(), corners.end());
    for (const Cut& cut : _cuts) polygon = CutPolygon(polygon, cut);
    Add(texture, polygon, alike);
}

void Painter::Draw(const Rect& rect, const AtlasPart& part, Color color, float degrees) {
    DrawPart(rect, part, color, degrees, glm::bvec2(false));
}

void Painter::DrawSlice(const Rect& rect, const AtlasPart& part, Color color, glm::bvec2 alike) {
    DrawPart(rect, part, color, 0, alike);
}

void Painter::DrawPart(const Rect& rect, const AtlasPart& part, Color color, float degrees, glm::bvec2 alike) {
    // Only what the part shows is in the texture; the rest of the rectangle would be clear.
    const Rect kept = part.pixels.Intersection(part.shown);
    if (!part.texture || kept.IsEmpty()) return;
    // Texels count down from the top, the rectangle up from the bottom.
    const Vec2 from = (kept.Min() - part.pixels.Min()) / part.pixels.Size();
    const Vec2 to = (kept.Max() - part.pixels.Min()) / part.pixels.Size();
    // If the kept texels run from 0.1 to 0.4 of the part's height, a rectangle from 0 to 200
    // shrinks to 120 to 180.
    const Rect shown = Rect::FromMinMax({rect.x + from.x * rect.width, rect.Max().y - to.y * rect.height},
                                        {rect.x + to.x * rect.width, rect.Max().y - from.y * rect.height});
    const Vec2 whole = part.texture->Size();
    // The pivot is the centre of the untrimmed rectangle; that of `shown` would shift a turned
    // picture whose clear margins are uneven.
    DrawTurned(shown, part.texture, Rect::FromMinMax(kept.Min() / whole, kept.Max() / whole), color, degrees,
               rect.Center(), alike);
}

const AtlasPart& Painter::PartFor(const Sprite& sprite, Vec2 size, Color paint) {
    const glm::ivec2 pixels = glm::clamp(glm::round(size * _scale), Vec2(1), Vec2(MaxSpritePixels));
    // Whatever changes the rasterised pixels has to be in the key, or differing pictures would
    // share one atlas entry.
    const Atlas::Key key{&sprite, {pixels.x, pixels.y, std::bit_cast<int>(Pixel::From(paint)), _element.isGreyed}};
    static const AtlasPart Clear;
    if (_atlas.IsPreparing() && pixels.x * pixels.y > MostPixelsPreparedAhead) return Clear;
    // The sprite is captured by reference and has to live until this has run. The rest is copied,
    // so that the work does not reach back into the painter or its element.
    return _atlas.Get(key, [&sprite, pixels, paint, isGreyed = _element.isGreyed] {
        Stamp stamp{sprite.Rasterize(pixels, paint)};
        if (isGreyed) TurnGrey(stamp.picture);
        return stamp;
    });
}

bool Painter::Shows(const Rect& rect) const {
    return _element.alpha > 0 && _element.projection.ToScreen(rect).Overlaps(_element.clip);
}

void Painter::DrawSprite(const Rect& rect, const Sprite& sprite, Color color, Color paint) {
    if (rect.IsEmpty() || !Shows(rect)) return;
    // Rounds as `PartFor` does, so that texels meet pixels one to one: 10.3 units at a scale of 2
    // are 21 pixels, drawn 10.5 units wide. Only one corner is snapped, as snapping both could
    // change that width.
    const Vec2 size = _isAtRest ? glm::round(rect.Size() * _scale) / _scale : rect.Size();
    const Vec2 corner = Snap(rect.Center() - size / 2.0f);
    Draw(Rect::FromMinMax(corner, corner + size), PartFor(sprite, rect.Size(), paint), color);
}

void Painter::Add(const Texture* texture, std::span<OverlayVertex> polygon, glm::bvec2 alike) {
    // Enough for six corners: a rectangle has four, and each cut through a convex outline adds at
    // most one. A piece with more than two cuts could need a longer table, as the count below is
    // capped at its size.
    static constexpr uint32_t Fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    if (polygon.size() < 3) return;

    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (OverlayVertex& vertex : polygon) {
        // Overwrites the caller's vertices with screen positions, so a polygon can be added only
        // once.
        vertex.position = _element.projection.ToScreen(vertex.position);
        min = glm::min(min, vertex.position);
        max = glm::max(max, vertex.position);
    }
    if (!Rect::FromMinMax(min, max).Overlaps(_element.clip)) return;
    _overlay.SetClip(_element.clip);
    _overlay.AddTriangles(texture, polygon, std::span(Fan).first(std::min((polygon.size() - 2) * 3, std::size(Fan))),
                          alike);
}

}
