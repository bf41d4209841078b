/*
 * Answers kill attempts on the cat while the shield is up, and removes the shield some time after
 * the first one. Casting subscribes it to the validation request and to the cat's eating; the
 * first request starts the fade timer, whose end unsubscribes, reports the expiry to the ability
 * system and destroys the entity. The active flag stays set throughout the fade, so protection
 * lasts until the timer ends. Being disabled also leads to the expiry check, and a flag keeps the
 * report from being sent twice.
 */
#include "game/Systems/AbilitiesSystem/AbilityBehaviours/ShieldAbilityBehaviour.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "framework/Audio/AudioManager.h"
#include "game/Core/Actors/PlayerDataProvider.h"
#include "game/Core/Events/PlayerEvents.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

namespace Ostrand::Abilities {

using namespace Engine;
using Core::ECatThreatState;
using Core::KillAttemptValidator;

ENGINE_TYPE(ShieldAbilityBehaviour, AAbilityBehaviour);

void ShieldAbilityBehaviour::Describe(TypeBuilder<ShieldAbilityBehaviour>& type) {
    type.Base<AAbilityBehaviour>()
        .Field("fadeOutDuration", &ShieldAbilityBehaviour::fadeOutDuration)
        .Field("shieldActiveVFX", &ShieldAbilityBehaviour::shieldActiveVFX)
        .Field("shieldFadingVFX", &ShieldAbilityBehaviour::shieldFadingVFX)
        .Field("shieldSpark", &ShieldAbilityBehaviour::shieldSpark)
        .Field("dischargeSfxDefinition", &ShieldAbilityBehaviour::dischargeSfxDefinition)
        .Field("_isActive", &ShieldAbilityBehaviour::_isActive)
        .Field("_isFadingOut", &ShieldAbilityBehaviour::_isFadingOut);
}

bool ShieldAbilityBehaviour::Cast() {
    // A repeated cast changes nothing, which avoids subscribing twice and enlarging again.
    if (_isActive) return true;
    _isActive = true;
    KillAttemptValidator::KillAttemptValidationRequest.Subscribe(
        this, &ShieldAbilityBehaviour::HandleKillAttemptValidationRequest);
    Core::PlayerEvents::OnCatEatFood.Subscribe(this, &ShieldAbilityBehaviour::HandleCatEatFood);
    if (shieldActiveVFX) shieldActiveVFX->SetActive(true);
    if (shieldFadingVFX) shieldFadingVFX->SetActive(false);
    // A cat that is already big may have eaten before the shield could hear of it, so the size is
    // adjusted here.
    if (Core::PlayerDataProvider::IsPlayerBig()) Enlarge();
    return true;
}

// Always null, so a caller must not take a missing target as a failed cast; CanSpawnBehaviour
// decides without it.
Ref<Transform> ShieldAbilityBehaviour::GetTarget(Vec3 /*originPos*/) {
    Log::Warning("Shield ability does not require a target.");
    return nullptr;
}

// Refuses while the system already holds a persisting shield, and also when there is no system to
// ask.
bool ShieldAbilityBehaviour::CanSpawnBehaviour() {
    const Ref<AbilitySystem> system = AbilitySystem::Find();
    return system && !system->IsBehaviourExistsInPersistingAbilities(*this);
}

// Both bits: a guard's catch reads Lethal and dies of it, a fence or a bullet reads Immune and does no harm.
void ShieldAbilityBehaviour::HandleKillAttemptValidationRequest(ECatThreatState& threatState,
                                                                float sparkParticleDelay) {
    if (!_isActive) return;
    // Written before the fading check, so attempts during the fade are turned away too. With a
    // fade of 5 s, an attempt 3 s in is still answered but neither restarts the timer nor repeats
    // the sound and haptics.
    threatState = ECatThreatState::Immune | ECatThreatState::Lethal;
    if (_isFadingOut) return;
    StartFadingOut(sparkParticleDelay);
    Platform::Services::Get<Platform::IHaptics>().Play(Platform::EHapticPreset::SoftImpact);
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->PlaySfx(dischargeSfxDefinition);
}

// Real time, so that the fade goes on under a panel that stops the game.
void ShieldAbilityBehaviour::StartFadingOut(float delay) {
    _isFadingOut = true;
    if (shieldActiveVFX) shieldActiveVFX->SetActive(false);
    if (shieldFadingVFX) shieldFadingVFX->SetActive(true);
    // The spark needs a positive delay; with 0 the shield fades without one.
    if (delay > 0 && shieldSpark)
        _sparkTimer = Tween::Timer(*this, delay).RealTime().OnComplete(this, &ShieldAbilityBehaviour::PlaySpark);
    _fadeTimer =
        Tween::Timer(*this, fadeOutDuration).RealTime().OnComplete(this, &ShieldAbilityBehaviour::FinishFadingOut);
}

void ShieldAbilityBehaviour::PlaySpark() {
    if (shieldSpark) shieldSpark->Play();
}

void ShieldAbilityBehaviour::FinishFadingOut() {
    _isActive = false;
    KillAttemptValidator::KillAttemptValidationRequest.Unsubscribe(
        this, &ShieldAbilityBehaviour::HandleKillAttemptValidationRequest);
    // Must come after the fading flag is set, as it is here, or the check would take the shield
    // for an unused one and keep it.
    ExpireIfNeeded();
    GetEntity().Destroy();
}

void ShieldAbilityBehaviour::ExpireIfNeeded() {
    // An active shield that isn't fading stays in the system's persisting list, which lets it
    // carry over when its level goes away. One disabled in mid-fade counts as spent and is
    // reported.
    if ((_isActive && !_isFadingOut) || _isExpired) return;
    _isExpired = true;
    if (const Ref<AbilitySystem> system = AbilitySystem::Find()) system->ExpirePersistingAbility(*this);
}

void ShieldAbilityBehaviour::HandleCatEatFood() {
    if (!_isActive) return;
    Enlarge();
    // Later meals must not add to the size again.
    Core::PlayerEvents::OnCatEatFood.Unsubscribe(this, &ShieldAbilityBehaviour::HandleCatEatFood);
}

// Adds to the current values instead of setting them, so calls accumulate: a scale of 1 becomes
// 1.1 and then 1.2, with the shield 0.2 higher each time.
void ShieldAbilityBehaviour::Enlarge() {
    Transform& transform = GetTransform();
    transform.SetLocalScale(transform.LocalScale() + Vec3(_bigShieldSizeIncreaseAmount));
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(0, _bigShieldYOffset, 0));
}

void ShieldAbilityBehaviour::OnDisable() {
    ExpireIfNeeded();
    Unsubscribe();
}

// Can run after the fade or a meal has already removed a handler, so it relies on removing an
// absent one being harmless.
void ShieldAbilityBehaviour::Unsubscribe() {
    KillAttemptValidator::KillAttemptValidationRequest.Unsubscribe(
        this, &ShieldAbilityBehaviour::HandleKillAttemptValidationRequest);
    Core::PlayerEvents::OnCatEatFood.Unsubscribe(this, &ShieldAbilityBehaviour::HandleCatEatFood);
}

}
