/*
 * Reduces a 4x4 transform to the 3x3 matrix that takes the plane z = 0 of an entity to the screen.
 * A point goes in as (x, y, 1) and comes out with its w third, to be divided by. ToLocal goes back
 * through the inverse.
 */
#include "engine/Ui/Projection.h"

#include "engine/Ui/Canvas.h"

namespace Engine {

Projection::Projection(const Mat4& worldToScreen, const Transform& transform) {
    const Mat4 whole = worldToScreen * transform.WorldMatrix();
    const auto withoutDepth = [](Vec4 column) { return Vec3(column.x, column.y, column.w); };
    _matrix = {withoutDepth(whole[0]), withoutDepth(whole[1]), withoutDepth(whole[3])};
}

Projection Projection::Of(const Entity& entity) {
    const Ref<Canvas> canvas = Canvas::RootOf(entity);
    return {canvas ? canvas->WorldToScreen().value_or(Mat4(1)) : Mat4(1), entity.GetTransform()};
}

Vec2 Projection::ToScreen(Vec2 local) const {
    const Vec3 point = _matrix * Vec3(local, 1);
    // The floor keeps a point at or behind the eye from dividing by zero or changing sign.
    return Vec2(point) / std::max(point.z, 1e-4f);
}

Rect Projection::ToScreen(const Rect& local) const {
    Vec2 min = ToScreen(local.Min());
    Vec2 max = min;
    for (const Vec2& corner : {Vec2(local.x, local.Max().y), local.Max(), Vec2(local.Max().x, local.y)}) {
        min = glm::min(min, ToScreen(corner));
        max = glm::max(max, ToScreen(corner));
    }
    return Rect::FromMinMax(min, max);
}

std::optional<Vec2> Projection::ToLocal(Vec2 screen) const {
    if (std::abs(glm::determinant(_matrix)) < 1e-9f) return std::nullopt;
    const Vec3 point = glm::inverse(_matrix) * Vec3(screen, 1);
    // This z is one over the w of ToScreen, so it is positive only in front of the eye.
    return point.z > 0 ? std::optional(Vec2(point) / point.z) : std::nullopt;
}

float Projection::PixelsPerUnit() const {
    const Vec2 origin = ToScreen(Vec2(0));
    // The slope of the divided position along an axis; without perspective axis.z is 0 and the
    // column's length remains.
    const auto along = [&](Vec3 axis) { return glm::length(Vec2(axis) - origin * axis.z); };
    return std::max(along(_matrix[0]), along(_matrix[1])) / std::max(_matrix[2].z, 1e-4f);
}

bool Projection::IsUpright(float scale) const {
    const float error = glm::distance(_matrix[0], Vec3(scale, 0, 0)) + glm::distance(_matrix[1], Vec3(0, scale, 0));
    return error < scale * 1e-3f;
}

}
