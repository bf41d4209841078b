/*
 * Hands its mesh to the draw list with a material chosen in order: its own copy, the shared one,
 * the plain one. Those for which IsMerged holds are left to the merged scenery instead.
 */
#include "engine/Render/Drawables/MeshRenderer.h"

#include "engine/Render/Drawables/DrawList.h"

namespace Engine {

ENGINE_TYPE(MeshRenderer, Drawable);

namespace {

Global<Material> plainMaterial;

}

void MeshRenderer::Describe(TypeBuilder<MeshRenderer>& type) {
    type.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("tint", &MeshRenderer::tint)
        .Field("static", &MeshRenderer::isStatic);
}

const Material& MeshRenderer::GetMaterial() const {
    if (_ownMaterial) return *_ownMaterial;
    return material ? *material : *plainMaterial;
}

void MeshRenderer::SetMaterial(Ref<Material> shared) {
    // Setting its own copy again must stop here, as the reset below would destroy it.
    if (_ownMaterial && shared == _ownMaterial.get()) return;
    material = shared;
    _ownMaterial.reset();
}

Material& MeshRenderer::OwnMaterial() {
    // Copies the material as it is now; later changes to the shared one no longer show.
    if (!_ownMaterial) _ownMaterial = std::make_unique<Material>(GetMaterial());
    return *_ownMaterial;
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().WorldMatrix());
}

bool MeshRenderer::IsMerged() const {
    // Anything blended or faded has to be sorted by its own depth, which it would lose inside a
    // slice.
    return isStatic && mesh && !_ownMaterial && tint.a >= 1 && GetMaterial().blend == EBlend::Opaque;
}

void MeshRenderer::Draw(DrawList& list) const {
    if (mesh && !IsMerged()) list.Add(*mesh, GetMaterial(), GetTransform().WorldMatrix(), tint);
}

}
