/*
 * On the first frame, schedules the entity's destruction `killTime` seconds ahead, a delay that
 * content can set.
 */
#include "game/Core/Components/DelayedKill.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(DelayedKill, Component);

void DelayedKill::Describe(TypeBuilder<DelayedKill>& type) {
    type.Field("killTime", &DelayedKill::killTime);
}

void DelayedKill::OnFirstFrame() {
    CallAfter(*this, killTime, [this] { GetEntity().Destroy(); });
}

}
