#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Systems/Rewards/RewardDefinitions.h"
#include "game/UI/MysteryBox/MysteryBoxController.h"

namespace Ostrand::UI {

struct UIRewardScreenEvents {
    static inline Engine::GlobalEvent<> OnScreenClosed;
};

class RewardScreenTitle final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RewardScreenTitle>& type);

    void SetTitle(Core::ERewardType type);

private:
    Engine::LocalizedString defaultKey;
    Engine::LocalizedString itemKey;
    Engine::LocalizedString skinKey;
    Engine::LocalizedString trailKey;
    Engine::Ref<Engine::Label> title;
};

/// Shows what the player has just been given, out of a box or not: `Show` it, then call one `Init`. It grants nothing.
class RewardPanel final : public Velmor::Core::SingletonBehaviour<RewardPanel> {
public:
    static void Describe(Engine::TypeBuilder<RewardPanel>& type);

    RewardPanel& Show(bool instant = false, std::function<void()> closeCallback = {});
    /// From `Show` until it has faded out.
    bool IsShown() const { return GetEntity().IsActiveSelf(); }
    void InitReward(const Velmor::Rewards::ARewardDefinition& reward, const Core::RewardScreenVisuals& visuals = {},
                    bool autoOpen = false);
    void InitMysteryBoxReward(Core::CosmeticRef cosmetic, const Core::RewardScreenVisuals& visuals = {});
    void InitDefaultReward(Core::CosmeticRef cosmetic);
    /// A line under the reward that says why it was given; an `Init` clears it.
    void SetNote(const Engine::LocalizedString& key);

private:
    enum class EBoxState { Closed, Opening, Open };

    void OnCreate() override;
    void OnDisable() override { ClearVisuals(); }
    void Hide();
    void Fade(float alpha);
    void SetShown(bool isShown);
    void ClearVisuals();
    void SetCosmetic(Core::CosmeticRef cosmetic);
    Engine::Routine PlayDefaultFlow();
    Engine::Routine PlayMysteryBoxFlow(Core::RewardScreenVisuals visuals, bool autoOpen);
    void ShowRewardVisuals(Core::ERewardScreenContainer container);
    void ShowAppropriateButtons();
    void HandleOpenBoxClick();
    void HandleEquipClick();
    void HandleDontEquipClick();

    Engine::Ref<RewardScreenTitle> titleLabel;
    Engine::Ref<Engine::CanvasGroup> canvas;
    bool preferRenderImage = false; ///< Shows a trail on the cat, not as its icon.
    Engine::Ref<Engine::Entity> playerRenderImage;
    float openBoxButtonShowDelay = 1;
    float endButtonsShowDelay = 1;
    Engine::Ref<Engine::Entity> claimButton;
    Engine::Ref<Engine::Entity> openBoxButton;
    Engine::Ref<Engine::Entity> equipButton;
    Engine::Ref<Engine::Entity> dontEquipButton;
    Engine::Ref<Engine::Entity> mysteryBoxVisuals;
    Engine::Ref<Core::MysteryBoxController> mysteryBoxController;
    float delayAfterBoxOpen = 0;
    Engine::Ref<Engine::Entity> defaultVisuals;
    Engine::Ref<Engine::Image> rewardIcon;
    Engine::Ref<Engine::Transform> panelParent;
    Engine::Ref<Engine::Label> amountLabel;
    Engine::Ref<Engine::Label> noteLabel;

    int _rewardAmount = 0;
    /// What the amount label reads for a reward that is not counted out in items.
    std::string _rewardText;
    Engine::Tween _fadeTween;
    EBoxState _boxState = EBoxState::Closed;
    Core::CosmeticRef _cosmetic;
    std::function<void()> _closeCallback;
};

}
