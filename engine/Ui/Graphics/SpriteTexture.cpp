/*
 * Rasterises a sprite once more as a texture of its own, in the sprite's proportions and with the
 * default paint.
 */
#include "engine/Ui/Graphics/SpriteTexture.h"

namespace Engine {

ENGINE_TYPE(SpriteTexture, Texture);

void SpriteTexture::Describe(TypeBuilder<SpriteTexture>& type) {
    type.Field("sprite", &SpriteTexture::sprite).Field("size", &SpriteTexture::size);
}

void SpriteTexture::OnFieldsChanged() {
    if (!sprite) throw DataError("A SpriteTexture needs a sprite");
}

Picture SpriteTexture::Paint() const {
    // The longer side becomes 1: a sprite of 200 x 50 at size 128 gives 128 x 32 pixels.
    const Vec2 shape = sprite->Size() / std::max(sprite->Size().x, sprite->Size().y);
    return sprite->Rasterize(glm::max(glm::ivec2(glm::round(shape * static_cast<float>(size))), 1), Color());
}

}
