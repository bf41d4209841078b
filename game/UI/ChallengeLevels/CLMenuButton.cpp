/*
 * Gives the challenge button one of three looks: absent, locked or unlocked, the last with a mark
 * when something new waits. CLMenuButton only switches entities, while ChallengeHomeScreenButton
 * decides which look applies. The events it listens to all lead to Refresh, which works the look
 * out from scratch, so they may repeat or come in any order. Taps only raise events for the
 * library or the teaser.
 */
#include "game/UI/ChallengeLevels/CLMenuButton.h"

#include "engine/Core/Async/Wait.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::LevelEvents;
using Core::SaveGameSystem;

ENGINE_TYPE(CLMenuButton, Component);
ENGINE_TYPE(ChallengeHomeScreenButton, Component);

void CLMenuButton::Describe(TypeBuilder<CLMenuButton>& type) {
    type.Field("exclamationMark", &CLMenuButton::exclamationMark)
        .Field("buttonParent", &CLMenuButton::buttonParent)
        .Field("lockedButton", &CLMenuButton::lockedButton)
        .Field("unLockedButton", &CLMenuButton::unLockedButton)
        .Field("lockedText", &CLMenuButton::lockedText)
        .Field("lockedTextLocalized", &CLMenuButton::lockedTextLocalized);
}

// The first zone opens once the stored start level is reached: after the level before it, as the teaser says.
void CLMenuButton::EnableLockedButton() {
    // The parent is switched on as well, since a button under an inactive parent wouldn't show.
    buttonParent->GetEntity().SetActive(true);
    lockedButton->GetEntity().SetActive(true);
    unLockedButton->GetEntity().SetActive(false);
    // A start level of 20 puts 19 into the text.
    lockedText->SetKey(lockedTextLocalized,
                       {{"level", Json(SaveGameSystem::Read().ChallengeLevel_StartLevelIndex - 1)}});
}

void CLMenuButton::EnableUnLockedButton() {
    buttonParent->GetEntity().SetActive(true);
    lockedButton->GetEntity().SetActive(false);
    unLockedButton->GetEntity().SetActive(true);
}

void CLMenuButton::DisableButtons() {
    // The parent keeps its state; the two Enable methods switch it on when they need it.
    lockedButton->GetEntity().SetActive(false);
    unLockedButton->GetEntity().SetActive(false);
}

void CLMenuButton::EnableUnExclamationMark() {
    // The mark is optional, and a button without one skips this.
    if (exclamationMark) exclamationMark->SetActive(true);
}

void CLMenuButton::DisableUnExclamationMark() {
    if (exclamationMark) exclamationMark->SetActive(false);
}

void ChallengeHomeScreenButton::Describe(TypeBuilder<ChallengeHomeScreenButton>& type) {
    type.Field("menuButton", &ChallengeHomeScreenButton::menuButton);
}

void ChallengeHomeScreenButton::OnCreate() {
    // Both buttons are wired once, here. Refresh later changes only which of them is active, so no
    // subscription has to follow the look.
    menuButton->UnLockedButton().OnClick.Subscribe(this, &ChallengeHomeScreenButton::OpenLibrary);
    menuButton->LockedButton().OnClick.Subscribe(this, &ChallengeHomeScreenButton::ShowTeaser);
    // The home buttons' refresh also opens the zones that the player has reached: look once that is done.
    LevelEvents::OnHUDButtonsRefreshed.Subscribe(this, [this] { CallAfterReal(*this, 0, [this] { Refresh(); }); });
    // The number that this event carries is dropped, because Refresh looks at all the zones
    // anyway.
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, [this](int) { Refresh(); });
    Velmor::LevelManagement::LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this,
                                                                                &ChallengeHomeScreenButton::Refresh);
    ChallengeLevelEvents::OnZoneUnlockedWithRV.Subscribe(this, [this](int) { Refresh(); });
    ChallengeLevelEvents::OnLevelSuccsess.Subscribe(this, &ChallengeHomeScreenButton::Refresh);
}

void ChallengeHomeScreenButton::Refresh() {
    const bool isNavBarShown = Velmor::Systems::SystemProvider::Get<NavBar::NavBarSystem>()->IsEnabled();
    // Cleared before any return, so that a mark from an earlier look can't linger. Only the
    // unlocked branch at the end sets it again.
    menuButton->DisableUnExclamationMark();
    // Each of these conditions alone removes the button: challenge levels not started, the
    // navigation bar in use, or a challenge level being played. The check stands before the
    // database is fetched.
    if (!ChallengeLevelsDB::IsStarted() || isNavBarShown || Core::ProgressProviderUtility::IsPlayingChallengeLevels())
        return menuButton->DisableButtons();

    const Ref<ChallengeLevelsDB> db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    const auto& zones = db->GetZones();
    const auto isOpen = [](const CLZoneData& zone) { return zone.liveData().isUnlocked; };
    // This also holds for an empty list, so having no zones at all shows the locked button.
    if (std::ranges::none_of(zones, isOpen)) {
        menuButton->EnableLockedButton();
        const ChallengeLevelConfigData config = ChallengeLevelRemoteConfigParameter::Selected();
        // The locked button stays visible either way; this decides only whether it reacts. With
        // early access enabled and an index of 10, main level 9 leaves it inert and level 10 makes
        // it open the teaser.
        menuButton->LockedButton().SetInteractable(config.IsEarlyAccessEnabled &&
                                                   Core::ProgressProviderUtility::MainLevel() >=
                                                       SaveGameSystem::Read().ChallengeLevel_EarlyAccessLevelIndex);
        return;
    }
    menuButton->EnableUnLockedButton();
    // A level counts as new only inside an open zone. If every level of the open zones has been
    // played and a locked zone still holds unplayed ones, no mark appears. An open zone without
    // levels adds none either.
    const bool isAnyNew = std::ranges::any_of(zones, [&](const CLZoneData& zone) {
        return isOpen(zone) && std::ranges::any_of(zone.liveData().levels, [](const CLLevelLiveData& level) {
                   return level.state == ChallengeLevelState::NeverPlayed;
               });
    });
    if (isAnyNew) menuButton->EnableUnExclamationMark();
}

void ChallengeHomeScreenButton::OpenLibrary() {
    ChallengeLevelEvents::OnShowLibrary();
}

// Reached from the locked button, whose readiness for taps Refresh sets.
void ChallengeHomeScreenButton::ShowTeaser() {
    ChallengeLevelEvents::OnShowForeshadow();
}

}
