#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Render/Effects/ParticleSystem.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Systems/AbilitiesSystem/API/AAbilityBehaviour.h"

namespace Ostrand::Abilities {

/// A bubble round the cat that turns every kill attempt away: a guard who tries to catch the cat is electrocuted,
/// fences and bullets do no harm. The first attempt starts its fade, and it is gone `fadeOutDuration` later. Until
/// then, a shield that was never tried goes on into the next level.
class ShieldAbilityBehaviour final : public AAbilityBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ShieldAbilityBehaviour>& type);

    bool Cast() override;
    Engine::Ref<Engine::Transform> GetTarget(Engine::Vec3 originPos) override;
    bool CanSpawnBehaviour() override;

    bool IsActive() const { return _isActive; }
    bool IsFadingOut() const { return _isFadingOut; }

private:
    void OnDisable() override;

    void HandleKillAttemptValidationRequest(Core::ECatThreatState& threatState, float sparkParticleDelay);
    void HandleCatEatFood();
    void StartFadingOut(float delay);
    void PlaySpark();
    void FinishFadingOut();
    void ExpireIfNeeded();
    void Enlarge();
    void Unsubscribe();

    float fadeOutDuration = 5;
    Engine::Ref<Engine::Entity> shieldActiveVFX;
    Engine::Ref<Engine::Entity> shieldFadingVFX;
    Engine::Ref<Engine::ParticleSystem> shieldSpark;
    Velmor::Audio::Sfx dischargeSfxDefinition;

    bool _isActive = false;
    bool _isFadingOut = false;
    bool _isExpired = false;
    float _bigShieldSizeIncreaseAmount = 0.1f;
    float _bigShieldYOffset = 0.2f;
    // Owned by the shield, so that neither outlives it.
    Engine::Tween _sparkTimer;
    Engine::Tween _fadeTimer;
};

}
