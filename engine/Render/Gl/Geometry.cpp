#include "engine/Render/Gl/Geometry.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

/// What the device keeps of a vertex: 28 bytes in place of 48. The light needs only a normal's direction, and the
/// colours of content have no more than a byte a channel.
struct PackedVertex {
    Vec3 position;
    uint32_t normal; ///< Ten bits a coordinate, from -1 to 1.
    uint32_t color;  ///< A byte a channel, red first.
    Vec2 uv;
};

PackedVertex Packed(const Vertex& vertex) {
    const float length = glm::length(vertex.normal);
    const Vec3 direction = length > 0 ? vertex.normal / length : Vec3(0);
    const Color& color = vertex.color;
    return {vertex.position, glm::packSnorm3x10_1x2(Vec4(direction, 0)),
            glm::packUnorm4x8(glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f)), vertex.uv};
}

template <class Corner, class Value> void DescribeAttribute(GLuint location, Value Corner::* member) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, sizeof(Value) / sizeof(float), GL_FLOAT, GL_FALSE, sizeof(Corner),
                          std::bit_cast<const void*>(member));
}

/// Four values packed in `member`, each scaled to the range of its signed or unsigned type.
template <class Corner> void DescribePackedAttribute(GLuint location, uint32_t Corner::* member, GLenum type) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, type, GL_TRUE, sizeof(Corner), std::bit_cast<const void*>(member));
}

}

void Geometry::Upload(const MeshData& data, GLenum usage) {
    std::vector<PackedVertex> packed(data.vertices.size());
    std::ranges::transform(data.vertices, packed.begin(), Packed);
    Fill(std::as_bytes(std::span(packed)), data.indices, usage);
    DescribeAttribute(0, &PackedVertex::position);
    DescribePackedAttribute(1, &PackedVertex::color, GL_UNSIGNED_BYTE);
    DescribeAttribute(2, &PackedVertex::uv);
    DescribePackedAttribute(3, &PackedVertex::normal, GL_INT_2_10_10_10_REV);
}

void Geometry::Upload(const Overlay& overlay) {
    Fill(std::as_bytes(overlay.Vertices()), overlay.Indices(), GL_STREAM_DRAW);
    DescribeAttribute(0, &OverlayVertex::position);
    DescribeAttribute(1, &OverlayVertex::color);
    DescribeAttribute(2, &OverlayVertex::uv);
    // Unlit, the overlay's normals are never seen. Read from its vertices, they spare the driver copying a constant
    // normal for every draw.
    DescribeAttribute(3, &OverlayVertex::color);
}

void Geometry::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_layout);
    const size_t indexSize = _indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), _indexType,
                   reinterpret_cast<const void*>(firstIndex * indexSize));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    // Most meshes have fewer vertices than a short can count, and then half the room does for their indices.
    if (indices.empty() || std::ranges::max(indices) <= UINT16_MAX) {
        const std::vector<uint16_t> shortIndices(indices.begin(), indices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(uint16_t)),
                     shortIndices.data(), usage);
        _indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
        _indexType = GL_UNSIGNED_INT;
    }
}

}
