#include "engine/Render/Assets/Mesh.h"

namespace Engine {

ENGINE_TYPE(Mesh, Asset);

const MeshData& Mesh::Data() const {
    if (!_data) Accept(Build());
    return *_data;
}

const Bounds& Mesh::GetBounds() const {
    return Summarised().bounds;
}

size_t Mesh::IndexCount() const {
    return Summarised().indexCount;
}

void Mesh::SetData(MeshData data) {
    ++_version;
    Accept(std::move(data));
}

void Mesh::ReleaseData() const {
    if (_version == 0) _data.reset();
}

void Mesh::Edit(const std::function<void(MeshData&)>& edit) {
    if (!_data) Accept(Build());
    MeshData data = std::exchange(*_data, {});
    edit(data);
    SetData(std::move(data));
}

void Mesh::Accept(MeshData data) const {
    if (!data.indices.empty() && std::ranges::max(data.indices) >= data.vertices.size())
        throw std::out_of_range(fmt::format("The mesh '{}' has an index past its last vertex", DebugName()));
    _summary = {data.CalculateBounds(), data.indices.size()};
    _data = std::move(data);
}

const Mesh::Summary& Mesh::Summarised() const {
    if (!_summary) Accept(Build());
    return *_summary;
}

}
