#pragma once

#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// The sprites that a text can hold, by name and by their place in the list.
class SpriteSheet final : public Asset {
public:
    static void Describe(TypeBuilder<SpriteSheet>& type);

    /// The one that all labels use: the asset "Ui/TextSprites". Empty when there is none.
    static Ref<SpriteSheet> Shared();

    // Empty when it has no such sprite.
    Ref<Sprite> Named(std::string_view spriteName) const;
    Ref<Sprite> At(int index) const;

private:
    OrderedMap<std::string, Ref<Sprite>> sprites;
};

}
