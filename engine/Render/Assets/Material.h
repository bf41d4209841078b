#pragma once

#include "engine/Content/Asset.h"
#include "engine/Render/Assets/Texture.h"

namespace Engine {

enum class EBlend {
    Opaque,   ///< Hides what is behind it, whatever its alpha.
    Alpha,    ///< Lets it through.
    Additive, ///< Only ever brightens it.
};
ENGINE_ENUM(EBlend, Opaque, Alpha, Additive);

/// How a surface looks. Its colour is that of its vertices, times `color`, times `texture`.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    Color color;
    Ref<Texture> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    bool lit = true;
    /// Added after lighting.
    Color emission{0, 0, 0};
    /// The strength of the sun's soft highlight, from 0 to 1.
    float gloss = 0;
    EBlend blend = EBlend::Opaque;
    bool doubleSided = false;
    /// What is not opaque is drawn by rising order, and within one order from far to near. Shadows have -10.
    int order = 0;
};

}
