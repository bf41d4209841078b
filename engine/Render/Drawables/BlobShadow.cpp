/*
 * Draws a faint disc at floor height, stretched along the entity's x and z axes. Draw works out
 * the centre, both axes and the strength in world space, and gives up early if nothing would show.
 * Otherwise it appends a copy of the shared patch to the list's loose triangles and bends its
 * vertices into place, so nothing is kept between frames.
 */
#include "engine/Render/Drawables/BlobShadow.h"

#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Drawables/SoftShapes.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

ENGINE_TYPE(BlobShadow, Drawable);

namespace {

constexpr float ShadowLift = 0.015f;
/// The height above the floor at which nothing is left of a shadow.
constexpr float ShadowReach = 4;
// Blended items are sorted by order before depth, so shadows are drawn before those of a higher
// order.
constexpr int ShadowOrder = -10;

struct ShadowLook {
    // The material is a copy, so this leaves the shared blended one as it was.
    ShadowLook() { material.order = ShadowOrder; }

    Material material = SoftShapes::BlendedMaterial();
    MeshData patch = SoftShapes::Disc(16, {{0.5f, 0.9f}, {0.78f, 0.32f}, {1, 0}});
};

Global<ShadowLook> shadowLook;

/// Moves a point of a circle out onto a superellipse.
Vec2 TowardsSquare(Vec2 point, float squareness) {
    // The centre has no direction to normalize.
    if (squareness <= 0 || point == Vec2(0)) return point;
    // A power of 2 changes nothing. At 4.5, a point on the diagonal moves out by about 1.21, while
    // those on the axes stay.
    const float power = Math::Lerp(2, 4.5f, squareness);
    const Vec2 raised = glm::pow(glm::abs(glm::normalize(point)), Vec2(power));
    return point / std::pow(raised.x + raised.y, 1 / power);
}

}

void BlobShadow::Describe(TypeBuilder<BlobShadow>& type) {
    type.Field("size", &BlobShadow::size)
        .Field("offset", &BlobShadow::offset)
        .Field("color", &BlobShadow::color)
        .Field("squareness", &BlobShadow::squareness)
        .Field("floor", &BlobShadow::floor);
}

void BlobShadow::Draw(DrawList& list) const {
    const Mat4 toWorld = glm::translate(GetTransform().WorldMatrix(), {offset.x, 0, offset.y});
    const Vec3 above(toWorld[3]);
    const Vec3 center(above.x, floor.value_or(above.y) + ShadowLift, above.z);
    const Vec3 across = Math::Flat(Vec3(toWorld[0])) * size.x;
    const Vec3 along = Math::Flat(Vec3(toWorld[2])) * size.y;
    // With the floor 2 below, about half is left. Without a floor, or below it, the clamp gives
    // full strength.
    const float strength = 1 - Math::Clamp01((above.y - center.y) / ShadowReach);
    if (strength == 0 || !list.MaySee(Bounds::FromCenter(center, glm::abs(across) + glm::abs(along)))) return;

    list.AddLoose(shadowLook->material, [&](MeshData& data) {
        const size_t first = data.vertices.size();
        data.Append(shadowLook->patch, Mat4(1), color.WithAlpha(color.a * strength));
        // The data already holds other loose shapes, so only the vertices just appended may be
        // moved.
        for (Vertex& vertex : std::span(data.vertices).subspan(first)) {
            const Vec2 point = TowardsSquare(Vec2(vertex.position), squareness);
            vertex.position = center + across * point.x + along * point.y;
        }
    });
}

}
