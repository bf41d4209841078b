/*
 * Bakes the merged mesh renderers into a few world-space meshes, and bakes them again when
 * something about them changes. Update takes a snapshot of every such renderer and compares it
 * with the last one; if they differ, Merge deals each renderer's triangles out to slices, whose
 * data then goes to their meshes. Draw hands over the slices of the wanted layers with an identity
 * matrix, as their vertices are already in the world.
 */
#include "engine/Render/Drawables/MergedScenery.h"

#include "engine/Render/Drawables/DrawList.h"

namespace Engine {

namespace {

constexpr float SliceLength = 4;

}

void MergedScenery::Update() {
    std::vector<Source> sources;
    sources.reserve(_sources.size());
    for (const Ref<Drawable>& drawable : Drawable::All()) {
        const Ref<const MeshRenderer> renderer = drawable.As<const MeshRenderer>();
        if (!renderer || !renderer->IsMerged()) continue;
        sources.push_back({renderer, renderer->mesh, renderer->mesh->Version(), renderer->GetMaterial(),
                           renderer->GetTransform().WorldMatrix(), renderer->tint, renderer->GetEntity().GetLayer()});
    }
    // Order counts as well as content, and a single difference rebuilds all slices.
    if (sources == _sources) return;

    _sources = std::move(sources);
    _slices.clear();
    for (const Source& source : _sources) Guarded(source.renderer.Get(), [&] { Merge(source); });
    // Only now, since a slice may gather triangles from several sources.
    for (Slice& slice : _slices) slice.mesh->SetData(std::move(slice.data));
}

void MergedScenery::Draw(DrawList& list, LayerMask layers) const {
    for (const Slice& slice : _slices)
        if (layers.Contains(slice.layer)) list.Add(*slice.mesh, *slice.material, Mat4(1));
}

void MergedScenery::Merge(const Source& source) {
    MeshData world;
    world.Append(source.mesh->Data(), source.matrix, source.tint);
    source.mesh->ReleaseData();

    // Where each vertex was last put: the triangles that share it mostly lie in one slice.
    struct Placed {
        size_t slice = SIZE_MAX;
        uint32_t index = 0;
    };
    std::vector<Placed> placed(world.vertices.size());
    size_t slice = SIZE_MAX;
    for (size_t first = 0; first < world.indices.size(); first += 3) {
        const auto corners = std::span(world.indices).subspan(first, 3);
        // The first corner decides for the whole triangle, so none is cut and a slice may reach
        // past its length. A z of 7.9 gives place 1, and -0.5 gives -1.
        const int place = Math::FloorToInt(world.vertices[corners[0]].position.z / SliceLength);
        // An index rather than a reference, because SliceFor may grow the vector and move its
        // slices.
        if (slice == SIZE_MAX || _slices[slice].place != place) slice = SliceFor(source, place);

        MeshData& data = _slices[slice].data;
        for (const uint32_t corner : corners) {
            // A vertex shared across a border is copied into both slices, since indices count
            // within one slice's data.
            if (placed[corner].slice != slice) placed[corner] = {slice, data.AddVertex(world.vertices[corner])};
            data.indices.push_back(placed[corner].index);
        }
    }
}

size_t MergedScenery::SliceFor(const Source& source, int place) {
    const auto found = std::ranges::find_if(_slices, [&](const Slice& slice) {
        return slice.place == place && slice.material == source.material && slice.layer == source.layer;
    });
    if (found != _slices.end()) return found - _slices.begin();
    _slices.push_back({source.material, source.layer, place});
    return _slices.size() - 1;
}

}
