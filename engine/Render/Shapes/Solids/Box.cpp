/*
 * Makes a rounded box as a smaller core with a ball's radius added around it. The mesh and the
 * distance field share that core and radius, so they agree.
 */
#include "engine/Render/Shapes/Solids/Box.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

ENGINE_TYPE(Box, Shape);

void Box::Describe(TypeBuilder<Box>& type) {
    type.Field("size", &Box::size).Field("round", &Box::round);
}

float Box::Radius() const {
    // At most half the shortest side, so that the core does not turn negative: size 2, 1, 1 with
    // round 0.8 gives 0.5 and a core of 0.5, 0, 0.
    return Math::Clamp(round, 0, std::min({size.x, size.y, size.z}) / 2);
}

Surface Box::Body(float detail) const {
    // A ball cut into eighths, which are pulled apart to the corners.
    const float radius = Radius();
    const Vec3 core = size / 2.0f - radius;
    const size_t steps = QuarterSegments(radius, detail);
    const size_t perQuarter = steps + 1;

    Surface surface;
    const auto pointAt = [&](size_t column, size_t row) {
        constexpr std::array<Vec2, 4> Quarters{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
        const size_t quarter = column / perQuarter % 4;
        const size_t along = column % perQuarter;
        // Odd quarters run backwards, so each begins with the normal that the last one ended with;
        // the cell between them is a flat side.
        const Vec2 around = OnQuarter(quarter % 2 == 0 ? along : steps - along, steps);
        const bool isUpper = row >= perQuarter;
        const Vec2 rise = OnQuarter(isUpper ? row - perQuarter : steps - row, steps);
        const Vec3 corner(Quarters[quarter].x, isUpper ? 1 : -1, Quarters[quarter].y);
        const Vec3 normal = corner * Vec3(around.x * rise.x, rise.y, around.y * rise.x);
        return Vertex{corner * core + normal * radius, normal};
    };
    surface.AddGrid(4 * perQuarter + 1, 2 * perQuarter, pointAt);
    // The end rows hold one point per corner, and two triangles close the flat face between them.
    for (const size_t row : {size_t{0}, 2 * perQuarter - 1}) {
        surface.Add(pointAt(0, row), pointAt(perQuarter, row), pointAt(2 * perQuarter, row));
        surface.Add(pointAt(0, row), pointAt(2 * perQuarter, row), pointAt(3 * perQuarter, row));
    }
    return surface;
}

DistanceField Box::BodyVolume() const {
    return [radius = Radius(), core = size / 2.0f - Radius()](Vec3 point) {
        // Outside, the length counts; inside, the nearest side does, as a negative number.
        const Vec3 beyond = glm::abs(point) - core;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.0f) - radius;
    };
}

}
