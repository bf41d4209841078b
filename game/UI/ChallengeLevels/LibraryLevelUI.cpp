/*
 * Drives one level cell of the challenge library, from its icon and number to its buttons.
 * InitLevel stores the level's data and whether its super challenge may be played, then SetStatus
 * picks a look from the saved state. Ordinary levels and super levels (isRVLevel) have separate
 * looks, all built on SetLook. Super levels open either by a rewarded video or, when the remote
 * config allows it, by enough wins in the zone. Button handlers raise events and do not write the
 * level's state themselves.
 */
#include "game/UI/ChallengeLevels/LibraryLevelUI.h"

#include "engine/Animation/Tween.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Tracking/Track.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"
#include "game/Systems/ToolTipSystem/ToolTipSystem.h"
#include "game/UI/ChallengeLevels/LibraryZoneUI.h"

#include <algorithm>

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Ads::AdsHelper;
using Core::GameUtility::SetActive;
using Tracking::EventIds;
using Velmor::Tracking::Track;

ENGINE_TYPE(LibraryLevelUI, Component);

namespace {

/// How long the play button of a super level takes to grow in once its video has opened it.
constexpr float PlayButtonGrowSeconds = 0.35f;

}

// Matches are case sensitive and the first one wins, so a name holding both "Museum" and "Lab"
// gets the museum caption. InitLevel treats the empty result as no caption to set.
std::string_view LibraryLevelUI::UnlockCaptionKey(std::string_view assetName) {
    if (assetName.find("Museum") != std::string_view::npos) return LocalizationKeyMuseum;
    if (assetName.find("Office") != std::string_view::npos) return LocalizationKeyOffice;
    if (assetName.find("Lab") != std::string_view::npos) return LocalizationKeyLab;
    if (assetName.find("Store") != std::string_view::npos) return LocalizationKeyStore;
    return {};
}

void LibraryLevelUI::Describe(TypeBuilder<LibraryLevelUI>& type) {
    type.Field("levelImage", &LibraryLevelUI::levelImage)
        .Field("lockIcon", &LibraryLevelUI::lockIcon)
        .Field("completedIcon", &LibraryLevelUI::completedIcon)
        .Field("playButtonGo", &LibraryLevelUI::playButtonGo)
        .Field("replayButtonGo", &LibraryLevelUI::replayButtonGo)
        .Field("unlockButtonGo", &LibraryLevelUI::unlockButtonGo)
        .Field("trophyBadge", &LibraryLevelUI::trophyBadge)
        .Field("superChallengeLevelBadge", &LibraryLevelUI::superChallengeLevelBadge)
        .Field("iterativeSuperChallengeOpen", &LibraryLevelUI::iterativeSuperChallengeOpen)
        .Field("playButtonDisabledSprite", &LibraryLevelUI::playButtonDisabledSprite)
        .Field("playButtonEnabledSprite", &LibraryLevelUI::playButtonEnabledSprite)
        .Field("superChallengeUnlockedText", &LibraryLevelUI::superChallengeUnlockedText)
        .Field("levelNumberText", &LibraryLevelUI::levelNumberText)
        .Field("waitingHint", &LibraryLevelUI::waitingHint);
    // These methods are registered by name, so a rename in C++ alone leaves the string here
    // unchanged.
    type.Method("PlayFirstTime", &LibraryLevelUI::PlayFirstTime)
        .Method("PlayAgainButton", &LibraryLevelUI::PlayAgainButton)
        .Method("HandleUnlockRVButtonClicked", &LibraryLevelUI::HandleUnlockRVButtonClicked)
        .Method("ExplainWaitingSuperLevel", &LibraryLevelUI::ExplainWaitingSuperLevel);
}

void LibraryLevelUI::OnCreate() {}

void LibraryLevelUI::OnEnable() {
    // Wins are followed only while the cell is enabled; SetStatus brings the look up to date for a
    // cell that was disabled meanwhile.
    ChallengeLevelEvents::OnLevelSuccsess.SubscribeWhileEnabled(this, &LibraryLevelUI::HandleLevelSuccess);
}

bool LibraryLevelUI::IsIterativeSuperChallengeOpen() {
    return ChallengeLevelRemoteConfigParameter::Selected().IsIterativeSuperChallengeEnabled;
}

// Has to run before SetStatus, which reads the stored _superChallengeUnlockable, and before
// HandleLevelSuccess, which ignores a cell without _baseData.
void LibraryLevelUI::InitLevel(const CLLevelBaseDataSO& baseData, bool superChallengeUnlockable) {
    _baseData = baseData;
    zoneIndex = baseData.zoneIndex;
    levelIndex = baseData.levelIndex;
    if (levelImage && baseData.levelIcon) levelImage->SetSprite(baseData.levelIcon);
    // Indices count from zero and the player's numbers from one, so index 0 reads "1".
    if (levelNumberText) levelNumberText->SetText(std::to_string(levelIndex + 1));
    const std::string_view key = UnlockCaptionKey(baseData.Name());
    if (superChallengeUnlockedText && !key.empty())
        superChallengeUnlockedText->SetKey(LocalizedString("ChallengeLevels", std::string(key)));
    _superChallengeUnlockable = superChallengeUnlockable;
}

// Sets all seven parts in one go, so no part is left over from the previous look. The arguments
// are positional booleans: check their order against this signature when adding a look. The
// iterativeSuperChallengeOpen object and the play button's sprite are not covered and need their
// own calls.
void LibraryLevelUI::SetLook(bool badge, bool lock, bool trophy, bool unlock, bool play, bool replay, bool completed) {
    SetActive(superChallengeLevelBadge, badge);
    SetActive(lockIcon, lock);
    SetActive(trophyBadge, trophy);
    SetActive(unlockButtonGo, unlock);
    SetActive(playButtonGo, play);
    SetActive(replayButtonGo, replay);
    SetActive(completedIcon, completed);
}

// Changes both the sprite and the interactable flag, so that the button's appearance and its
// response to taps agree. Either component may be absent from the entity.
void LibraryLevelUI::SetPlayButton(bool isEnabled) {
    if (!playButtonGo) return;
    if (const auto image = playButtonGo->GetComponent<Image>())
        image->SetSprite(isEnabled ? playButtonEnabledSprite : playButtonDisabledSprite);
    if (const auto button = playButtonGo->GetComponent<Button>()) button->SetInteractable(isEnabled);
}

void LibraryLevelUI::SetNeverPlayedUI() {
    SetLook(false, false, true, false, true, false, false);
}

void LibraryLevelUI::SetFailedUI() {
    SetLook(false, false, true, false, false, true, false);
}

void LibraryLevelUI::SetSucceededUI() {
    SetLook(false, false, false, false, false, true, true);
}

// Used when wins do not open super levels: the lock and the unlock button show together and the
// play button is hidden, leaving the video as the way in.
void LibraryLevelUI::SetNeverPlayedRVLevel() {
    SetLook(true, true, true, true, false, false, false);
}

// Used while the zone still lacks wins: the play button is visible but disabled, beside the object
// that marks the iterative unlock.
void LibraryLevelUI::SetNeverPlayedRvLevelIterative() {
    SetLook(true, false, true, false, true, false, false);
    SetActive(iterativeSuperChallengeOpen, true);
    SetPlayButton(false);
}

// Also serves super levels that are open but not yet played, whether by video or by wins, since
// they need the same enabled play button.
void LibraryLevelUI::SetFailedRVLevel() {
    SetLook(true, false, true, false, true, false, false);
    SetActive(iterativeSuperChallengeOpen, false);
    SetPlayButton(true);
}

void LibraryLevelUI::SetSucceededRVLevel() {
    SetLook(true, false, false, false, false, true, true);
}

// Works from the general to the particular: lock and play button first, then the look for the
// state. A locked level stops after the first step, whatever its state says.
void LibraryLevelUI::SetStatus(const CLLevelLiveData& live, const CLLevelBaseDataSO& base) {
    _isUnlocked = live.isUnlocked;
    if (levelImage && base.levelIcon) levelImage->SetSprite(base.levelIcon);
    SetActive(lockIcon, !_isUnlocked);
    SetActive(playButtonGo, _isUnlocked);
    if (!_isUnlocked) return;
    if (!base.isRVLevel) {
        switch (live.state) {
        case ChallengeLevelState::NeverPlayed: return SetNeverPlayedUI();
        case ChallengeLevelState::PlayedButNotSucceeded: return SetFailedUI();
        case ChallengeLevelState::Succeeded: return SetSucceededUI();
        // This state adds nothing to an ordinary level, which keeps the lock and play button set
        // above.
        case ChallengeLevelState::UnlockedWithRV: return;
        }
        return;
    }
    switch (live.state) {
    case ChallengeLevelState::NeverPlayed:
        if (!IsIterativeSuperChallengeOpen()) return SetNeverPlayedRVLevel();
        // With iterative unlocking on, the zone's wins decide: at 3 or more the play button is
        // enabled, at 2 it is still disabled.
        return _superChallengeUnlockable ? SetFailedRVLevel() : SetNeverPlayedRvLevelIterative();
    case ChallengeLevelState::PlayedButNotSucceeded:
    case ChallengeLevelState::UnlockedWithRV: return SetFailedRVLevel();
    case ChallengeLevelState::Succeeded: return SetSucceededRVLevel();
    }
}

// Every enabled cell hears of every win, so the checks narrow it down to super levels in a zone
// with enough wins.
void LibraryLevelUI::HandleLevelSuccess() {
    if (!IsIterativeSuperChallengeOpen() || !_baseData || !_baseData->isRVLevel) return;
    const auto db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    if (!db ||
        db->GetZoneLiveData(zoneIndex).GetNumOfSucceededLevels() < LibraryZoneUI::SuperChallengeUnlockSucceededLevels)
        return;
    // The win may have been this very level, in which case it takes the completed look and no
    // unlock is announced.
    if (db->GetLevelLiveData(zoneIndex, levelIndex).state == ChallengeLevelState::Succeeded)
        return SetSucceededRVLevel();
    // Raised again on each later win while this super level remains unbeaten, so listeners can
    // receive it more than once for the same level.
    OnSuperChallengeLevelUnlocked(zoneIndex, levelIndex);
    SetFailedRVLevel();
}

void LibraryLevelUI::PlayFirstTime() {
    if (_isUnlocked) ChallengeLevelEvents::OnLevelLoadRequested(zoneIndex, levelIndex);
}

void LibraryLevelUI::PlayAgainButton() {
    Track::Automatic(EventIds::QM00116);
    PlayFirstTime();
}

void LibraryLevelUI::HandleUnlockRVButtonClicked() {
    if (!_isUnlocked) return;
    // The work sits in the callback, so pressing the button changes nothing by itself.
    AdsHelper::ShowRewardedVideo(this, AdsHelper::AdPlacement_ChallengeLevelStart, [this] {
        OnSuperChallengeLevelUnlocked(zoneIndex, levelIndex);
        SetActive(unlockButtonGo, false);
        if (playButtonGo) {
            // Scaled to zero before it is activated, so that the button never appears at full size
            // ahead of the tween.
            playButtonGo->GetTransform().SetLocalScale(Vec3(0));
            playButtonGo->SetActive(true);
        }
        if (playButtonGo) Tween::ScaleTo(playButtonGo->GetTransform(), 1, PlayButtonGrowSeconds).Ease(EEase::OutBack);
        SetFailedRVLevel();
    });
}

void LibraryLevelUI::ExplainWaitingSuperLevel() {
    const auto db = Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
    if (!db || !playButtonGo) return;
    const int won = db->GetZoneLiveData(zoneIndex).GetNumOfSucceededLevels();
    // With 1 win, 3 - 1 leaves 2. The floor of 1 keeps the hint from asking for zero or fewer wins
    // if the count is already reached.
    const int left = std::max(LibraryZoneUI::SuperChallengeUnlockSucceededLevels - won, 1);
    ToolTipSystem::ToolTipSystem::Instance()->ShowTooltip(playButtonGo->GetTransform(),
                                                          waitingHint.Get({{"count", Json(left)}}));
}

void LibraryLevelUI::Debug_SetPlayLevel() {
    SetActive(lockIcon, false);
    SetActive(unlockButtonGo, false);
    SetActive(playButtonGo, true);
}

}
