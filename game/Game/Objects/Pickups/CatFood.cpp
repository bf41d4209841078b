/*
 * Lets a small cat eat the bowl and grow. The touch is handed to the cat, whose SetCatFoodIsEaten
 * calls Disappear on the bowls it finds, normally this one among them; _isDisappearing then keeps
 * the second call at the end of OnTriggerEnter, or a later touch, from doing anything.
 */
#include "game/Game/Objects/Pickups/CatFood.h"

#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(CatFood, Component);

void CatFood::Describe(TypeBuilder<CatFood>& type) {
    type.Field("_animator", &CatFood::_animator)
        .Field("_flareParticle", &CatFood::_flareParticle)
        .Field("_idleParticles", &CatFood::_idleParticles)
        .Field("munchSfx", &CatFood::munchSfx);
}

void CatFood::OnTriggerEnter(Collider& other) {
    if (_isDisappearing) return;
    const Ref<Player> cat = Player::Of(other);
    if (!cat || cat->IsBig()) return;

    cat->SetCatFoodIsEaten(false);
    AddInGameActionNotifier(Onboarding::EOnboardingConstants::EatCatFood);
    PlayPropSound(munchSfx);
    if (_flareParticle) _flareParticle->Play();
    for (const Ref<ParticleSystem>& idle : _idleParticles) {
        if (!idle) continue;
        idle->Stop();
        idle->GetEntity().SetActive(false);
    }
    Disappear();
}

void CatFood::Disappear() {
    if (_isDisappearing) return;
    _isDisappearing = true;
    if (_animator) _animator->SetTrigger("GetEaten");
    // The bowl stays one second more so that the animation and particles can play before its
    // entity goes.
    CallAfter(*this, 1, [this] { GetEntity().Destroy(); });
}

}
