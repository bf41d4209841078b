/*
 * Ties every data field of the material to a name in its type description; a field added to the
 * class stays out of that description until it joins the chain.
 */
#include "engine/Render/Assets/Material.h"

namespace Engine {

ENGINE_TYPE(Material, Asset);

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("color", &Material::color)
        .Field("texture", &Material::texture)
        .Field("textureScale", &Material::textureScale)
        .Field("textureOffset", &Material::textureOffset)
        .Field("lit", &Material::lit)
        .Field("emission", &Material::emission)
        .Field("gloss", &Material::gloss)
        .Field("blend", &Material::blend)
        .Field("doubleSided", &Material::doubleSided)
        .Field("order", &Material::order);
}

}
