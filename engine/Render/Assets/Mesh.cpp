#include "engine/Render/Assets/Mesh.h"

#include "engine/Core/Objects/Global.h"

#include <vector>

namespace Engine {

ENGINE_TYPE(Mesh, Asset);

namespace {

/// Those whose data was built ahead, until what they built is taken or let go.
Global<std::vector<Ref<const Mesh>>> builtAhead;

}

Mesh::~Mesh() {
    // Never so far: what was built ahead is settled before the frame is over, and only then do objects go.
    if (_ahead) _ahead->job->Wait();
}

const MeshData& Mesh::Data() const {
    if (!_data) AcceptBuilt();
    return *_data;
}

void Mesh::BuildAhead() const {
    if (_data || _ahead || _version != 0) return;
    _ahead = std::make_shared<Ahead>();
    _ahead->job = Jobs::Start([this, ahead = _ahead.get()] {
        try {
            ahead->data = Build();
        } catch (...) {
            ahead->error = std::current_exception();
        }
    });
    builtAhead->push_back(this);
}

void Mesh::SettleBuiltAhead() {
    for (const Ref<const Mesh>& mesh : std::exchange(*builtAhead, {})) {
        if (!mesh || !mesh->_ahead) continue;
        mesh->_ahead->job->Wait();
        // What it threw comes out when something asks for the data.
        if (!mesh->_ahead->error) {
            mesh->AcceptBuilt();
            mesh->ReleaseData();
        }
        mesh->_ahead.reset();
    }
}

void Mesh::AcceptBuilt() const {
    if (!_ahead) return Accept(Build());
    const std::shared_ptr<Ahead> ahead = std::exchange(_ahead, {});
    ahead->job->Wait();
    if (ahead->error) std::rethrow_exception(ahead->error);
    Accept(std::move(ahead->data));
}

const Bounds& Mesh::GetBounds() const {
    return Summarised().bounds;
}

size_t Mesh::IndexCount() const {
    return Summarised().indexCount;
}

void Mesh::SetData(MeshData data) {
    if (_ahead) {
        // What it builds would stand in for what code gives it.
        _ahead->job->Wait();
        _ahead.reset();
    }
    ++_version;
    Accept(std::move(data));
}

void Mesh::ReleaseData() const {
    if (_version == 0) _data.reset();
}

void Mesh::Edit(const std::function<void(MeshData&)>& edit) {
    if (!_data) AcceptBuilt();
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
    if (!_summary) AcceptBuilt();
    return *_summary;
}

}
