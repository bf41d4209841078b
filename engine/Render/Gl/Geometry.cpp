#include "engine/Render/Gl/Geometry.h"

namespace Engine {

namespace {

template <class Corner, class Value> void DescribeAttribute(GLuint location, Value Corner::* member) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, sizeof(Value) / sizeof(float), GL_FLOAT, GL_FALSE, sizeof(Corner),
                          std::bit_cast<const void*>(member));
}

}

void Geometry::Upload(const MeshData& data, GLenum usage) {
    Fill(std::as_bytes(std::span(data.vertices)), data.indices, usage);
    DescribeAttribute(0, &Vertex::position);
    DescribeAttribute(1, &Vertex::color);
    DescribeAttribute(2, &Vertex::uv);
    DescribeAttribute(3, &Vertex::normal);
}

void Geometry::Upload(const Overlay& overlay) {
    Fill(std::as_bytes(overlay.Vertices()), overlay.Indices(), GL_STREAM_DRAW);
    DescribeAttribute(0, &OverlayVertex::position);
    DescribeAttribute(1, &OverlayVertex::color);
    DescribeAttribute(2, &OverlayVertex::uv);
}

void Geometry::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

void Geometry::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

}
