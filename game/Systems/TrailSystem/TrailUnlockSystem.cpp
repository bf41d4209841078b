/*
 * Settles what becomes of a previewed trail: it is unlocked directly, unlocked after a rewarded
 * video, or dropped. Both ways of unlocking end in UnlockTrailInstant, and each outcome clears the
 * preview and saves.
 */
#include "game/Systems/TrailSystem/TrailUnlockSystem.h"

#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(TrailUnlockSystem, Component);

void TrailUnlockSystem::Describe(TypeBuilder<TrailUnlockSystem>&) {}

void TrailUnlockSystem::OnCreate() {
    _cosmeticsSystem = Velmor::Systems::SystemProvider::Get<Core::CosmeticsSystem>();
}

void TrailUnlockSystem::UnlockTrailInstant(Core::TrailRef trail) {
    if (!_cosmeticsSystem->PreviewTrail) return;
    _cosmeticsSystem->UnlockCosmetic(trail, true);
    // Clearing the preview also closes the guard above, so a second call does nothing until
    // another trail is previewed.
    _cosmeticsSystem->SetPreviewTrail(nullptr);
    SaveGameSystem::Save();
}

void TrailUnlockSystem::UnlockTrailWithRewarded(Core::TrailRef trail) {
    if (!trail) return;
    // Kept in a member because the callback runs after this call has returned and captures only
    // this object.
    _currentTrailToUnlock = trail;
    Ads::AdsHelper::ShowRewardedVideo(this, trail->Name(), [this] {
        UnlockTrailInstant(_currentTrailToUnlock);
        OnUnlockByAdSuccess();
    });
}

void TrailUnlockSystem::Discard() {
    _cosmeticsSystem->PickedUpTrail = nullptr;
    _cosmeticsSystem->SetPreviewTrail(nullptr);
    SaveGameSystem::Save();
}

}
