/*
 * Builds a shape's mesh from the inside out, and colours surfaces by volume. AddTo makes the body,
 * adds the child shapes in its space, places the whole in its group, then paints, decorates and
 * shades it before copying it out. PaintOn walks the same kind of tree as paint, turning bodies
 * into distance fields that recolour or cut an existing surface. Both resolve the style on entry,
 * so callers pass the group's.
 */
#include "engine/Render/Shapes/Shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <utility>

namespace Engine::Shapes {

namespace {

// Keeps the ground's alpha; the paint's only weakens the mix: alpha 0.5 at cover 0.5 goes a
// quarter of the way.
Color PaintedOver(Color ground, Color paint, float cover) {
    return Color::Lerp(ground, paint.WithAlpha(ground.a), paint.a * cover);
}

void ShadeTowardsFoot(Surface& surface, float strength) {
    // Grey would make colours muddy.
    constexpr Color Shadow{0.3f, 0.16f, 0.42f};
    float foot = std::numeric_limits<float>::max();
    float top = -foot;
    surface.ForEachPoint([&](const Vertex& point) {
        foot = std::min(foot, point.position.y);
        top = std::max(top, point.position.y);
    });
    surface.ForEachPoint([&](Vertex& point) {
        // 0 at the top, 1 at the foot. Squaring keeps the shadow low: halfway down it has a
        // quarter of its strength.
        const float depth = Math::InverseLerp(top, foot, point.position.y);
        point.color = Color::Lerp(point.color, point.color * Shadow, strength * depth * depth);
    });
}

}

void Repeat::Describe(TypeBuilder<Repeat>& type) {
    type.Field("count", &Repeat::count).Field("move", &Repeat::move).Field("turn", &Repeat::turn);
}

ENGINE_TYPE(Shape, Object);

void Shape::Describe(TypeBuilder<Shape>& type) {
    type.Field("at", &Shape::at).Field("rotation", &Shape::rotation).Field("scale", &Shape::scale);
    type.Field("mirror", &Shape::mirror).Field("repeat", &Shape::repeat);
    type.Field("color", &Shape::color).Field("detail", &Shape::detail).Field("shade", &Shape::shade);
    type.Field("shapes", &Shape::shapes).Field("paint", &Shape::paint).Field("decals", &Shape::decals);
    type.Field("soft", &Shape::soft).Field("erase", &Shape::erase).Field("grain", &Shape::grain);
}

void Shape::AddTo(Surface& surface, Style style) const {
    style = StyleWithin(style);
    if (style.color.a <= 0) return;

    Surface whole = Body(style.detail);
    whole.ForEachPoint([&](Vertex& point) { point.color = style.color; });
    for (const auto& shape : shapes)
        if (shape) shape->AddTo(whole, style);
    // Into its group, where its paint and decals are placed.
    whole.Place(Placement());
    // Done before the decals, which it must not cover, and before the copies, which thus all carry
    // the same paint.
    for (const auto& coat : paint)
        if (coat) coat->PaintOn(whole, style);
    if (!decals.empty()) whole.Append(Decals(style), Placement());
    if (shade > 0) ShadeTowardsFoot(whole, shade);
    const std::vector<Mat4> copies = Copies();
    // A lone copy stays where it is.
    if (copies.size() == 1 && copies.front() == Mat4(1)) return surface.Append(std::move(whole));
    for (const Mat4& copy : copies) surface.Append(whole, copy);
}

// Expects the style that AddTo has resolved; resolving it again would apply `detail` twice.
// Without a body there is nothing to press onto, and the decals are dropped.
Surface Shape::Decals(Style style) const {
    const DistanceField body = BodyVolume();
    if (!body) return {};

    // Enough to clear the sag of a decal's own triangles.
    const float lift = 0.012f / std::max(style.detail, 1.0f);
    Surface raised;
    for (const auto& decal : decals)
        if (decal) decal->AddTo(raised, style);
    return raised.PressedOnto(body, lift);
}

void Shape::PaintOn(Surface& surface, Style style) const {
    PaintOn(surface, style, Mat4(1));
}

// Its own body goes first, so child shapes paint over it. The paint, decals and shade of a shape
// used as paint are not read.
void Shape::PaintOn(Surface& surface, Style style, const Mat4& group) const {
    style = StyleWithin(style);
    if (style.color.a <= 0) return;

    if (const DistanceField volume = PlacedVolume(group)) PaintBodyOn(surface, style, volume);
    for (const Mat4& copy : Copies())
        for (const auto& shape : shapes)
            if (shape) shape->PaintOn(surface, style, group * copy * Placement());
}

void Shape::PaintBodyOn(Surface& surface, Style style, const DistanceField& volume) const {
    constexpr float FinestGrain = 0.005f;
    if (grain > 0) surface.Refine(volume, std::max(grain / style.detail, FinestGrain));
    if (soft > 0) {
        return surface.ForEachPoint(volume, [&](Vertex& point, float distance) {
            // Full cover at soft / 2 inside the edge, half on it and none at soft / 2 outside.
            const float cover = Math::SmoothStep(1, 0, distance / soft + 0.5f);
            point.color = erase ? point.color.WithAlpha(point.color.a * (1 - cover))
                                : PaintedOver(point.color, style.color, cover);
        });
    }
    Surface inside = surface.TakeInside(volume);
    if (erase) return;
    inside.ForEachPoint([&](Vertex& point) { point.color = PaintedOver(point.color, style.color, 1); });
    surface.Append(std::move(inside));
}

DistanceField Shape::Volume() const {
    return PlacedVolume(Mat4(1));
}

DistanceField Shape::PlacedVolume(const Mat4& group) const {
    DistanceField body = BodyVolume();
    if (!body) return {};

    std::vector<Mat4> toBody;
    for (const Mat4& copy : Copies()) toBody.push_back(glm::inverse(group * copy * Placement()));
    // Brings distances in body space back to the space of `point`: a scale of 2 has determinant 8,
    // so unit 2. Unequal scales get an average, which keeps the sign but not the exact distance.
    const float unit = std::cbrt(std::abs(glm::determinant(group * Placement())));
    return [body = std::move(body), toBody = std::move(toBody), unit](Vec3 point) {
        float nearest = std::numeric_limits<float>::max();
        for (const Mat4& matrix : toBody) nearest = std::min(nearest, unit * body(Vec3(matrix * Vec4(point, 1))));
        return nearest;
    };
}

Mat4 Shape::Placement() const {
    return glm::scale(glm::translate(Mat4(1), at) * glm::mat4_cast(rotation), scale);
}

std::vector<Mat4> Shape::Copies() const {
    const Mat4 step = glm::translate(Mat4(1), repeat.move) * glm::mat4_cast(repeat.turn);
    const Mat4 flip = glm::scale(Mat4(1), {-1, 1, 1});
    std::vector<Mat4> copies;
    Mat4 copy(1);
    // The first is the identity, and a count of 0 gives no copies at all. A move of 1 in x puts
    // three at 0, 1 and 2; the mirror then flips each across the group's x = 0.
    for (int i = 0; i < repeat.count; ++i, copy = step * copy) {
        copies.push_back(copy);
        if (mirror) copies.push_back(flip * copy);
    }
    return copies;
}

}
