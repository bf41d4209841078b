/*
 * Registers Cosmetic as an asset type and exposes its sprite field.
 */
#include "game/Systems/CosmeticsSystem/Cosmetic.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(Cosmetic, Asset);

void Cosmetic::Describe(TypeBuilder<Cosmetic>& type) {
    type.Field("sprite", &Cosmetic::sprite);
}

}
