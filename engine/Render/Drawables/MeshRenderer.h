#pragma once

#include "engine/Render/Assets/Mesh.h"
#include "engine/Render/Drawables/Drawable.h"

namespace Engine {

/// Draws a mesh where its entity is.
class MeshRenderer final : public Drawable {
public:
    static void Describe(TypeBuilder<MeshRenderer>& type);

    /// The material that it is drawn with: its own copy, the shared one, or else a plain lit one.
    const Material& GetMaterial() const;
    /// Shares that material, and drops its own copy.
    void SetMaterial(Ref<Material> shared);
    /// Its own copy of the material, made at the first call, which can be changed without changing others.
    Material& OwnMaterial();
    /// The box in the world that holds it.
    Bounds WorldBounds() const;
    /// Whether it is drawn as a part of the merged scenery rather than by itself.
    bool IsMerged() const;

    void Draw(DrawList& list) const override;

    Ref<Mesh> mesh;
    /// Multiplies the material's colour. With alpha, it fades an opaque material too.
    Color tint;

private:
    Ref<Material> material;
    /// It seldom moves or changes, so it is worth merging with its like. A change still shows, at a price.
    bool isStatic = false;
    std::unique_ptr<Material> _ownMaterial;
};

}
