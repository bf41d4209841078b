/*
 * Waits out `delay` in a coroutine, raises both announcements, then destroys the entity.
 */
#include "game/Core/Components/DestroyAfterDelay.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(DestroyAfterDelay, Component);

void DestroyAfterDelay::Describe(TypeBuilder<DestroyAfterDelay>& type) {
    type.Field("delay", &DestroyAfterDelay::delay).Field("onDestruct", &DestroyAfterDelay::onDestruct);
}

Routine DestroyAfterDelay::Destruct() {
    co_await Seconds(delay);
    onDestruct();
    OnDestruct();
    // Comes last, so that both announcements go out before the destruction.
    GetEntity().Destroy();
}

}
