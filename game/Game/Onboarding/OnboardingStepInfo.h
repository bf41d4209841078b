#pragma once

#include "game/Game/Onboarding/InWorldUI_Item.h"

namespace Ostrand::Onboarding {

/// One step of a level's lesson: the hints it shows, and the steps that may follow it.
class OnboardingStepInfo final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OnboardingStepInfo>& type);

    bool IsUsable() const { return _isUsable; }
    const std::vector<Engine::Ref<InWorldUI_Item>>& ItemsToShow() const { return _itemsToShow; }
    const std::vector<Engine::Ref<OnboardingStepInfo>>& StepsToMakeUsableToActivation() const {
        return _stepsToMakeUsableToActivation;
    }
    void SetIsUsable(bool isUsable) { _isUsable = isUsable; }

private:
    /// A step that starts unusable waits for an earlier one to list it.
    bool _isUsable = true;
    std::vector<Engine::Ref<InWorldUI_Item>> _itemsToShow;
    std::vector<Engine::Ref<OnboardingStepInfo>> _stepsToMakeUsableToActivation;
};

}
