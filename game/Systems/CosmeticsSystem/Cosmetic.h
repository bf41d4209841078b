#pragma once

#include "engine/Content/Asset.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Ostrand::Core {

/// A skin or a trail, as a live event knows it.
class Cosmetic : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<Cosmetic>& type);

    Engine::Ref<Engine::Sprite> GetSprite() const { return sprite; }

private:
    Engine::Ref<Engine::Sprite> sprite;
};

}
