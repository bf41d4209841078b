/*
 * On the first frame, moves the entity's animator ahead by a random time between 0 and the jitter.
 */
#include "game/Core/Components/CurtainStartSync.h"

#include "engine/Animation/Animator.h"
#include "engine/Core/Math/Random.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(CurtainStartSync, Component);

void CurtainStartSync::Describe(TypeBuilder<CurtainStartSync>& type) {
    type.Field("randomJitterSeconds", &CurtainStartSync::randomJitterSeconds);
}

void CurtainStartSync::OnFirstFrame() {
    // With no positive jitter, the animator is not even looked up.
    if (randomJitterSeconds > 0) GetComponent<Animator>()->Advance(Random::Shared().Range(0.0f, randomJitterSeconds));
}

}
