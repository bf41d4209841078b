#pragma once

#include "engine/Content/Asset.h"
#include "engine/Render/Assets/MeshData.h"

namespace Engine {

/// Triangles to draw. Code may own one and give it its data; a subclass builds it from its fields when first asked.
class Mesh : public Asset {
public:
    /// Built anew when a built mesh has let it go.
    const MeshData& Data() const;
    /// Whether it holds its data, or would build it when asked.
    bool HoldsData() const { return _data.has_value(); }
    /// These two are kept when the data goes.
    const Bounds& GetBounds() const;
    size_t IndexCount() const;
    /// Throws `std::out_of_range` for an index without a vertex.
    void SetData(MeshData data);
    /// Lets the data go, once nothing needs it for a while (the device has a copy, or it is out of sight), where the
    /// mesh builds it: one that code gave its data keeps it.
    void ReleaseData() const;
    /// Changes the data in place, which saves a mesh that changes every frame from allocating.
    void Edit(const std::function<void(MeshData&)>& edit);
    /// Changes whenever the data does.
    uint32_t Version() const { return _version; }
    /// What to draw in a picture that is drawn at `share` (above 0, up to 1) of the size that its detail was chosen
    /// for: itself, or a lighter mesh of the same shape that a subclass builds.
    virtual const Mesh& LighterFor(float /*share*/) const { return *this; }

protected:
    virtual MeshData Build() const { return {}; }

private:
    struct Summary {
        Bounds bounds;
        size_t indexCount = 0;
    };

    void Accept(MeshData data) const;
    const Summary& Summarised() const;

    mutable std::optional<MeshData> _data;
    mutable std::optional<Summary> _summary;
    uint32_t _version = 0;
};

}
