/*
 * Looks up sprites by name or by place in one ordered map, which content fills through the field
 * `sprites`.
 */
#include "engine/Ui/Text/SpriteSheet.h"

#include "engine/Content/Content.h"

namespace Engine {

ENGINE_TYPE(SpriteSheet, Asset);

void SpriteSheet::Describe(TypeBuilder<SpriteSheet>& type) {
    type.Field("sprites", &SpriteSheet::sprites);
}

Ref<SpriteSheet> SpriteSheet::Shared() {
    return Content::TryLoad<SpriteSheet>("Ui/TextSprites");
}

Ref<Sprite> SpriteSheet::Named(std::string_view spriteName) const {
    const Ref<Sprite>* sprite = sprites.Find(spriteName);
    return sprite ? *sprite : nullptr;
}

Ref<Sprite> SpriteSheet::At(int index) const {
    // The range check also catches the -1 that SpriteOfTag passes for an unreadable index.
    return index >= 0 && index < std::ssize(sprites) ? sprites.begin()[index].second : nullptr;
}

}
