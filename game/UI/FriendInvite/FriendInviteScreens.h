#pragma once

#include "engine/Localization/LocalizedString.h"
#include "engine/Scene/Component.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "game/Systems/LevelActionQueue/IActionQueueable.h"
#include "game/UI/MysteryBox/MysteryBoxVisuals.h"

namespace Ostrand::Friends {

class FriendInviteSystem;

/// The card that asks the player to invite a friend, with the reward that the first invitation brings.
class FriendInviteSharePopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FriendInviteSharePopUp>& type);

    static inline Engine::GlobalEvent<> OnCloseButtonClicked;
    static inline Engine::GlobalEvent<> OnInviteButtonClicked;

    void SetInvitePopUp(bool isRewardClaimed);

private:
    void OnCreate() override;
    void HandleClose();

    Engine::LocalizedString unClaimedRewardString;
    Engine::LocalizedString claimedRewardString;
    Engine::Ref<Engine::Entity> unclaimedMysteryBox;
    Engine::Ref<Engine::Entity> claimedMysteryBox;
    Engine::Ref<Engine::Label> infoText;
    Engine::Ref<Engine::Entity> mysteryBoxInfo;
    Engine::Ref<Engine::Button> sharePopupCloseButton;
    Engine::Ref<Engine::Button> backGroundCloseButton;
    Engine::Ref<Engine::Button> inviteButton;
};

/// The invitation over the level: opened by itself at its levels as part of the level's start, or by the home
/// screen's button.
class FriendInvitePopUp final : public Engine::Component, public Core::IActionQueueable {
public:
    static void Describe(Engine::TypeBuilder<FriendInvitePopUp>& type);

    Core::EQueueType ActionQueueType() const override { return Core::EQueueType::LevelStart; }
    void StartAction() override;
    void EnableInvitePopup(bool autoOpened);
    void AddSelfToStartQueue(int levelIndex);
    /// The level that the pop-up opens for by itself at main level `level`: the highest appear level not above it that
    /// has not opened yet, or 0.
    static int NextApplicableLevel(const std::vector<int>& appearLevels, const std::vector<int>& shownLevels,
                                   int level);

private:
    void OnCreate() override;
    void HandleInviteButtonClicked();
    void HandleExitButtonClicked();
    void CloseFriendInvite();
    void SetShown(bool isShown);
    FriendInviteSystem* System();

    Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition> catFoodReward;
    Core::RewardScreenVisuals rewardScreenVisuals;
    Engine::Ref<FriendInviteSharePopUp> invitePopup;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<FriendInviteSystem> _friendInviteSystem;
    bool _isSessionFirstLoad = true;
    bool _isAutoOpenedPanel = false;
};

/// The home screen's button that opens the invitation, from its level on.
class FriendInviteHomeScreenButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FriendInviteHomeScreenButton>& type);

    void EnableButton();
    void DisableButton();

private:
    void OnCreate() override;
    void HandleOnMainLevelLoaded(int levelIndex);
    void HandleClick();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> inviteButton;
    Engine::Ref<FriendInvitePopUp> friendInvitePopUp;
};

}
