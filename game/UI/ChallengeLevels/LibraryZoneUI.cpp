/*
 * Drives one zone block of the challenge library and the level cells inside it. InitZone sets the
 * texts, covers and button handler, and SetZone then applies the saved progress to the cells and
 * switches between the locked and unlocked parents. Both count the zone's wins to tell the cells
 * whether super levels may be played. A locked zone shows how many main levels are left and, if it
 * is next in line, a button that opens it for an advert.
 */
#include "game/UI/ChallengeLevels/LibraryZoneUI.h"

#include "engine/Scene/Entity.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Ads::AdsHelper;
using Core::ProgressProviderUtility;
using Core::GameUtility::SetActive;

ENGINE_TYPE(LibraryZoneUI, Component);

void LibraryZoneUI::Describe(TypeBuilder<LibraryZoneUI>& type) {
    type.Field("zoneIndex", &LibraryZoneUI::zoneIndex)
        .Field("lockedParent", &LibraryZoneUI::lockedParent)
        .Field("unlockedParent", &LibraryZoneUI::unlockedParent)
        .Field("lockedZoneIndexLocalizeEvent", &LibraryZoneUI::lockedZoneIndexLocalizeEvent)
        .Field("lockedZoneUnlockLocalizeEvent", &LibraryZoneUI::lockedZoneUnlockLocalizeEvent)
        .Field("unlockedZoneIndexLocalizeEvent", &LibraryZoneUI::unlockedZoneIndexLocalizeEvent)
        .Field("zoneIndexText", &LibraryZoneUI::zoneIndexText)
        .Field("zoneUnlockText", &LibraryZoneUI::zoneUnlockText)
        .Field("zoneUnlockNextText", &LibraryZoneUI::zoneUnlockNextText)
        .Field("zoneCoverImage", &LibraryZoneUI::zoneCoverImage)
        .Field("lockedCoverImage", &LibraryZoneUI::lockedCoverImage)
        .Field("unlockButton", &LibraryZoneUI::unlockButton)
        .Field("levels", &LibraryZoneUI::levels);
}

// Shifts every zone by the same distance, so that the first one opens at the saved start level and
// the gaps between zones stay as configured. With a first zone at 10, a start level of 14 and a
// default of 20, the result is 20 + 14 - 10 = 24. Without a database or zones nothing is
// subtracted.
int LibraryZoneUI::GetZoneUnlockLevel(int defaultUnlockLevel) {
    const auto db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    const int firstZoneLevel = db && db->GetNumOfAllZones() > 0 ? db->GetZoneData(0).baseData->zoneUnlockLevel : 0;
    return defaultUnlockLevel + Core::SaveGameSystem::Read().ChallengeLevel_StartLevelIndex - firstZoneLevel;
}

// Call this before SetZone, which relies on the zoneIndex stored here. It also subscribes the
// unlock button's handler.
void LibraryZoneUI::InitZone(const CLZoneData& data, int index) {
    _db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    zoneIndex = index;
    const TextVariables indexVariables{{"Index", Json(index + 1)}};
    if (lockedZoneIndexLocalizeEvent) lockedZoneIndexLocalizeEvent->SetKey(zoneIndexText, indexVariables);
    if (unlockedZoneIndexLocalizeEvent) unlockedZoneIndexLocalizeEvent->SetKey(zoneIndexText, indexVariables);
    ShowLevelsToGo(data);
    if (zoneCoverImage) zoneCoverImage->SetSprite(data.baseData->zoneCoverImage);
    if (lockedCoverImage) lockedCoverImage->SetSprite(data.baseData->zoneCoverImage);
    if (unlockButton) unlockButton->OnClick.Subscribe(this, &LibraryZoneUI::HandleUnlockButton);
    const int succeeded = data.liveData().GetNumOfSucceededLevels();
    const bool unlockable = succeeded >= SuperChallengeUnlockSucceededLevels;
    Log::Info("Super challenge succeed level count: {0}", succeeded);
    Log::Info("Super challenge unlockable: {}", unlockable ? "True" : "False");
    // The cells and the level data may differ in number; the loop stops at the shorter list, and
    // surplus cells are left untouched.
    for (size_t i = 0; i < levels.size() && i < data.baseData->levels.size(); ++i)
        levels[i]->InitLevel(*data.baseData->levels[i], unlockable);
}

void LibraryZoneUI::SetZone(const CLZoneData& data, int lastUnlockedZoneIndex) {
    const CLZoneLiveData& live = data.liveData();
    // Whether a super level plays without an advert follows the zone as it is now.
    const bool unlockable = live.GetNumOfSucceededLevels() >= SuperChallengeUnlockSucceededLevels;
    for (size_t i = 0; i < levels.size() && i < data.baseData->levels.size() && i < live.levels.size(); ++i) {
        // InitLevel comes first because SetStatus reads the unlockable flag that it stores.
        levels[i]->InitLevel(*data.baseData->levels[i], unlockable);
        levels[i]->SetStatus(live.levels[i], *data.baseData->levels[i]);
    }
    _isUnlocked = live.isUnlocked;
    _isUnlocked ? UnlockZoneUI() : LockZoneUI();
    ShowLevelsToGo(data);
    // Only the zone right after the last unlocked one is offered: if that is index 1, index 2 gets
    // the button and index 3 does not.
    if (unlockButton) unlockButton->GetEntity().SetActive(!_isUnlocked && zoneIndex == lastUnlockedZoneIndex + 1);
}

// After the thirtieth the main levels come round again, so a zone's level number can be one that no level shows: the
// count of wins to go reads the same whichever levels they are. A zone opens once the main level played is its own.
void LibraryZoneUI::ShowLevelsToGo(const CLZoneData& data) {
    if (!lockedZoneUnlockLocalizeEvent || !ProgressProviderUtility::MainLevelsProgressProvider()) return;
    // For a zone that opens at level 24, after is 23. A player on main level 21 has won 20, so 3
    // are left.
    const int after = GetZoneUnlockLevel(data.baseData->zoneUnlockLevel) - 1;
    const int won = ProgressProviderUtility::MainLevel() - 1;
    // The floor of 1 covers a zone whose level is already reached but which is still drawn as
    // locked. One left also selects the separate text for the next level.
    const int left = std::max(after - won, 1);
    lockedZoneUnlockLocalizeEvent->SetKey(left == 1 ? zoneUnlockNextText : zoneUnlockText,
                                          {{"Index", Json(zoneIndex + 1)}, {"X", Json(after)}, {"left", Json(left)}});
}

void LibraryZoneUI::UnlockZoneUI() {
    SetActive(unlockedParent, true);
    SetActive(lockedParent, false);
}

void LibraryZoneUI::LockZoneUI() {
    SetActive(unlockedParent, false);
    SetActive(lockedParent, true);
}

// Searches by the levelIndex that InitLevel gave each cell, not by position in the list, and
// returns null if no cell has it. Cells that were never initialised still carry index 0.
Ref<LibraryLevelUI> LibraryZoneUI::GetLevel(int levelIndex) const {
    const auto found =
        std::ranges::find(levels, levelIndex, [](const Ref<LibraryLevelUI>& level) { return level->levelIndex; });
    return found == levels.end() ? nullptr : *found;
}

void LibraryZoneUI::HandleUnlockButton() {
    AdsHelper::ShowRewardedVideo(this, "UnlockChallengeLevelsZone", [this] {
        // The zone is unlocked before OnShowLibrary is raised, so that listeners run after the
        // change. Without a database the event is still raised.
        if (_db) _db->UnlockZoneForAdvert(zoneIndex);
        ChallengeLevelEvents::OnShowLibrary();
    });
}

}
