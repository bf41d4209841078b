/*
 * Decides once, at creation, whether the trail stands in the level, then turns the player's first
 * touch into a pickup. OnCreate switches the whole entity off when a condition fails.
 * OnTriggerEnter hides the model, tells TrailPickupSystem and plays the animation, and
 * _wasPickedUp lets that happen only once.
 */
#include "game/Game/Objects/TrailPickup/TrailPickup.h"

#include "engine/Physics/Collider.h"
#include "game/Core/Actors/IPlayer.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/TrailSystem/TrailPickupSystem.h"
#include "game/Systems/TrailSystem/TrailsRemoteConfigParameter.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(TrailPickup, Component);

namespace {

const AnimationId ShowTrigger("Show");

}

void TrailPickup::Describe(TypeBuilder<TrailPickup>& type) {
    type.Field("animator", &TrailPickup::animator).Field("model", &TrailPickup::model);
}

void TrailPickup::OnCreate() {
    // Outside a level of the main line there is no trail to meet.
    const Ref<TrailPickupSystem> system = TrailPickupSystem::Instance();
    // The order counts: system is tested before ShouldShowTrailPickup is called through it, and
    // the first condition that fails ends the check.
    const bool isShown = TrailsRemoteConfigParameter::Selected().IsTrailPickUpEnabled && system &&
                         Core::ProgressProviderUtility::MainLevelsProgressProvider() && system->ShouldShowTrailPickup();
    if (!isShown) GetEntity().SetActive(false);
}

void TrailPickup::OnTriggerEnter(Collider& other) {
    if (_wasPickedUp || !other.GetEntity().GetComponentAbove<Core::IPlayer>()) return;
    // Raised before the rest, so another of the player's colliders entering later cannot call
    // PickATrail again.
    _wasPickedUp = true;
    if (model) model->SetActive(false);
    if (const Ref<TrailPickupSystem> system = TrailPickupSystem::Instance()) system->PickATrail();
    if (animator) animator->SetTrigger(ShowTrigger);
}

}
