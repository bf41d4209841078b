/*
 * Makes a stretched ball by scaling a unit ball by its radii. Body lays a grid between two poles
 * on a chosen axis, and BodyVolume estimates the distance. Both divide by the radii, which
 * OnFieldsChanged therefore keeps above zero.
 */
#include "engine/Render/Shapes/Solids/Ellipsoid.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

ENGINE_TYPE(Ellipsoid, Shape);

void Ellipsoid::Describe(TypeBuilder<Ellipsoid>& type) {
    type.Field("size", &Ellipsoid::size);
}

void Ellipsoid::OnFieldsChanged() {
    if (std::min({size.x, size.y, size.z}) <= 0) throw DataError("an ellipsoid's size must be above zero");
}

Surface Ellipsoid::Body(float detail) const {
    const Vec3 radii = size / 2.0f;
    // The poles go on the axis that differs most, where they show least: the face of a lens, the tip of an egg.
    const Vec3 oddness = glm::abs(radii * 3.0f - (radii.x + radii.y + radii.z));
    // Radii 1, 1, 0.2 give oddness 0.8, 0.8, 1.6, so z is the pole; a true ball takes y.
    const int pole = oddness.y >= std::max(oddness.x, oddness.z) ? 1 : oddness.z >= oddness.x ? 2 : 0;
    const int first = (pole + 1) % 3;
    const int second = (pole + 2) % 3;
    const size_t columns = CircleSegments(std::max(radii[first], radii[second]), detail);
    const size_t rows = 2 * QuarterSegments(std::sqrt(radii[pole] * std::max({radii.x, radii.y, radii.z})), detail);

    Surface surface;
    surface.AddGrid(columns + 1, rows + 1, [&](size_t column, size_t row) {
        const Vec2 around = OnCircle(column, columns);
        const Vec2 fromPole = OnCircle(row, 2 * rows);
        Vec3 direction;
        direction[pole] = fromPole.x;
        direction[first] = around.x * fromPole.y;
        direction[second] = around.y * fromPole.y;
        // Normals take the inverse scale, or they would tilt off a stretched skin.
        return Vertex{direction * radii, glm::normalize(direction / radii)};
    });
    return surface;
}

DistanceField Ellipsoid::BodyVolume() const {
    return [radii = size / 2.0f](Vec3 point) {
        const float reach = glm::length(point / radii);
        const float slope = glm::length(point / (radii * radii));
        // For radii 2, 1, 1, a point at x = 4 gives 2 * 1 / 1 = 2. The centre has no slope to
        // divide by, so it takes the smallest radius.
        return slope > 0 ? reach * (reach - 1) / slope : -std::min({radii.x, radii.y, radii.z});
    };
}

}
