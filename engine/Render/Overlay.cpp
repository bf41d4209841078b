#include "engine/Render/Overlay.h"

namespace Engine {

void Overlay::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                           std::span<const uint32_t> indices) {
    if (indices.empty() || (_clip && _clip->IsEmpty())) return;
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip)
        _batches.push_back({texture, _clip, static_cast<uint32_t>(_indices.size())});
    _batches.back().indexCount += static_cast<uint32_t>(indices.size());

    for (uint32_t index : indices) _indices.push_back(static_cast<uint32_t>(_vertices.size()) + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Overlay::AddQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners) {
    static constexpr uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, corners, Indices);
}

void Overlay::Clear() {
    _clip.reset();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

}
