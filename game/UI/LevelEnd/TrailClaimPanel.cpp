#include "game/UI/LevelEnd/TrailClaimPanel.h"

#include "engine/Scene/Scene.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Game::TrailUnlockSystem;

ENGINE_TYPE(TrailClaimPanel, UIGroup);

namespace {

// The unlock component is built beside this panel and may be linked in later than it. Until it is, these weak
// references stay empty, the advert button does nothing and refusing only closes the panel.
extern "C" [[gnu::weak]] void TrailUnlockWithRewarded(TrailUnlockSystem* system, Core::TrailRef trail) asm(
    "_ZN7Ostrand4Game17TrailUnlockSystem23UnlockTrailWithRewardedEN6Engine3RefINS_4Core15TrailDefinitionEEE");
extern "C" [[gnu::weak]] void
TrailDiscard(TrailUnlockSystem* system) asm("_ZN7Ostrand4Game17TrailUnlockSystem7DiscardEv");

}

void TrailClaimPanel::Describe(TypeBuilder<TrailClaimPanel>& type) {
    type.Base<UIGroup>()
        .Field("_imgIcon", &TrailClaimPanel::_imgIcon)
        .Field("unlockButton", &TrailClaimPanel::unlockButton)
        .Field("refuseButton", &TrailClaimPanel::refuseButton);
}

void TrailClaimPanel::OnCreate() {
    UIGroup::OnCreate();
    _cosmeticsSystem = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
    _trailUnlockSystem = Scenes::Find<TrailUnlockSystem>(EInclude::Inactive);
    unlockButton->OnClick.Subscribe(this, &TrailClaimPanel::HandleUnlock);
    refuseButton->OnClick.Subscribe(this, &TrailClaimPanel::HandleRefuse);
    if (_trailUnlockSystem) _trailUnlockSystem->OnUnlockByAdSuccess.Subscribe(this, [this] { Event_Finish(true); });
}

void TrailClaimPanel::OnEnable() {
    UIGroup::OnEnable();
    _trail = _cosmeticsSystem->GetPickedUpPreviewTrail();
    if (!_trail) return;
    _cosmeticsSystem->AddShowCount(_trail);
    _imgIcon->SetSprite(_trail->Sprite());
}

void TrailClaimPanel::HandleUnlock() {
    if (_trailUnlockSystem && TrailUnlockWithRewarded)
        TrailUnlockWithRewarded(_trailUnlockSystem.Get(), _cosmeticsSystem->PreviewTrail);
}

void TrailClaimPanel::HandleRefuse() {
    if (_trailUnlockSystem && TrailDiscard) TrailDiscard(_trailUnlockSystem.Get());
    Event_Finish(false);
}

}
