#pragma once

#include "engine/Core/Async/Routine.h"
#include "engine/Ui/Graphics/UiParticles.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Abilities/AbilityButtonView.h"
#include "game/UI/Abilities/AbilityCollectedPanel.h"

namespace Ostrand::Abilities {

/// The row of ability buttons over a level: shown from the cat's first move until the next level loads; with the text
/// of a refused cast, the icon that flies to a button when charges come, and the onboarding of a first pickup.
class AbilitiesViewController final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<AbilitiesViewController>& type);

    bool CanShowAbilityButtons() const { return _canShowAbilityButtons; }

    void ShowAbilityButtons();
    void HideAbilityButtons(int levelIndex);
    void InitializeViews();
    void SetButtonsNonInteractable();
    void TrySetButtonsInteractable();
    void HighLightButtonView(const AbilityDefinition& ability);
    void UnHighLightButtonView(const AbilityDefinition& ability);
    Engine::Ref<AbilityButtonView> GetButtonView(const AbilityDefinition& ability) const;

private:
    void OnCreate() override;

    void TryEnableSelf(int levelIndex);
    void HandleCatMadeTheFirstMove(int mainLevelNumber);
    void HandleOnAbilityCastRejected(const std::string& message);
    void HandleOnboardingStart(Engine::Vec3 worldPos, const AbilityDefinition& ability, bool isForcedOnboarding);
    void HandleOnEndOnboarding(const AbilityDefinition& ability);
    void PlayAbilityPickUpParticle(const AbilityDefinition& ability);
    void HandleAbilityPickup(Engine::Vec3 position, const AbilityDefinition& ability, bool isOnboardingCollectable);
    Engine::Routine PlayOnboardingSequence(AbilityRef ability);
    Engine::Routine PlaySoftOnboardingSequence(AbilityRef ability);

    std::vector<Engine::Ref<AbilityButtonView>> abilityButtonViews;
    Engine::Ref<Engine::Entity> abilityCastFailedTextGo;
    Engine::Ref<Engine::Label> abilityCastFailedText;
    Engine::Ref<AbilityCollectedPanel> abilityCollectedPanel;
    Engine::Ref<Engine::UiParticles> abilityCollectedParticle;
    Engine::Ref<Engine::Entity> onboardingBackground;
    Engine::Ref<Engine::Transform> buttonViewHighlightParent;
    Engine::Ref<Engine::Entity> buttonLayoutGroup;

    bool _canShowAbilityButtons = false;
    Engine::RoutineHandle _onboarding;
};

}
