/*
 * Runs the friend invitation from its opening to its reward. The card turns its button clicks into
 * global events, and the pop-up listens to them, so neither click handler needs a reference to the
 * other object. The pop-up opens either from the level-start queue, through StartAction, or from
 * the home screen's button, through EnableInvitePopup. A queued run must end in OnActionFinished,
 * whether it opens nothing, is closed by the player or waits for the reward panel. The shown
 * levels and the claimed state are kept by the invite system and decide what opens and which card
 * is seen.
 */
#include "game/UI/FriendInvite/FriendInviteScreens.h"

#include "engine/Core/Log.h"
#include "engine/Scene/Entity.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/FriendInvite/FriendInviteSystem.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"
#include "game/UI/RewardPanel/RewardPanel.h"

#include <algorithm>

namespace Ostrand::Friends {

using namespace Engine;
using Tracking::EventIds;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;

ENGINE_TYPE(FriendInviteSharePopUp, Component);
ENGINE_TYPE(FriendInvitePopUp, Component);
ENGINE_TYPE(FriendInviteHomeScreenButton, Component);

namespace {

void SetGroup(CanvasGroup* group, bool isShown) {
    if (group) group->SetShown(isShown);
}

// Gives 0 while there is no main progress provider; no positive appear level is at or below that,
// so nothing opens by itself.
int MainLevelNumber() {
    const auto main = Core::ProgressProviderUtility::MainLevelsProgressProvider();
    return main ? main->CurrentLevel() : 0;
}

}

// --- The card.

void FriendInviteSharePopUp::Describe(TypeBuilder<FriendInviteSharePopUp>& type) {
    type.Field("unClaimedRewardString", &FriendInviteSharePopUp::unClaimedRewardString)
        .Field("claimedRewardString", &FriendInviteSharePopUp::claimedRewardString)
        .Field("unclaimedMysteryBox", &FriendInviteSharePopUp::unclaimedMysteryBox)
        .Field("claimedMysteryBox", &FriendInviteSharePopUp::claimedMysteryBox)
        .Field("infoText", &FriendInviteSharePopUp::infoText)
        .Field("mysteryBoxInfo", &FriendInviteSharePopUp::mysteryBoxInfo)
        .Field("sharePopupCloseButton", &FriendInviteSharePopUp::sharePopupCloseButton)
        .Field("backGroundCloseButton", &FriendInviteSharePopUp::backGroundCloseButton)
        .Field("inviteButton", &FriendInviteSharePopUp::inviteButton);
}

void FriendInviteSharePopUp::OnCreate() {
    for (const Ref<Button>& close : {sharePopupCloseButton, backGroundCloseButton})
        if (close) close->OnClick.Subscribe(this, &FriendInviteSharePopUp::HandleClose);
    if (inviteButton) inviteButton->OnClick.Subscribe(this, [] { OnInviteButtonClicked(); });
}

void FriendInviteSharePopUp::HandleClose() {
    // The click is tracked before the event, which makes the pop-up close and deactivate this
    // card.
    Track::Automatic(EventIds::QM00125);
    OnCloseButtonClicked();
}

// Swaps the card between its two states: the unclaimed box and its info go together, and the
// claimed box takes their place. Call it before the card is shown, since the card does not look up
// the claimed state itself.
void FriendInviteSharePopUp::SetInvitePopUp(bool isRewardClaimed) {
    if (infoText) infoText->SetText(isRewardClaimed ? claimedRewardString.Get() : unClaimedRewardString.Get());
    if (unclaimedMysteryBox) unclaimedMysteryBox->SetActive(!isRewardClaimed);
    if (mysteryBoxInfo) mysteryBoxInfo->SetActive(!isRewardClaimed);
    if (claimedMysteryBox) claimedMysteryBox->SetActive(isRewardClaimed);
}

// --- The invitation.

void FriendInvitePopUp::Describe(TypeBuilder<FriendInvitePopUp>& type) {
    type.Field("catFoodReward", &FriendInvitePopUp::catFoodReward)
        .Field("rewardScreenVisuals", &FriendInvitePopUp::rewardScreenVisuals)
        .Field("invitePopup", &FriendInvitePopUp::invitePopup)
        .Field("canvasGroup", &FriendInvitePopUp::canvasGroup);
}

FriendInviteSystem* FriendInvitePopUp::System() {
    // The system is looked up on first use and again as long as the lookup has found nothing, so
    // callers still have to check for null.
    if (!_friendInviteSystem) _friendInviteSystem = SystemProvider::Get<FriendInviteSystem>();
    return _friendInviteSystem.Get();
}

void FriendInvitePopUp::OnCreate() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &FriendInvitePopUp::AddSelfToStartQueue);
    FriendInviteSharePopUp::OnCloseButtonClicked.Subscribe(this, &FriendInvitePopUp::HandleExitButtonClicked);
    FriendInviteSharePopUp::OnInviteButtonClicked.Subscribe(this, &FriendInvitePopUp::HandleInviteButtonClicked);
    _isSessionFirstLoad = true;
    SetShown(false);
}

// Joins the queue at each normal level load without checking whether the pop-up is due;
// StartAction decides that when its turn comes.
void FriendInvitePopUp::AddSelfToStartQueue(int) {
    if (const Ref<Core::ActionQueueSystem> queue = SystemProvider::Get<Core::ActionQueueSystem>())
        queue->AddAction(*this);
}

int FriendInvitePopUp::NextApplicableLevel(const std::vector<int>& appearLevels, const std::vector<int>& shownLevels,
                                           int level) {
    int next = 0;
    // With appear levels 5, 10 and 20, level 12 and 5 already shown, the result is 10; once 10 is
    // shown too, it is 0. The list may be in any order. If 10 was shown but 5 was not, 5 is still
    // found, so a missed level can open later.
    for (const int appear : appearLevels)
        if (appear <= level && appear > next && std::ranges::find(shownLevels, appear) == shownLevels.end())
            next = appear;
    return next;
}

void FriendInvitePopUp::StartAction() {
    FriendInviteSystem* system = System();
    const int level = MainLevelNumber();
    const std::vector<int> shown = FriendInviteSystem::FriendInviteShownLevels();
    const bool isSkipped =
        std::ranges::find(shown, level) != shown.end() || FriendInviteSystem::IsFriendInviteRewardClaimed();
    // The first run after OnCreate opens nothing and records nothing, so its level stays due. With
    // 5 as the one appear level, a first run at level 5 passes, and a run at level 6 then finds 5.
    if (system && FriendInviteSystem::GetFriendInviteRemoteConfig().IsFeatureEnabled && !isSkipped &&
        !_isSessionFirstLoad) {
        if (const int next = NextApplicableLevel(system->InvitePopUpAppearLevels(), shown, level); next > 0) {
            // The appear level is recorded, not the current one. Recording 6 instead of 5 would
            // leave 5 unshown, and it would be found again at level 7.
            FriendInviteSystem::AddFriendInviteShownLevel(next);
            EnableInvitePopup(true);
            _isSessionFirstLoad = false;
            // The action stays unfinished here; CloseFriendInvite reports its end when the pop-up
            // closes.
            return;
        }
    }
    _isSessionFirstLoad = false;
    // Nothing was opened, so no close will follow to report the end of the action.
    OnActionFinished();
}

void FriendInvitePopUp::EnableInvitePopup(bool autoOpened) {
    _isAutoOpenedPanel = autoOpened;
    const bool isClaimed = FriendInviteSystem::IsFriendInviteRewardClaimed();
    if (autoOpened && isClaimed) Track::Automatic(EventIds::QM00124);
    SetShown(true);
    if (invitePopup) {
        // The card gets its state before it is activated, so it does not appear with the look of
        // an earlier opening.
        invitePopup->SetInvitePopUp(isClaimed);
        invitePopup->GetEntity().SetActive(true);
    }
}

void FriendInvitePopUp::HandleInviteButtonClicked() {
    FriendInviteSystem* system = System();
    if (!system) return Log::Error("The friend invite system is missing.");
    system->ShareFriendInvite(MainLevelNumber());
    // With the reward already claimed there is nothing more to give, so sharing just hides the
    // pop-up. This test has to come before the claim below, or the first invitation would end here
    // as well.
    if (FriendInviteSystem::IsFriendInviteRewardClaimed()) return SetShown(false);
    // The reward comes as the share sheet opens, whether or not anything is sent.
    if (invitePopup) invitePopup->GetEntity().SetActive(false);
    system->ClaimFriendInviteReward();
    const Ref<Velmor::Rewards::ARewardDefinition> reward = catFoodReward.Resolve();
    const Ref<UI::RewardPanel> panel = UI::RewardPanel::Instance();
    // Without a reward or a panel no callback would ever come, so the pop-up closes at once.
    if (!reward || !panel) return CloseFriendInvite();
    // The pop-up's group stays shown behind the reward panel, with the card switched off. Closing,
    // and with it the end of the action, waits for the panel's callback, which first checks that
    // the pop-up still exists.
    panel
        ->Show(false,
               [self = Ref(this)] {
                   if (self) self->CloseFriendInvite();
               })
        .InitReward(*reward, rewardScreenVisuals);
}

void FriendInvitePopUp::HandleExitButtonClicked() {
    CloseFriendInvite();
}

void FriendInvitePopUp::CloseFriendInvite() {
    OnActionFinished();
    SetShown(false);
}

void FriendInvitePopUp::SetShown(bool isShown) {
    SetGroup(canvasGroup.Get(), isShown);
    // Hiding also switches the card off. Showing does not switch it on; EnableInvitePopup does
    // that after setting its state.
    if (!isShown && invitePopup) invitePopup->GetEntity().SetActive(false);
}

// --- The home screen's button.

void FriendInviteHomeScreenButton::Describe(TypeBuilder<FriendInviteHomeScreenButton>& type) {
    type.Field("canvasGroup", &FriendInviteHomeScreenButton::canvasGroup)
        .Field("inviteButton", &FriendInviteHomeScreenButton::inviteButton)
        .Field("friendInvitePopUp", &FriendInviteHomeScreenButton::friendInvitePopUp);
}

void FriendInviteHomeScreenButton::OnCreate() {
    Core::LevelEvents::OnPopUpTriggerPointReached.Subscribe(this,
                                                            &FriendInviteHomeScreenButton::HandleOnMainLevelLoaded);
    if (inviteButton) inviteButton->OnClick.Subscribe(this, &FriendInviteHomeScreenButton::HandleClick);
    // The button stays hidden until the trigger event brings a level to judge.
    DisableButton();
}

void FriendInviteHomeScreenButton::HandleOnMainLevelLoaded(int levelIndex) {
    const FriendInviteConfigData config = FriendInviteSystem::GetFriendInviteRemoteConfig();
    const int gate = Core::ExperienceReworkRemoteConfigParameter::QuestReworkConfig().HudButtonsEnableLevel;
    // The event carries an index that starts at 0, while the configured levels start at 1: index 9
    // is level 10.
    const int level = levelIndex + 1;
    // Both thresholds must be reached, so the higher one counts. With an appear level of 8 and a
    // gate of 12, level 11 still hides the button and level 12 shows it.
    config.IsFeatureEnabled&& level >= config.HudIconAppearLevel&& level >= gate ? EnableButton() : DisableButton();
}

void FriendInviteHomeScreenButton::EnableButton() {
    SetGroup(canvasGroup.Get(), true);
}

void FriendInviteHomeScreenButton::DisableButton() {
    SetGroup(canvasGroup.Get(), false);
}

void FriendInviteHomeScreenButton::HandleClick() {
    Track::Automatic(EventIds::QM00122);
    // Opening by hand does not touch the shown levels, so it uses up none of the automatic
    // openings.
    if (friendInvitePopUp) friendInvitePopUp->EnableInvitePopup(false);
}

}
