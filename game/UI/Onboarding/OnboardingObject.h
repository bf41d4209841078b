#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Notifiers/NotifierController.h"

namespace Ostrand::Onboarding {

/// What the player can do in a level. A member's name is its entry among the in-game actions' badges.
enum class EOnboardingConstants {
    None,
    EnterCabinet,
    EatCatFood,
    EnterPortal,
    DeactivateElectricFence,
    ActivateElectricFence,
    DeactivateBarricade,
    ActivateBarricade,
    ActivateCamouflage,
    ActivateTank,
    BreakWall,
    RescuePet,
    ShootThroughPortal
};
ENGINE_ENUM(EOnboardingConstants, None, EnterCabinet, EatCatFood, EnterPortal, DeactivateElectricFence,
            ActivateElectricFence, DeactivateBarricade, ActivateBarricade, ActivateCamouflage, ActivateTank, BreakWall,
            RescuePet, ShootThroughPortal);

/// A hint in a level, shown from one action until another, or until the cat reaches it.
class OnboardingObject final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnboardingObject>& type);

    void ActivateOnboarding();
    void DeActivateOnboarding();

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void HandleNotifierAdded();

    EOnboardingConstants activationConstant = EOnboardingConstants::None;
    EOnboardingConstants deActivationConstant = EOnboardingConstants::None;
    Engine::Bindings onboardingActivated;
    Engine::Bindings onboardingDeactivated;
};

class OnboardingObjectVisuals final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnboardingObjectVisuals>& type);

    void EnableVisuals() { GetEntity().SetActive(true); }
    void DisableVisuals() { GetEntity().SetActive(false); }

private:
    void OnCreate() override { onboardingText->SetKey(localizedString); }

    Engine::Ref<Engine::Label> onboardingText;
    Engine::LocalizedString localizedString;
};

}
