/*
 * Builds and edits indexed triangles in memory, growing the vertex and index lists side by side.
 * Vertices go in first, and the index handed back for each is what triangles and quads then refer
 * to. Corner order carries meaning throughout: it decides the front of a triangle, so copying and
 * recomputing normals both depend on it. The two matrix helpers at the end serve copying, where a
 * mirroring matrix would otherwise turn fronts inside out.
 */
#include "engine/Render/Assets/MeshData.h"

namespace Engine {

uint32_t MeshData::AddVertex(const Vertex& vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
}

void MeshData::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void MeshData::Append(const MeshData& other, const Mat4& matrix, Color tint) {
    // Taken before the copies go in, as it shifts their indices: with 4 vertices already here,
    // index 2 of the other mesh becomes 6.
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (const Vertex& vertex : other.vertices) {
        vertices.push_back({Vec3(matrix * Vec4(vertex.position, 1)), Math::Normalized(normalMatrix * vertex.normal),
                            vertex.color * tint, vertex.uv});
    }

    // A mirror reverses the winding, so the last two corners trade places: offsets 0, 2, 1 instead
    // of 0, 1, 2.
    const size_t second = IsMirroring(matrix) ? 2 : 1;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3)
        AddTriangle(first + other.indices[i], first + other.indices[i + second], first + other.indices[i + 3 - second]);
}

void MeshData::RecalculateNormals() {
    for (Vertex& vertex : vertices) vertex.normal = Vec3(0);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex& a = vertices.at(indices[i]);
        Vertex& b = vertices.at(indices[i + 1]);
        Vertex& c = vertices.at(indices[i + 2]);
        // Left unnormalised: its length is twice the triangle's area, so large triangles weigh
        // more in the sum.
        const Vec3 normal = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
    }
    for (Vertex& vertex : vertices) {
        const float length = glm::length(vertex.normal);
        // A vertex without triangles, or whose normals cancel out, has no direction to scale and
        // points up.
        vertex.normal = length > 0 ? vertex.normal / length : Axis::Up;
    }
}

void MeshData::Clear() {
    vertices.clear();
    indices.clear();
}

Bounds MeshData::CalculateBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

bool IsMirroring(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

glm::mat3 NormalMatrix(const Mat4& matrix) {
    // Cofactors rather than the inverse, which something that is squashed flat does not have.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // These are the inverse transpose times the determinant. Scaling by (2, 1, 1) gives (1, 2, 2),
    // and (0.5, 1, 1) after the division by the longest.
    const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
    const float longest = std::max({glm::length(cofactors[0]), glm::length(cofactors[1]), glm::length(cofactors[2])});
    if (longest == 0) return glm::mat3(1);
    // Cofactors carry the determinant's sign, so a mirror needs the negative divisor to keep
    // normals on the outer side.
    return cofactors / (IsMirroring(matrix) ? -longest : longest);
}

}
