#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Core/Levels/LevelType.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"

namespace Ostrand::Subscription {

class SubscriptionSystem;

/// Offers the Cat Pass at most once a day, at the start of a level after the player has won one, unless it runs. It
/// waits its turn among what opens at a level's start; `ReengagementDays` keeps which day it last opened.
class SubscriptionReengagementPopup final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<SubscriptionReengagementPopup>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    Core::EActionKind ActionKind() const override { return Core::EActionKind::Sale; }
    void StartAction() override;

private:
    void OnCreate() override;
    void OnLevelSuccess(Core::ELevelType type, int levelIndex);
    void OnLevelLoaded(int levelIndex);
    bool IsDue() const;
    void Close();
    void HandleSubscribe();
    void HandleClose();

    Engine::Ref<Engine::Entity> popupView;
    Engine::Ref<Engine::Button> subscribeButton;
    Engine::Ref<Engine::Button> closePopupButton;
    Engine::Ref<Engine::Label> priceText;
    Engine::LocalizedString priceKey;
    std::vector<Engine::Ref<Engine::Label>> rewardAmounts;

    Engine::Ref<SubscriptionSystem> _system;
    bool _hasShownToday = false;
    int _levelsCompleted = 0;
    int _levelIndex = -1;
};

}
