/*
 * Switches on the hiding box ability of the cat that touches it, then turns one effect object off
 * and another on, plays the take animation and sound, and destroys its own entity a second later.
 */
#include "game/Game/Objects/Pickups/HidingBoxItem.h"

#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(HidingBoxItem, Component);

void HidingBoxItem::Describe(TypeBuilder<HidingBoxItem>& type) {
    type.Field("_animator", &HidingBoxItem::_animator)
        .Field("_invisFXObj", &HidingBoxItem::_invisFXObj)
        .Field("_cloudFXObj", &HidingBoxItem::_cloudFXObj)
        .Field("sfx", &HidingBoxItem::sfx);
}

void HidingBoxItem::OnTriggerEnter(Collider& other) {
    // While the level is not running normally a touch is dropped and the box stays where it is.
    if (!LevelLoop::Current().IsLevelRunningNormally()) return;
    const Ref<Player> cat = Player::Of(other);
    if (!cat) return;

    AddInGameActionNotifier(Onboarding::EOnboardingConstants::ActivateCamouflage);
    cat->SetHidingBoxFeatureEnabled();
    if (_invisFXObj) _invisFXObj->SetActive(false);
    if (_cloudFXObj) _cloudFXObj->SetActive(true);
    if (_animator) _animator->SetTrigger("Take");
    PlayPropSound(sfx);
    CallAfter(*this, 1, [this] { GetEntity().Destroy(); });
}

}
