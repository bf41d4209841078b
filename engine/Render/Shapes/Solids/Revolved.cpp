/*
 * Spins a flat outline of radius and height about the y axis. Revolved owns the mesh and the
 * distance field, and its subclasses supply the outline through Profile. Body turns each profile
 * corner into a row of the grid, and BodyVolume folds a point back into the profile's plane.
 */
#include "engine/Render/Shapes/Solids/Revolved.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

ENGINE_TYPE(Revolved, Shape);

void Revolved::Describe(TypeBuilder<Revolved>& type) {
    type.Field("sides", &Revolved::sides).Field("sweep", &Revolved::sweep);
}

Surface Revolved::Body(float detail) const {
    const std::vector<Outline::Corner> corners = Profile(detail).Corners();
    float widest = 0;
    for (const Outline::Corner& corner : corners) widest = std::max(widest, corner.position.x);
    const float share = Math::Clamp01(sweep / 360);
    // Given sides are spread over the sweep, not the full circle. Otherwise 24 segments at 90
    // degrees become 6.
    const size_t columns = sides > 0 ? sides : std::max(1, Math::CeilToInt(CircleSegments(widest, detail) * share));

    Surface surface;
    surface.AddGrid(columns + 1, corners.size(), [&](size_t column, size_t row) {
        // Runs from minus to plus half the sweep, so at 90 degrees from -45 to 45, with 0 on +z.
        const float angle = Math::Pi * share * (2.0f * column / columns - 1);
        const Vec2 around = share < 1 ? Vec2(std::cos(angle), std::sin(angle)) : OnCircle(column, columns);
        const auto spun = [&](Vec2 flat) { return Vec3(flat.x * around.y, flat.y, flat.x * around.x); };
        return Vertex{spun(corners[row].position), spun(corners[row].normal)};
    });
    return surface;
}

DistanceField Revolved::BodyVolume() const {
    // Taking the radius drops the angle, so `sides` and `sweep` have no effect here.
    return [profile = Profile(2)](Vec3 point) { return profile.Distance({std::hypot(point.x, point.z), point.y}); };
}

ENGINE_TYPE(Lathe, Revolved);

void Lathe::Describe(TypeBuilder<Lathe>& type) {
    type.Field("points", &Lathe::points).Field("round", &Lathe::round).Field("smooth", &Lathe::smooth);
}

void Lathe::OnFieldsChanged() {
    if (points.size() < 2) throw DataError("a lathe needs at least two points");
}

Outline Lathe::Profile(float detail) const {
    const Outline outline(points, false);
    return smooth ? outline.Smoothed(detail) : outline.Rounded(round, detail);
}

ENGINE_TYPE(Cylinder, Revolved);

void Cylinder::Describe(TypeBuilder<Cylinder>& type) {
    type.Field("radius", &Cylinder::radius).Field("topRadius", &Cylinder::topRadius);
    type.Field("height", &Cylinder::height).Field("round", &Cylinder::round);
}

Outline Cylinder::Profile(float detail) const {
    const float top = height / 2;
    return Outline({{0, -top}, {radius, -top}, {topRadius.value_or(radius), top}, {0, top}}, false)
        .Rounded(round, detail);
}

ENGINE_TYPE(Capsule, Revolved);

void Capsule::Describe(TypeBuilder<Capsule>& type) {
    type.Field("radius", &Capsule::radius).Field("height", &Capsule::height);
}

Outline Capsule::Profile(float detail) const {
    const size_t steps = std::max<size_t>(2, QuarterSegments(radius, detail));
    // Half the straight part: height 1 and radius 0.25 give 0.25. A height below twice the radius
    // gives 0, and so a ball of that radius.
    const Vec2 centre(0, std::max(height / 2 - radius, 0.0f));
    std::vector<Vec2> points;
    for (size_t step = 0; step <= steps; ++step) {
        const Vec2 upper = centre + OnQuarter(step, steps) * radius;
        points.push_back(upper);
        // The line grows at both ends, from the middle outwards, so it finally runs from the lower
        // tip to the upper one.
        points.insert(points.begin(), {upper.x, -upper.y});
    }
    return {std::move(points), false};
}

ENGINE_TYPE(Torus, Revolved);

void Torus::Describe(TypeBuilder<Torus>& type) {
    type.Field("radius", &Torus::radius).Field("thickness", &Torus::thickness);
}

Outline Torus::Profile(float detail) const {
    const size_t steps = std::max<size_t>(6, CircleSegments(thickness / 2, detail));
    std::vector<Vec2> points;
    // The first point is not repeated, as a closed outline joins its own ends.
    for (size_t step = 0; step < steps; ++step)
        points.push_back(Vec2(radius, 0) + OnCircle(step, steps) * (thickness / 2));
    return {std::move(points), true};
}

}
