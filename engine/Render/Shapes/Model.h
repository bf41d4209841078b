#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Render/Shapes/Shape.h"

#include <array>
#include <memory>

namespace Engine {

/// A mesh that content composes of shapes: see docs/models.md.
class Model final : public Mesh {
public:
    static void Describe(TypeBuilder<Model>& type);

    /// Its triangles, made anew, for code that builds them into something larger.
    Shapes::Surface Compose() const { return Compose(detail); }
    /// The model with fewer segments in its curves, built when first asked for and then kept: as far from its curves,
    /// in pixels, as the model is at full size. A model whose data code set is always drawn as it is.
    const Mesh& LighterFor(float share) const override;

private:
    /// Shares of the detail that a lighter model may have.
    static constexpr int LighterSteps = 4;

    MeshData Build() const override { return Compose().ToMeshData(); }
    Shapes::Surface Compose(float withDetail) const;

    Shapes::ShapeList shapes;
    Shapes::ShapeList paint; ///< Applied in order, to all of the shapes.
    Color color;             ///< Of the shapes that name none.
    float detail = 1;        ///< Multiplies the number of segments in every curve.
    /// Built from the model, so that it too can let its data go.
    class Lighter final : public Mesh {
    public:
        Lighter(const Model& whole, float detail) : _whole(whole), _detail(detail) {}

    private:
        MeshData Build() const override { return _whole.Compose(_detail).ToMeshData(); }

        const Model& _whole;
        float _detail;
    };

    /// With a quarter, a half and three quarters of its detail.
    mutable std::array<std::unique_ptr<Lighter>, LighterSteps - 1> _lighter;
};

}
