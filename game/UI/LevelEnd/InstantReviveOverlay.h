#pragma once

#include "engine/Animation/TweenAnimation.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/LevelEnd/ReviveTimer.h"

namespace Ostrand::UI {

/// Over a seamless level whose cat was caught: revive it on the spot for coins or an advert, try again, or skip.
class InstantReviveOverlay final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InstantReviveOverlay>& type);

    void EnablePanel();
    void DisablePanel();

private:
    void OnCreate() override;
    void HandleTryAgain();
    void HandleSkip();
    void HandleReviveWithCoins();
    void HandleReviveWithRv();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> reviveWithCoinsButton;
    Engine::Ref<Engine::Button> reviveWithRvButton;
    Engine::Ref<Engine::Button> skipLevelButton;
    Engine::Ref<Engine::Button> greenTryAgainButton;
    Engine::Ref<Engine::Button> purpleTryAgainButton;
    Engine::Ref<Engine::Label> reviveWithCoinsText;
    Engine::LocalizedString reviveLocalizedString;
    std::vector<Engine::Ref<Engine::TweenAnimation>> panelAnimations;
    Engine::Ref<ReviveTimer> reviveTimer; ///< Counts down afresh each time it is shown.
};

}
