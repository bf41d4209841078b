/*
 * Fills an outline for the two faces and joins them with a wall whose rims may be rounded. Edge
 * gives the outline to both the mesh and the distance field; Body insets the faces by the bevel
 * and lets the wall grid curve in to meet them.
 */
#include "engine/Render/Shapes/Solids/Extrusion.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

ENGINE_TYPE(Extrusion, Shape);

void Extrusion::Describe(TypeBuilder<Extrusion>& type) {
    type.Field("points", &Extrusion::points).Field("round", &Extrusion::round).Field("smooth", &Extrusion::smooth);
    type.Field("depth", &Extrusion::depth).Field("bevel", &Extrusion::bevel);
}

void Extrusion::OnFieldsChanged() {
    if (points.size() < 3) throw DataError("an extrusion needs at least three points");
}

Outline Extrusion::Edge(float detail) const {
    const Outline outline(points, true);
    return smooth ? outline.Smoothed(detail) : outline.Rounded(round, detail);
}

Surface Extrusion::Body(float detail) const {
    const Outline edge = Edge(detail);
    const float radius = Math::Clamp(bevel, 0, depth / 2);
    Surface surface;
    for (const auto& triangle : edge.Inset(radius).Fill()) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto onFace = [&](Vec2 point) { return Vertex{{point, side * depth / 2}, {0, 0, side}}; };
            if (side < 0 || depth > 0) surface.Add(onFace(triangle[0]), onFace(triangle[1]), onFace(triangle[2]));
        }
    }

    const std::vector<Outline::Corner> corners = edge.Corners();
    const size_t steps = QuarterSegments(radius, detail);
    surface.AddGrid(corners.size(), 2 * steps + 2, [&](size_t column, size_t row) {
        const Outline::Corner& corner = corners[column];
        const float side = row > steps ? 1 : -1;
        // Rows run from the -z face to the +z face. Each half is a quarter circle, and the cell
        // between rows `steps` and `steps + 1` is the straight wall.
        const Vec2 rim = OnQuarter(row > steps ? row - steps - 1 : steps - row, steps);
        const Vec2 place = corner.position - corner.mitre * (radius * (1 - rim.x));
        return Vertex{{place, side * (depth / 2 - radius * (1 - rim.y))}, {corner.normal * rim.x, side * rim.y}};
    });
    return surface;
}

DistanceField Extrusion::BodyVolume() const {
    return [edge = Edge(2), halfDepth = depth / 2](Vec3 point) {
        // Below zero only where both are: 0.3 within the edge but 0.2 past the face gives 0.2. The
        // bevel is ignored.
        return std::max(edge.Distance(Vec2(point)), std::abs(point.z) - halfDepth);
    };
}

}
