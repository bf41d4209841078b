#pragma once

#include "engine/Render/Assets/MeshData.h"
#include "engine/Render/Shapes/DistanceField.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine::Shapes {

/// Loose triangles, which are easy to cut, paint and join before they become a mesh.
class Surface {
public:
    using Triangle = std::array<Vertex, 3>;

    /// The triangle faces the way of its normals, in whatever order the corners come. One without area is left out.
    void Add(const Vertex& a, const Vertex& b, const Vertex& c);
    /// Joins each point of a grid to its neighbours.
    void AddGrid(size_t columns, size_t rows, const std::function<Vertex(size_t column, size_t row)>& pointAt);
    void Append(const Surface& other);
    /// Takes its triangles over, where it has none of its own.
    void Append(Surface&& other);
    void Append(const Surface& other, const Mat4& placement);
    /// Moves and turns all of it.
    void Place(const Mat4& placement);

    void ForEachPoint(const std::function<void(Vertex&)>& change);
    /// With how far it lies outside the volume, which is worked out once for each place.
    void ForEachPoint(const DistanceField& volume, const std::function<void(Vertex&, float distance)>& change);
    /// Halves the edges near the volume's skin until they are no longer than `grain`, so that a cut follows it closely.
    void Refine(const DistanceField& volume, float grain);
    /// Cuts along the volume's skin, and hands over what lies inside.
    Surface TakeInside(const DistanceField& volume);
    /// Its side that faces away from the origin, pressed onto the skin of a volume about the origin and lifted off it.
    Surface PressedOnto(const DistanceField& volume, float lift) const;

    const std::vector<Triangle>& Triangles() const { return _triangles; }
    /// With equal points shared.
    MeshData ToMeshData() const;

private:
    /// For `more` triangles after those it has.
    void MakeRoomFor(size_t more);
    /// The triangles from `first` on.
    void PlaceFrom(size_t first, const Mat4& placement);
    void AddDivided(const Triangle& triangle, std::array<bool, 3> isHalved);
    void AddFan(const std::vector<Vertex>& corners);

    std::vector<Triangle> _triangles;
};

}
