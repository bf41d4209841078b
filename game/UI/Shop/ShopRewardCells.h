#pragma once

#include "engine/Core/Time/DateTime.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/UI/OfferPopup/OfferRewards.h"
#include "game/UI/Base/CountDownLabel.h"

namespace Ostrand::UI {

/// A reward that can be claimed again from a date on: until then it counts down to it. It only reports the claim;
/// whoever listens grants.
class TimedClaimableShopOfferRewardCell final : public Velmor::UI::OfferRewardCell {
public:
    static void Describe(Engine::TypeBuilder<TimedClaimableShopOfferRewardCell>& type);

    Engine::Event<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>> OnClaim;

    /// `nextClaimDate` in local time.
    void Initialize(const Velmor::Rewards::RewardAmount& reward, Engine::DateTime nextClaimDate, int cellIndex);
    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> RewardDefinition() const {
        return _reward.definition;
    }
    bool IsClaimable() const { return _isClaimable; }

private:
    void OnCreate() override;

    Engine::Ref<CountDownLabel> claimCountDown;
    Engine::Ref<Engine::Button> claimButton;
    std::vector<Engine::Ref<Engine::CanvasGroup>> claimAvailableGroup;
    std::vector<Engine::Ref<Engine::CanvasGroup>> claimUnavailableGroup;
    Velmor::Rewards::RewardAmount _reward;
    bool _isClaimable = false;
};

}
