#pragma once

#include "engine/Core/Math/Math.h"
#include "engine/Core/Objects/Event.h"
#include "game/Systems/AbilitiesSystem/API/AbilityCastData.h"

namespace Ostrand::Abilities {

/// Everything that happens around abilities, between the system, the pieces in a level and the screens.
struct AbilitySystemEvents {
    /// With the text to show.
    static inline Engine::GlobalEvent<const std::string&> OnAbilityCastRejected;
    static inline Engine::GlobalEvent<> OnRefillPopUpTrigger;
    static inline Engine::GlobalEvent<> OnRefillPopUpMenuButtonClick;
    static inline Engine::GlobalEvent<> OnShowAbilityHudButton;
    static inline Engine::GlobalEvent<> OnHideAbilityHudButton;
    static inline Engine::GlobalEvent<Engine::Vec3, const AbilityDefinition&, bool /*isOnboardingCollectable*/>
        OnAbilityPickUp;
    static inline Engine::GlobalEvent<Engine::Vec3, const AbilityDefinition&, bool /*isForced*/> OnOnboardingStart;
    static inline Engine::GlobalEvent<const AbilityDefinition&> OnEndOnboarding;
    /// The charges were granted before this is raised.
    static inline Engine::GlobalEvent<const std::vector<AbilityRefillInfo>&> OnAbilityRefillClaimed;
    static inline Engine::GlobalEvent<const AbilityDefinition&> OnPlayAbilityCollectedParticle;
    static inline Engine::GlobalEvent<const AbilityDefinition&> OnAbilityChargeInGamePurchase;
};

}
