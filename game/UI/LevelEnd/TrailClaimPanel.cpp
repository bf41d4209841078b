/*
 * Offers the picked-up trail and reports the outcome through Event_Finish. Refusing reports at
 * once, while unlocking only starts the rewarded flow and reports when the unlock system announces
 * success.
 */
#include "game/UI/LevelEnd/TrailClaimPanel.h"

#include "engine/Scene/Scene.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Game::TrailUnlockSystem;

ENGINE_TYPE(TrailClaimPanel, UIGroup);

void TrailClaimPanel::Describe(TypeBuilder<TrailClaimPanel>& type) {
    type.Base<UIGroup>()
        .Field("_imgIcon", &TrailClaimPanel::_imgIcon)
        .Field("unlockButton", &TrailClaimPanel::unlockButton)
        .Field("refuseButton", &TrailClaimPanel::refuseButton);
}

void TrailClaimPanel::OnCreate() {
    UIGroup::OnCreate();
    _cosmeticsSystem = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    // The search includes inactive objects and may still find nothing, so each use checks for
    // null.
    _trailUnlockSystem = Scenes::Find<TrailUnlockSystem>(EInclude::Inactive);
    unlockButton->OnClick.Subscribe(this, &TrailClaimPanel::HandleUnlock);
    refuseButton->OnClick.Subscribe(this, &TrailClaimPanel::HandleRefuse);
    if (_trailUnlockSystem) _trailUnlockSystem->OnUnlockByAdSuccess.Subscribe(this, [this] { Event_Finish(true); });
}

void TrailClaimPanel::OnEnable() {
    UIGroup::OnEnable();
    // Read anew at each showing; with no trail, neither the show count nor the icon changes.
    _trail = _cosmeticsSystem->GetPickedUpPreviewTrail();
    if (!_trail) return;
    _cosmeticsSystem->AddShowCount(_trail);
    _imgIcon->SetSprite(_trail->Sprite());
}

void TrailClaimPanel::HandleUnlock() {
    // Without a success event the panel stays open, and the player can try again or refuse.
    if (_trailUnlockSystem) _trailUnlockSystem->UnlockTrailWithRewarded(_cosmeticsSystem->PreviewTrail);
}

void TrailClaimPanel::HandleRefuse() {
    // The trail is discarded before listeners learn of the refusal.
    if (_trailUnlockSystem) _trailUnlockSystem->Discard();
    Event_Finish(false);
}

}
