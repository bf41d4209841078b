#pragma once

#include "engine/Core/Math/Bounds.h"
#include "engine/Core/Math/Color.h"

#include <vector>

namespace Engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Color color;
    Vec2 uv{0}; ///< From the top left of the texture.
};

/// Triangles, three indices each. The front of (a, b, c) is the side that cross(b - a, c - a) points to, from where its
/// corners run clockwise.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Answers with the new vertex's index.
    uint32_t AddVertex(const Vertex& vertex);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The corners run clockwise.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Adds a transformed and tinted copy, whose fronts stay outside also when `matrix` mirrors.
    void Append(const MeshData& other, const Mat4& matrix = Mat4(1), Color tint = {});
    /// Gives each vertex the mean normal of the triangles that use it.
    void RecalculateNormals();
    /// Keeps the memory, for the next use.
    void Clear();

    Bounds CalculateBounds() const;
};

/// Whether the matrix turns what is clockwise into counter-clockwise.
bool IsMirroring(const Mat4& matrix);
/// Turns normals as `matrix` turns surfaces, but does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

}
