#pragma once

#include "framework/Rewards/ARewardDefinition.h"
#include "game/UI/Popup/AScreenPopup.h"

namespace Ostrand::UI {

struct RVPopupData : DefaultScreenData {
    static constexpr bool CloseInstant = true;

    Engine::Ref<Velmor::Rewards::ARewardDefinition> Reward;
    std::string EventPlacement;
    std::string EventCategory;
};

struct RVPopupCallback : DefaultCallback {
    Engine::Ref<Velmor::Rewards::ARewardDefinition> Reward;
};

/// Offers a reward for an advert, and stays open if that fails. Its owner grants the reward.
class UIOfferRVPopup final : public AScreenPopup<UIOfferRVPopup, RVPopupData, RVPopupCallback> {
public:
    static void Describe(Engine::TypeBuilder<UIOfferRVPopup>& type);

private:
    void Watch();
    void Decline() { Answer(false); }
    void Answer(bool isSuccess);
};

}
