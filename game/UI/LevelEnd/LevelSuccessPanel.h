#pragma once

#include <array>

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Qvn/Tasks/Task.h"
#include "game/Core/Events/GameEvents.h"
#include "game/Core/Events/SkinProgressEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/Base/UIGroup.h"
#include "game/UI/MysteryBox/MysteryBoxController.h"

namespace Ostrand::Economy {
class EconomySystem;
}

namespace Ostrand::UI {

/// The win screen from `LevelEndPanelEnableLevel` on: the level's coins, an advert that doubles them, and the bar
/// towards the next skin, with the mystery box that holds it when the bar fills.
class LevelSuccessPanel final : public UIGroup, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<LevelSuccessPanel>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelEndSuccess; }
    void StartAction() override;
    void HideEndLevelPanel() { CloseWithDefaultDelay(); }
    void SetGoodJobTextVisibility(bool isVisible);
    void ShowSkinUnlockPanelImmediately();
    void SetEventTheme();
    void SetRegularTheme();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleProgressChange(const Core::ProgressBarDelta& delta);
    void HandleSkinUnlock();
    void HandleOutOfContent();
    void HandleBoxOpened() { _isBoxPendingOpen = false; }
    Engine::Routine AnimateProgress(float from, float to, bool isFull);
    Engine::Routine ClaimAfterOpening();
    void ShowProgress(float value);
    void SetupPurchaseButton();
    void CountCoinsUp(int from, int to);
    /// A coin label that flies from the amount to the wallet in the corner.
    void FlyCoins(int amount);

    void HandleContinue();
    void HandleDoubleCoins();
    void HandleUnlockWithRv();
    void HandlePurchase();
    void HandleRefuse();
    void HandleEquip();
    void HandleDontEquip();
    void Finish(Core::ENextLevelRequestSource source);
    /// The box's skin can be had only once, however often its buttons are pressed.
    bool CanClaimBox() const { return _isBoxPendingOpen && !_isSkinClaimed && !_isFinished; }
    /// The choices of a box, which go dead once its skin is claimed.
    std::array<Engine::Ref<Engine::Button>, 3> BoxButtons() const {
        return {unlockButton, mysteryBoxPurchaseButton, refuseButton};
    }

    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Button> refuseButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> defaultContinueButton;
    Engine::Ref<Engine::Button> fullScreenContinueButton;
    Engine::Ref<Engine::Button> doubleCoinButton;
    Engine::Ref<Engine::Button> equipButton;
    Engine::Ref<Engine::Button> dontEquipButton;
    Engine::Ref<Engine::Button> mysteryBoxPurchaseButton;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Label> doubleCoinText;
    Engine::Ref<Engine::Label> gainedCoinText;
    Engine::Ref<Engine::Label> purchaseButtonCostText;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::Entity> goodJobTxt;
    Engine::Ref<Engine::Entity> eventBg;
    Engine::Ref<Engine::Slider> progressBar;
    Engine::Ref<Core::MysteryBoxController> mysteryBoxController;
    Engine::LocalizedString localizedGetText;
    Engine::Ref<Engine::Entity> tutorialCompletedText;
    Engine::Ref<Engine::AudioSource> coinSound; ///< As the level's coins arrive.
    Engine::Ref<Engine::Entity> flyingCoinTemplate;
    Engine::Vec2 flyingCoinStart{280, 0};      ///< From the middle of the amount: clear of the captions above it.
    Engine::Vec2 flyingCoinTarget{-190, -100}; ///< From the panel's top right corner.
    float progressBarLerpDuration = 1;
    float delayAfterBoxOpen = 1;
    float coinCountSeconds = 0.6f;

    Qvn::Tasks::Task<float, float, bool> _animateProgressTask{this, &LevelSuccessPanel::AnimateProgress,
                                                              Qvn::Tasks::RetriggerBehaviour::Ignore};
    Core::SkinRef _skinToUnlock;
    Engine::Ref<Economy::EconomySystem> _economySystem;
    Engine::Tween _coinCount;
    bool _isBoxPendingOpen = false;
    bool _isSkinClaimed = false;
    bool _isFinished = false;
};

}
