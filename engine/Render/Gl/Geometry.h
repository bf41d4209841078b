/*
 * Each Upload replaces the contents through Fill, which also picks the index type by which Draw
 * turns its first index into bytes: 10 starts at byte 20 with shorts, at 40 with full integers.
 */
#pragma once

#include "engine/Render/Assets/MeshData.h"
#include "engine/Render/Gl/GlName.h"
#include "engine/Render/Overlay.h"

namespace Engine {

/// Vertices and indices on the device.
class Geometry {
public:
    void Upload(const MeshData& data, GLenum usage);
    void Upload(const Overlay& overlay);
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLenum _indexType = GL_UNSIGNED_INT;
};

}
