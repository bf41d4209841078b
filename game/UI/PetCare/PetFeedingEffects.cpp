/*
 * Removes a flying emoji by a timer started on its first frame, and plays the heart by firing an
 * animator trigger.
 */
#include "game/UI/PetCare/PetFeedingEffects.h"

#include "engine/Animation/Tween.h"

namespace Ostrand::PetCare {

using namespace Engine;

ENGINE_TYPE(PetFlyingEmoji, Component);
ENGINE_TYPE(PetHeart, Component);

void PetFlyingEmoji::Describe(TypeBuilder<PetFlyingEmoji>& type) {
    type.Field("_destroyDelay", &PetFlyingEmoji::_destroyDelay);
}

void PetFlyingEmoji::OnFirstFrame() {
    // The delay has to outlast the flight, since nothing here waits for the animation.
    Tween::Timer(*this, _destroyDelay).OnComplete(this, [this] { GetEntity().Destroy(); });
}

void PetHeart::Describe(TypeBuilder<PetHeart>& type) {
    type.Field("_animator", &PetHeart::_animator);
}

void PetHeart::ComeAndGo() {
    _animator->SetTrigger(ComeAndGoTrigger);
}

}
