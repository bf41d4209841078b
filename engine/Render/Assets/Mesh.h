#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Async/Jobs.h"
#include "engine/Render/Assets/MeshData.h"

#include <exception>
#include <memory>
#include <optional>

namespace Engine {

/// Triangles to draw. Code may own one and give it its data; a subclass builds it from its fields when first asked.
class Mesh : public Asset {
public:
    ~Mesh() override;

    /// Built anew when a built mesh has let it go.
    const MeshData& Data() const;
    /// Whether it holds its data, or would build it when asked.
    bool HoldsData() const { return _data.has_value(); }
    /// Starts building its data on a worker, where it would build it when asked: whatever asks then takes it from
    /// there, or waits for it. Content must not change a mesh while it is built so.
    void BuildAhead() const;
    /// Waits for what is still being built ahead, and lets go of the data that nothing took, keeping its bounds. Before
    /// the frame is over: a mesh that goes, or changes, while a worker builds it would leave the worker reading what is
    /// gone.
    static void SettleBuiltAhead();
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

    /// What a worker builds, and what building it threw.
    struct Ahead {
        std::shared_ptr<Jobs::Job> job;
        MeshData data;
        std::exception_ptr error;
    };

    void Accept(MeshData data) const;
    /// Builds its data unless a worker has.
    void AcceptBuilt() const;
    const Summary& Summarised() const;

    mutable std::optional<MeshData> _data;
    mutable std::optional<Summary> _summary;
    mutable std::shared_ptr<Ahead> _ahead;
    uint32_t _version = 0;
};

}
