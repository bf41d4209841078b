#pragma once

#include "engine/Render/Assets/Texture.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// A sprite as a texture of its own, for a material.
class SpriteTexture final : public Texture {
public:
    static void Describe(TypeBuilder<SpriteTexture>& type);

    void OnFieldsChanged() override;

private:
    Picture Paint() const override;

    Ref<Sprite> sprite;
    /// Pixels along its longer side.
    int size = 128;
};

}
