/*
 * Runs the loss screen, from choosing its buttons to raising the level event that the player's
 * press asks for. EnablePanel stores the checkpoint number, sets the buttons from it, shows the
 * screen and unloads the level behind it. The handlers change no level themselves: they raise
 * restart, revive or skip requests on LevelEvents. The skin preview is turned on by EnablePanel
 * and off by OnDisable.
 */
#include "game/UI/LevelEnd/LevelFailPanel.h"

#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::LevelEvents;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(LevelFailPanel, UIGroup);

namespace {

constexpr const char* RevivePlacement = "multistage_level_fail_screen";

// Looked up on each call and dereferenced unchecked, so the economy system must be registered
// before a fail screen or a coin caption is set up.
Economy::EconomySystem& LevelEndEconomy() {
    return *SystemProvider::Get<Economy::EconomySystem>();
}

}

// Without a checkpoint only the large try-again button shows, whatever the economy offers. With
// one, the small button joins exactly one revive button: For(true, true) gives small plus coins,
// For(false, true) gives small plus advert, and For(true, false) gives large alone.
ReviveChoice ReviveChoice::For(bool isCoinRevive, bool hasCheckpoint) {
    ReviveChoice choice;
    choice.isCoinRevive = isCoinRevive;
    choice.showsLargeTryAgain = !hasCheckpoint;
    choice.showsSmallTryAgain = hasCheckpoint;
    choice.showsReviveWithRv = hasCheckpoint && !choice.isCoinRevive;
    choice.showsReviveWithCoins = hasCheckpoint && choice.isCoinRevive;
    return choice;
}

void PreviewWornSkin() {
    Core::UIPreviewPlayerEvents::OnShowPreview(Core::UICosmeticShowArgs::Instant(
        SystemProvider::Get<Core::CosmeticsSystem>()->WornSkin()->Id(), Velmor::Core::DefinitionId::Invalid));
}

// The price is read from the economy at the moment of the call, so a caption that is already on
// screen does not follow a later change. The word "Revive" and a price of 200 give "Revive", the
// coin sprite, then "200".
std::string ReviveWithCoinsCaption(const std::string& word) {
    return fmt::format("{0} <sprite name=\"Icon_Reward_Coin\"> {1}", word, LevelEndEconomy().GetReviveCoinCost());
}

void LevelFailPanel::Describe(TypeBuilder<LevelFailPanel>& type) {
    type.Base<UIGroup>()
        .Field("tryAgainLargeButton", &LevelFailPanel::tryAgainLargeButton)
        .Field("tryAgainSmallButton", &LevelFailPanel::tryAgainSmallButton)
        .Field("reviveWithRvButton", &LevelFailPanel::reviveWithRvButton)
        .Field("reviveWithCoinsButton", &LevelFailPanel::reviveWithCoinsButton)
        .Field("skipLevelButton", &LevelFailPanel::skipLevelButton)
        .Field("reviveWithCoinsText", &LevelFailPanel::reviveWithCoinsText)
        .Field("sprCatIcons", &LevelFailPanel::sprCatIcons)
        .Field("imgCat", &LevelFailPanel::imgCat)
        .Field("uiCtrl_ImgCage", &LevelFailPanel::uiCtrl_ImgCage)
        .Field("reviveLocalizedString", &LevelFailPanel::reviveLocalizedString)
        .Field("lastReachedRoomNumber", &LevelFailPanel::lastReachedRoomNumber)
        .Field("reviveTimer", &LevelFailPanel::reviveTimer);
    type.Method("HandleOnTimerEnd", &LevelFailPanel::HandleOnTimerEnd);
}

void LevelFailPanel::OnCreate() {
    UIGroup::OnCreate();
    tryAgainLargeButton->OnClick.Subscribe(this, &LevelFailPanel::HandleTryAgain);
    tryAgainSmallButton->OnClick.Subscribe(this, &LevelFailPanel::HandleTryAgain);
    reviveWithRvButton->OnClick.Subscribe(this, &LevelFailPanel::HandleReviveWithRv);
    reviveWithCoinsButton->OnClick.Subscribe(this, &LevelFailPanel::HandleReviveWithCoins);
    skipLevelButton->OnClick.Subscribe(this, &LevelFailPanel::HandleSkip);
}

// The room number must be stored before SetButtons, which reads the field to decide whether there
// is a checkpoint.
void LevelFailPanel::EnablePanel(int roomNumber, Core::ELevelType levelType) {
    lastReachedRoomNumber = roomNumber;
    SetButtons();
    const int fails = Core::SaveGameSystem::GetFailCountForLevel(Core::ProgressProviderUtility::MainLevelIndex());
    // More than one fail is needed, so a multi-stage level offers the skip from a count of 2 on;
    // other level types do not offer it at any count.
    skipLevelButton->GetEntity().SetActive(levelType == Core::ELevelType::MultiStage && fails > 1);
    Show();
    PreviewWornSkin();
    if (const auto levelManager = Velmor::LevelManagement::LevelManagerUtility::LevelManager())
        levelManager->UnloadCurrentLevel();
}

// Balances the preview that EnablePanel started, however the panel comes to be disabled.
void LevelFailPanel::OnDisable() {
    UIGroup::OnDisable();
    Core::UIPreviewPlayerEvents::OnHidePreview();
}

void LevelFailPanel::SetButtons() {
    // Room 0 means no checkpoint, so room 1 is the first that can be revived at.
    const ReviveChoice choice = ReviveChoice::For(LevelEndEconomy().IsCoinReviveOffered(), lastReachedRoomNumber > 0);
    if (choice.isCoinRevive) reviveWithCoinsText->SetText(ReviveWithCoinsCaption(reviveLocalizedString.Get()));
    tryAgainLargeButton->GetEntity().SetActive(choice.showsLargeTryAgain);
    tryAgainSmallButton->GetEntity().SetActive(choice.showsSmallTryAgain);
    reviveWithRvButton->GetEntity().SetActive(choice.showsReviveWithRv);
    reviveWithCoinsButton->GetEntity().SetActive(choice.showsReviveWithCoins);
    // The timer is optional, and it is active only beside a revive button; a screen that offers
    // just try again has no countdown.
    if (reviveTimer) reviveTimer->GetEntity().SetActive(choice.showsReviveWithRv || choice.showsReviveWithCoins);
}

// An index outside the icon list logs a warning and leaves both the picture and the cage as they
// were. With three icons, 0 to 2 are accepted and 3 is refused.
void LevelFailPanel::SetCatImage(int index) {
    if (index < 0 || static_cast<size_t>(index) >= sprCatIcons.size())
        return Log::Warning("Invalid cat icon index: {0}", index);
    imgCat->SetSprite(sprCatIcons[static_cast<size_t>(index)]);
    if (uiCtrl_ImgCage) uiCtrl_ImgCage->GetEntity().SetActive(index == 0);
}

// Running out of time raises the same request as pressing try again.
void LevelFailPanel::HandleOnTimerEnd() {
    LevelEvents::OnRestartLevelRequested();
}

void LevelFailPanel::HandleTryAgain() {
    LevelEvents::OnRestartLevelRequested();
}

void LevelFailPanel::HandleReviveWithRv() {
    // The revive is requested only from the callback handed to the advert helper, not on the press
    // itself. The callback captures nothing, so it reads no panel state when it runs.
    Ads::AdsHelper::ShowRewardedVideo(this, RevivePlacement, [] { LevelEvents::OnReviveLevelRequested(); });
}

void LevelFailPanel::HandleReviveWithCoins() {
    // Payment comes first, and the revive is requested only if it succeeds; a refused payment
    // raises no level event from here.
    if (LevelEndEconomy().TryPayForRevive()) LevelEvents::OnReviveLevelRequested();
}

void LevelFailPanel::HandleSkip() {
    Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00133);
    LevelEvents::OnSkipLevelRequested();
}

}
