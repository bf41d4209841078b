#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Render/Shapes/Shape.h"

namespace Engine {

/// A mesh that content composes of shapes: see docs/models.md.
class Model final : public Mesh {
public:
    static void Describe(TypeBuilder<Model>& type);

    /// Its triangles, made anew, for code that builds them into something larger.
    Shapes::Surface Compose() const;

private:
    MeshData Build() const override { return Compose().ToMeshData(); }

    Shapes::ShapeList shapes;
    Shapes::ShapeList paint; ///< Applied in order, to all of the shapes.
    Color color;             ///< Of the shapes that name none.
    float detail = 1;        ///< Multiplies the number of segments in every curve.
};

}
