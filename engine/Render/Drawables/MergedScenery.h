#pragma once

#include "engine/Render/Drawables/MeshRenderer.h"

namespace Engine {

/// The static mesh renderers, merged by material and layer and then cut into slices along z: few to draw, and most of a
/// long level out of view.
class MergedScenery {
public:
    /// Merges anew if any of them has come, gone or changed.
    void Update();
    void Draw(DrawList& list, LayerMask layers) const;

private:
    /// All that a renderer's share of the slices depends on.
    struct Source {
        Ref<const MeshRenderer> renderer;
        Ref<const Mesh> mesh;
        uint32_t meshVersion;
        Ref<const Material> material;
        Mat4 matrix;
        Color tint;
        Layer layer;

        bool operator==(const Source&) const = default;
    };

    struct Slice {
        Ref<const Material> material;
        Layer layer;
        int place;
        MeshData data; ///< Until it is complete.
        std::unique_ptr<Mesh> mesh = std::make_unique<Mesh>();
    };

    void Merge(const Source& source);
    size_t SliceFor(const Source& source, int place);

    std::vector<Source> _sources;
    std::vector<Slice> _slices;
};

}
