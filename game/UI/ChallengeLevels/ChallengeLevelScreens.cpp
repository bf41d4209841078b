#include "game/UI/ChallengeLevels/ChallengeLevelScreens.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Async/Wait.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioManager.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Track.h"
#include "framework/UI/TabView/TabBar.h"
#include "framework/UI/TabView/TabViewList.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Settings/SettingsSystem.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelRemoteConfigParameter.h"
#include "game/Systems/EconomySystem/EconomySystem.h"
#include "game/Systems/NavBarSystem/NavBarSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"
#include "game/UI/PetCare/PetCarePanels.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Ads::AdsHelper;
using Tracking::EventIds;
using Velmor::Systems::SystemProvider;
using Velmor::Tracking::Track;
using Velmor::UI::TabBarEvents;

ENGINE_TYPE(ChallengeLevelFailPanel, UI::UIGroup);
ENGINE_TYPE(ChallengeLevelSuccessPanel, UI::UIGroup);
ENGINE_TYPE(ChallengeLevelsQuitPopUp, Component);
ENGINE_TYPE(ClUIGroupPlayChallengeLevel, UI::UIGroup);
ENGINE_TYPE(CL_UIGroup_RewardUnlocked, UI::UIGroup);
ENGINE_TYPE(ClUIGroupForeshadow, UI::UIGroup);
ENGINE_TYPE(LibraryLevelUI, Component);
ENGINE_TYPE(LibraryZoneUI, Component);
ENGINE_TYPE(CL_UIGroup_Library, Component);
ENGINE_TYPE(ChallengeLevelsView, Component);

namespace {

constexpr const char* CoinSprite = "<sprite index=0>";
constexpr int RewardTitleRepeats = 10;
constexpr float RewardTitleInterval = 0.1f;
/// How long the play button of a super level takes to grow in once its video has opened it.
constexpr float PlayButtonGrowSeconds = 0.35f;

void SetActive(const Ref<Entity>& entity, bool isActive) {
    if (entity) entity->SetActive(isActive);
}

Ref<ChallengeLevelsDB> Database() {
    return Velmor::Core::DatabaseProvider::Get<ChallengeLevelsDB>();
}

}

// --- The fail panel.

void ChallengeLevelFailPanel::Describe(TypeBuilder<ChallengeLevelFailPanel>& type) {
    type.Base<UIGroup>()
        .Field("reviveButtonParent", &ChallengeLevelFailPanel::reviveButtonParent)
        .Field("_reviveButton", &ChallengeLevelFailPanel::_reviveButton)
        .Field("retryButtonParent", &ChallengeLevelFailPanel::retryButtonParent)
        .Field("_retryButton", &ChallengeLevelFailPanel::_retryButton)
        .Field("noThanksButtonParent", &ChallengeLevelFailPanel::noThanksButtonParent)
        .Field("_noThanksButton", &ChallengeLevelFailPanel::_noThanksButton)
        .Field("_reviveCounterText", &ChallengeLevelFailPanel::_reviveCounterText)
        .Field("_reviveCounterFillImage", &ChallengeLevelFailPanel::_reviveCounterFillImage)
        .Field("_countdownSound", &ChallengeLevelFailPanel::_countdownSound)
        .Field("_sprCatIcons", &ChallengeLevelFailPanel::_sprCatIcons)
        .Field("_imgCat", &ChallengeLevelFailPanel::_imgCat)
        .Field("_uiCtrl_ImgCage", &ChallengeLevelFailPanel::_uiCtrl_ImgCage);
}

void ChallengeLevelFailPanel::OnCreate() {
    UIGroup::OnCreate();
    _reviveButton->OnClick.Subscribe(this, &ChallengeLevelFailPanel::HandleRevive);
    _retryButton->OnClick.Subscribe(this, &ChallengeLevelFailPanel::HandleRetry);
    _noThanksButton->OnClick.Subscribe(this, &ChallengeLevelFailPanel::SetLevelFailed);
    SetActive(noThanksButtonParent, false);
}

void ChallengeLevelFailPanel::SetFailReason(int index, const std::string& failReason) {
    if (index >= 0 && static_cast<size_t>(index) < _sprCatIcons.size())
        _imgCat->SetSprite(_sprCatIcons[static_cast<size_t>(index)]);
    if (_uiCtrl_ImgCage) _uiCtrl_ImgCage->GetEntity().SetActive(index == 0);
    _failReason = failReason;
}

void ChallengeLevelFailPanel::InitMode(ButtonType type) {
    SetActive(reviveButtonParent, false);
    SetActive(retryButtonParent, false);
    if (type == ButtonType::Retry) {
        Track::Automatic(EventIds::QM00112, {.ActionDetail = _failReason});
        SetActive(retryButtonParent, true);
    } else {
        Track::Automatic(EventIds::QM00111, {.ActionDetail = _failReason});
        SetActive(reviveButtonParent, true);
    }
}

void ChallengeLevelFailPanel::Show() {
    UIGroup::Show();
    UI::PreviewWornSkin();
    SetActive(noThanksButtonParent, false);
    if (!_countdownSound) return;
    if (Core::SettingsSystem::IsAudioOn()) {
        _countdownSound->SetLooping(true);
        _countdownSound->Play();
    } else {
        _countdownSound->Stop();
    }
}

void ChallengeLevelFailPanel::OnEnable() {
    UIGroup::OnEnable();
    if (const auto levelManager = Velmor::LevelManagement::LevelManagerUtility::LevelManager())
        levelManager->UnloadCurrentLevel();
    _isCounting = true;
    SetCounter(MaxReviveTimeInSeconds);
}

void ChallengeLevelFailPanel::OnDisable() {
    UIGroup::OnDisable();
    Core::UIPreviewPlayerEvents::OnHidePreview();
}

void ChallengeLevelFailPanel::SetCounter(float seconds) {
    _reviveCounter = std::max(seconds, 0.0f);
    _reviveCounterText->SetText(std::to_string(static_cast<int>(std::ceil(_reviveCounter))));
    _reviveCounterFillImage->SetFillAmount(_reviveCounter / MaxReviveTimeInSeconds);
}

void ChallengeLevelFailPanel::OnFrame() {
    if (!_isCounting) return;
    SetCounter(_reviveCounter - Time::Delta());
    SetActive(noThanksButtonParent, _reviveCounter <= MaxReviveTimeInSeconds - NoThanksButtonDelay);
    if (_reviveCounter <= 0) SetLevelFailed();
}

void ChallengeLevelFailPanel::SetLevelFailed() {
    if (!_isCounting) return;
    Track::Automatic(EventIds::QM00110, {.ActionDetail = _failReason});
    _isCounting = false;
    ChallengeLevelEvents::OnLevelFail();
    CloseNow();
}

void ChallengeLevelFailPanel::HandleRevive() {
    _isCounting = false;
    ChallengeLevelEvents::OnReviveButtonClicked();
}

void ChallengeLevelFailPanel::HandleRetry() {
    Track::Automatic(EventIds::QM00113, {.ActionDetail = _failReason});
    _isCounting = false;
    ChallengeLevelEvents::OnRetryButtonClicked();
    CloseWithDefaultDelay();
}

void ChallengeLevelFailPanel::CloseNow() {
    UIGroup::CloseNow();
    if (!_countdownSound) return;
    _countdownSound->SetLooping(false);
    _countdownSound->Stop();
}

// --- The success panel.

void ChallengeLevelSuccessPanel::Describe(TypeBuilder<ChallengeLevelSuccessPanel>& type) {
    type.Base<UIGroup>()
        .Field("coinRewardDefinition", &ChallengeLevelSuccessPanel::coinRewardDefinition)
        .Field("localizedGetText", &ChallengeLevelSuccessPanel::localizedGetText)
        .Field("claimButton", &ChallengeLevelSuccessPanel::claimButton)
        .Field("doubleCoinButton", &ChallengeLevelSuccessPanel::doubleCoinButton)
        .Field("continueButton", &ChallengeLevelSuccessPanel::continueButton)
        .Field("doubleCoinText", &ChallengeLevelSuccessPanel::doubleCoinText)
        .Field("gainedCoinText", &ChallengeLevelSuccessPanel::gainedCoinText)
        .Field("rewardHolder", &ChallengeLevelSuccessPanel::rewardHolder);
}

void ChallengeLevelSuccessPanel::OnCreate() {
    UIGroup::OnCreate();
    _economySystem = SystemProvider::Get<Economy::EconomySystem>();
    claimButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::CloseNow);
    doubleCoinButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::HandleDoubleCoins);
    continueButton->OnClick.Subscribe(this, &ChallengeLevelSuccessPanel::HandleContinue);
}

void ChallengeLevelSuccessPanel::OnEnable() {
    UIGroup::OnEnable();
    const bool isEconomyOn = _economySystem && _economySystem->IsFeatureEnabled();
    claimButton->GetEntity().SetActive(!isEconomyOn);
    continueButton->GetEntity().SetActive(isEconomyOn);
    doubleCoinButton->GetEntity().SetActive(isEconomyOn);
    SetActive(rewardHolder, isEconomyOn);
    if (!isEconomyOn) return;
    const int amount = _economySystem->GetChallengeLevelEndReward().amount;
    doubleCoinText->SetText(fmt::format("{}{}{}", localizedGetText.Get(), CoinSprite,
                                        _economySystem->GetChallengeLevelEndRewardRv().amount));
    gainedCoinText->SetText(fmt::format("{}{}", CoinSprite, amount));
    GrantCoins(amount);
}

void ChallengeLevelSuccessPanel::GrantCoins(int amount) {
    if (const auto reward = coinRewardDefinition.Resolve()) reward->ProcessReward(amount);
}

void ChallengeLevelSuccessPanel::HandleContinue() {
    Track::Automatic(EventIds::QM00109);
    CloseNow();
}

void ChallengeLevelSuccessPanel::HandleDoubleCoins() {
    AdsHelper::ShowRewardedVideo(this, "double_coin_reward", [this] {
        GrantCoins(_economySystem->GetChallengeLevelEndReward().amount);
        CloseNow();
    });
}

void ChallengeLevelSuccessPanel::CloseNow() {
    if (!GetEntity().IsActiveSelf()) return;
    UIGroup::CloseNow();
    ChallengeLevelEvents::OnLevelSuccsess();
}

// --- The quit pop-up.

void ChallengeLevelsQuitPopUp::Describe(TypeBuilder<ChallengeLevelsQuitPopUp>& type) {
    type.Field("giveUpButton", &ChallengeLevelsQuitPopUp::giveUpButton)
        .Field("backgroundCloseButton", &ChallengeLevelsQuitPopUp::backgroundCloseButton)
        .Field("resumeButton", &ChallengeLevelsQuitPopUp::resumeButton)
        .Field("roomText", &ChallengeLevelsQuitPopUp::roomText)
        .Field("roomTextKey", &ChallengeLevelsQuitPopUp::roomTextKey);
}

void ChallengeLevelsQuitPopUp::OnCreate() {
    giveUpButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::GiveUp);
    backgroundCloseButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::GiveUp);
    resumeButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::DisablePopUp);
}

void ChallengeLevelsQuitPopUp::EnablePopUp(int roomNumber) {
    _currentRoomNumber = roomNumber;
    if (roomText) roomText->SetKey(roomTextKey, {{"room", Json(roomNumber)}});
    GetEntity().SetActive(true);
}

void ChallengeLevelsQuitPopUp::GiveUp() {
    DisablePopUp();
    ChallengeLevelEvents::OnQuitButtonClicked();
}

// --- The invitation.

void ClUIGroupPlayChallengeLevel::Describe(TypeBuilder<ClUIGroupPlayChallengeLevel>& type) {
    type.Base<UIGroup>()
        .Field("okButton", &ClUIGroupPlayChallengeLevel::okButton)
        .Field("noThanksButton", &ClUIGroupPlayChallengeLevel::noThanksButton)
        .Field("backgroundCloseButton", &ClUIGroupPlayChallengeLevel::backgroundCloseButton)
        .Field("zoneImageParent", &ClUIGroupPlayChallengeLevel::zoneImageParent)
        .Field("foreshadowParent", &ClUIGroupPlayChallengeLevel::foreshadowParent)
        .Field("zoneName", &ClUIGroupPlayChallengeLevel::zoneName)
        .Field("infoText", &ClUIGroupPlayChallengeLevel::infoText)
        .Field("zoneImage", &ClUIGroupPlayChallengeLevel::zoneImage);
}

void ClUIGroupPlayChallengeLevel::OnCreate() {
    UIGroup::OnCreate();
    okButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Accept);
    noThanksButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Dismiss);
    backgroundCloseButton->OnClick.Subscribe(this, &ClUIGroupPlayChallengeLevel::Dismiss);
}

void ClUIGroupPlayChallengeLevel::ShowPanel() {
    const bool isFirstZone = ZoneIndex == 0;
    if (ZoneData) {
        zoneName->SetKey(LocalizedString("ChallengeLevels", ZoneData->baseData->zoneName));
        zoneImage->SetSprite(ZoneData->baseData->zoneCoverImage);
    }
    SetActive(zoneImageParent, !isFirstZone);
    SetActive(foreshadowParent, isFirstZone);
    infoText->SetKey(LocalizedString("ChallengeLevels", isFirstZone ? "FIRST_CHALLENGE" : "NEXT_CHALLENGE"));
    Track::Automatic(isFirstZone ? EventIds::QM00102 : EventIds::QM00104);
    Show();
}

void ClUIGroupPlayChallengeLevel::Accept() {
    ChallengeLevelEvents::OnLevelLoadRequested(ZoneIndex, 0);
    Track::Automatic(EventIds::QM00105);
    OnActionFinished();
}

void ClUIGroupPlayChallengeLevel::Dismiss() {
    ChallengeLevelEvents::OnNewZoneUnlockedPopupDismissed();
    Track::Automatic(EventIds::QM00103, {.Location = ZoneIndex == 0 ? "challenge_level_pop_up" : "new_zone_pop_up"});
    OnActionFinished();
    CloseNow();
}

// --- The reward and the teaser.

void CL_UIGroup_RewardUnlocked::Describe(TypeBuilder<CL_UIGroup_RewardUnlocked>& type) {
    type.Base<UIGroup>()
        .Field("_btnNext", &CL_UIGroup_RewardUnlocked::_btnNext)
        .Field("_goRewardConfetti", &CL_UIGroup_RewardUnlocked::_goRewardConfetti)
        .Field("_txtRewardTitle", &CL_UIGroup_RewardUnlocked::_txtRewardTitle)
        .Field("_imgRewardIconFG", &CL_UIGroup_RewardUnlocked::_imgRewardIconFG)
        .Field("sfx_Applaud", &CL_UIGroup_RewardUnlocked::sfx_Applaud)
        .Field("sfx_Confetti", &CL_UIGroup_RewardUnlocked::sfx_Confetti)
        .Field("sfx_Bonus", &CL_UIGroup_RewardUnlocked::sfx_Bonus);
}

void CL_UIGroup_RewardUnlocked::OnEnable() {
    UIGroup::OnEnable();
    _btnNext->OnClick.Subscribe(this, &CL_UIGroup_RewardUnlocked::CloseNow);
    SetActive(_goRewardConfetti, true);
    if (const auto audio = Velmor::Audio::AudioManager::Instance()) {
        audio->PlaySfx(sfx_Applaud);
        audio->PlaySfx(sfx_Confetti);
        audio->PlaySfx(sfx_Bonus);
    }
}

void CL_UIGroup_RewardUnlocked::OnDisable() {
    UIGroup::OnDisable();
    _btnNext->OnClick.Unsubscribe(this);
    SetActive(_goRewardConfetti, false);
    SetRaycastBlockerActivation(true);
}

void CL_UIGroup_RewardUnlocked::Init(const CLRewardBaseDataSO& reward) {
    _rewardBaseData = reward;
    _imgRewardIconFG->SetSprite(reward.icon);
    const LocalizedString found("ChallengeLevels", "FOUND");
    for (int i = 0; i < RewardTitleRepeats; ++i)
        CallAfterReal(*this, RewardTitleInterval * static_cast<float>(i), [this, found] {
            if (_rewardBaseData) _txtRewardTitle->SetText(found.Get() + " " + _rewardBaseData->title);
        });
    // The kitten's button points the way to what it was given.
    if (const Ref<PetCare::PetCareHomeScreenButton> petButton =
            Scenes::Find<PetCare::PetCareHomeScreenButton>(EInclude::Inactive))
        petButton->RequestShowingOnboardingFinger();
}

void ClUIGroupForeshadow::Describe(TypeBuilder<ClUIGroupForeshadow>& type) {
    type.Base<UIGroup>()
        .Field("levelTextLocalizeEvent", &ClUIGroupForeshadow::levelTextLocalizeEvent)
        .Field("unlockButton", &ClUIGroupForeshadow::unlockButton)
        .Field("notNowButton", &ClUIGroupForeshadow::notNowButton)
        .Field("backgroundCloseButton", &ClUIGroupForeshadow::backgroundCloseButton)
        .Field("levelText", &ClUIGroupForeshadow::levelText);
}

void ClUIGroupForeshadow::OnCreate() {
    UIGroup::OnCreate();
    unlockButton->OnClick.Subscribe(this, [] { ChallengeLevelEvents::OnEarlyAccessRequested(); });
    notNowButton->OnClick.Subscribe(this, &ClUIGroupForeshadow::CloseNow);
    backgroundCloseButton->OnClick.Subscribe(this, &ClUIGroupForeshadow::CloseNow);
}

void ClUIGroupForeshadow::SetLevelText(int level) {
    levelTextLocalizeEvent->SetKey(levelText, {{"_LVL_", Json(level)}});
}

// --- The library.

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
        .Field("levelNumberText", &LibraryLevelUI::levelNumberText);
    type.Method("PlayFirstTime", &LibraryLevelUI::PlayFirstTime)
        .Method("PlayAgainButton", &LibraryLevelUI::PlayAgainButton)
        .Method("HandleUnlockRVButtonClicked", &LibraryLevelUI::HandleUnlockRVButtonClicked);
}

void LibraryLevelUI::OnCreate() {}

void LibraryLevelUI::OnEnable() {
    ChallengeLevelEvents::OnLevelSuccsess.SubscribeWhileEnabled(this, &LibraryLevelUI::HandleLevelSuccess);
}

bool LibraryLevelUI::IsIterativeSuperChallengeOpen() {
    return ChallengeLevelRemoteConfigParameter::Selected().IsIterativeSuperChallengeEnabled;
}

void LibraryLevelUI::InitLevel(const CLLevelBaseDataSO& baseData, bool superChallengeUnlockable) {
    _baseData = baseData;
    zoneIndex = baseData.zoneIndex;
    levelIndex = baseData.levelIndex;
    if (levelImage && baseData.levelIcon) levelImage->SetSprite(baseData.levelIcon);
    if (levelNumberText) levelNumberText->SetText(std::to_string(levelIndex + 1));
    const std::string_view key = UnlockCaptionKey(baseData.Name());
    if (superChallengeUnlockedText && !key.empty())
        superChallengeUnlockedText->SetKey(LocalizedString("ChallengeLevels", std::string(key)));
    _superChallengeUnlockable = superChallengeUnlockable;
}

void LibraryLevelUI::SetLook(bool badge, bool lock, bool trophy, bool unlock, bool play, bool replay, bool completed) {
    SetActive(superChallengeLevelBadge, badge);
    SetActive(lockIcon, lock);
    SetActive(trophyBadge, trophy);
    SetActive(unlockButtonGo, unlock);
    SetActive(playButtonGo, play);
    SetActive(replayButtonGo, replay);
    SetActive(completedIcon, completed);
}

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

void LibraryLevelUI::SetNeverPlayedRVLevel() {
    SetLook(true, true, true, true, false, false, false);
}

void LibraryLevelUI::SetNeverPlayedRvLevelIterative() {
    SetLook(true, false, true, false, true, false, false);
    SetActive(iterativeSuperChallengeOpen, true);
    SetPlayButton(false);
}

void LibraryLevelUI::SetFailedRVLevel() {
    SetLook(true, false, true, false, true, false, false);
    SetActive(iterativeSuperChallengeOpen, false);
    SetPlayButton(true);
}

void LibraryLevelUI::SetSucceededRVLevel() {
    SetLook(true, false, false, false, false, true, true);
}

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
        case ChallengeLevelState::UnlockedWithRV: return;
        }
        return;
    }
    switch (live.state) {
    case ChallengeLevelState::NeverPlayed:
        if (!IsIterativeSuperChallengeOpen()) return SetNeverPlayedRVLevel();
        return _superChallengeUnlockable ? SetFailedRVLevel() : SetNeverPlayedRvLevelIterative();
    case ChallengeLevelState::PlayedButNotSucceeded:
    case ChallengeLevelState::UnlockedWithRV: return SetFailedRVLevel();
    case ChallengeLevelState::Succeeded: return SetSucceededRVLevel();
    }
}

void LibraryLevelUI::HandleLevelSuccess() {
    if (!IsIterativeSuperChallengeOpen() || !_baseData || !_baseData->isRVLevel) return;
    const auto db = Database();
    if (!db ||
        db->GetZoneLiveData(zoneIndex).GetNumOfSucceededLevels() < LibraryZoneUI::SuperChallengeUnlockSucceededLevels)
        return;
    if (db->GetLevelLiveData(zoneIndex, levelIndex).state == ChallengeLevelState::Succeeded)
        return SetSucceededRVLevel();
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
    AdsHelper::ShowRewardedVideo(this, AdsHelper::AdPlacement_ChallengeLevelStart, [this] {
        OnSuperChallengeLevelUnlocked(zoneIndex, levelIndex);
        SetActive(unlockButtonGo, false);
        if (playButtonGo) {
            playButtonGo->GetTransform().SetLocalScale(Vec3(0));
            playButtonGo->SetActive(true);
        }
        if (playButtonGo) Tween::ScaleTo(playButtonGo->GetTransform(), 1, PlayButtonGrowSeconds).Ease(EEase::OutBack);
        SetFailedRVLevel();
    });
}

void LibraryLevelUI::Debug_SetPlayLevel() {
    SetActive(lockIcon, false);
    SetActive(unlockButtonGo, false);
    SetActive(playButtonGo, true);
}

void LibraryZoneUI::Describe(TypeBuilder<LibraryZoneUI>& type) {
    type.Field("zoneIndex", &LibraryZoneUI::zoneIndex)
        .Field("lockedParent", &LibraryZoneUI::lockedParent)
        .Field("unlockedParent", &LibraryZoneUI::unlockedParent)
        .Field("lockedZoneIndexLocalizeEvent", &LibraryZoneUI::lockedZoneIndexLocalizeEvent)
        .Field("lockedZoneUnlockLocalizeEvent", &LibraryZoneUI::lockedZoneUnlockLocalizeEvent)
        .Field("unlockedZoneIndexLocalizeEvent", &LibraryZoneUI::unlockedZoneIndexLocalizeEvent)
        .Field("zoneIndexText", &LibraryZoneUI::zoneIndexText)
        .Field("zoneUnlockText", &LibraryZoneUI::zoneUnlockText)
        .Field("zoneCoverImage", &LibraryZoneUI::zoneCoverImage)
        .Field("lockedCoverImage", &LibraryZoneUI::lockedCoverImage)
        .Field("unlockButton", &LibraryZoneUI::unlockButton)
        .Field("levels", &LibraryZoneUI::levels);
}

int LibraryZoneUI::GetZoneUnlockLevel(int defaultUnlockLevel) {
    const auto db = Database();
    const int firstZoneLevel = db && db->GetNumOfAllZones() > 0 ? db->GetZoneData(0).baseData->zoneUnlockLevel : 0;
    return defaultUnlockLevel + Core::SaveGameSystem::Data().ChallengeLevel_StartLevelIndex - firstZoneLevel;
}

void LibraryZoneUI::InitZone(const CLZoneData& data, int index) {
    _db = Database();
    zoneIndex = index;
    const TextVariables indexVariables{{"Index", Json(index + 1)}};
    if (lockedZoneIndexLocalizeEvent) lockedZoneIndexLocalizeEvent->SetKey(zoneIndexText, indexVariables);
    if (unlockedZoneIndexLocalizeEvent) unlockedZoneIndexLocalizeEvent->SetKey(zoneIndexText, indexVariables);
    if (lockedZoneUnlockLocalizeEvent)
        lockedZoneUnlockLocalizeEvent->SetKey(
            zoneUnlockText,
            {{"Index", Json(index + 1)}, {"X", Json(GetZoneUnlockLevel(data.baseData->zoneUnlockLevel) - 1)}});
    if (zoneCoverImage) zoneCoverImage->SetSprite(data.baseData->zoneCoverImage);
    if (lockedCoverImage) lockedCoverImage->SetSprite(data.baseData->zoneCoverImage);
    if (unlockButton) unlockButton->OnClick.Subscribe(this, &LibraryZoneUI::HandleUnlockButton);
    const int succeeded = data.liveData().GetNumOfSucceededLevels();
    const bool unlockable = succeeded >= SuperChallengeUnlockSucceededLevels;
    Log::Info("Super challenge succeed level count: {0}", succeeded);
    Log::Info("Super challenge unlockable: {}", unlockable ? "True" : "False");
    for (size_t i = 0; i < levels.size() && i < data.baseData->levels.size(); ++i)
        levels[i]->InitLevel(*data.baseData->levels[i], unlockable);
}

void LibraryZoneUI::SetZone(const CLZoneData& data, int lastUnlockedZoneIndex) {
    const CLZoneLiveData& live = data.liveData();
    // Whether a super level plays without an advert follows the zone as it is now.
    const bool unlockable = live.GetNumOfSucceededLevels() >= SuperChallengeUnlockSucceededLevels;
    for (size_t i = 0; i < levels.size() && i < data.baseData->levels.size() && i < live.levels.size(); ++i) {
        levels[i]->InitLevel(*data.baseData->levels[i], unlockable);
        levels[i]->SetStatus(live.levels[i], *data.baseData->levels[i]);
    }
    _isUnlocked = live.isUnlocked;
    _isUnlocked ? UnlockZoneUI() : LockZoneUI();
    if (unlockButton) unlockButton->GetEntity().SetActive(!_isUnlocked && zoneIndex == lastUnlockedZoneIndex + 1);
}

void LibraryZoneUI::UnlockZoneUI() {
    SetActive(unlockedParent, true);
    SetActive(lockedParent, false);
}

void LibraryZoneUI::LockZoneUI() {
    SetActive(unlockedParent, false);
    SetActive(lockedParent, true);
}

Ref<LibraryLevelUI> LibraryZoneUI::GetLevel(int levelIndex) const {
    const auto found =
        std::ranges::find(levels, levelIndex, [](const Ref<LibraryLevelUI>& level) { return level->levelIndex; });
    return found == levels.end() ? nullptr : *found;
}

void LibraryZoneUI::HandleUnlockButton() {
    AdsHelper::ShowRewardedVideo(this, "UnlockChallengeLevelsZone", [this] {
        ChallengeLevelEvents::OnZoneUnlockedWithRV(zoneIndex);
        ChallengeLevelEvents::OnShowLibrary();
    });
}

void CL_UIGroup_Library::Describe(TypeBuilder<CL_UIGroup_Library>& type) {
    type.Field("zones", &CL_UIGroup_Library::zones)
        .Field("list", &CL_UIGroup_Library::list)
        .Field("closeButton", &CL_UIGroup_Library::closeButton)
        .Field("tabView", &CL_UIGroup_Library::tabView)
        .Field("navBar", &CL_UIGroup_Library::navBar);
}

void CL_UIGroup_Library::OnCreate() {
    const auto navBarSystem = SystemProvider::Get<NavBar::NavBarSystem>();
    if (closeButton) closeButton->GetEntity().SetActive(!navBarSystem || !navBarSystem->IsEnabled());
}

void CL_UIGroup_Library::OnFirstFrame() {
    if (closeButton) closeButton->OnClick.Subscribe(this, &CL_UIGroup_Library::HandleCloseButtonClick);
    if (tabView)
        tabView->IsVisible().SubscribeToValueChange(this, [this](bool isVisible) {
            // The blocks cost a little each frame even unseen, and the tab is seldom open.
            if (list) list->SetActive(isVisible);
            if (isVisible) HandleOpenChallengeLevelMenu();
        });
}

void CL_UIGroup_Library::InitLibraryItems(const std::vector<CLZoneData>& data) {
    _isInitialized = true;
    for (size_t i = 0; i < zones.size() && i < data.size(); ++i) zones[i]->InitZone(data[i], static_cast<int>(i));
}

void CL_UIGroup_Library::SetLibraryItems(const std::vector<CLZoneData>& data) {
    int lastUnlockedZoneIndex = -1;
    for (size_t i = 0; i < data.size(); ++i)
        if (data[i].liveData().isUnlocked) lastUnlockedZoneIndex = static_cast<int>(i);
    for (size_t i = 0; i < zones.size() && i < data.size(); ++i) zones[i]->SetZone(data[i], lastUnlockedZoneIndex);
}

void CL_UIGroup_Library::HandleOpenChallengeLevelMenu() {
    // Until challenges start, the save holds no zones to show.
    if (!_isInitialized) return;
    if (const auto db = Database()) SetLibraryItems(db->GetZones());
}

void CL_UIGroup_Library::HandleCloseButtonClick() {
    TabBarEvents::SelectDefaultTab(navBar);
}

Ref<LibraryZoneUI> CL_UIGroup_Library::GetZone(int zoneIndex) const {
    const auto found =
        std::ranges::find(zones, zoneIndex, [](const Ref<LibraryZoneUI>& zone) { return zone->zoneIndex; });
    return found == zones.end() ? nullptr : *found;
}

Ref<LibraryLevelUI> CL_UIGroup_Library::GetLevel(int zoneIndex, int levelIndex) const {
    const Ref<LibraryZoneUI> zone = GetZone(zoneIndex);
    return zone ? zone->GetLevel(levelIndex) : nullptr;
}

// --- The holder.

void ChallengeLevelsView::Describe(TypeBuilder<ChallengeLevelsView>& type) {
    type.Field("uiGroup_Library", &ChallengeLevelsView::uiGroup_Library)
        .Field("uiGroupLevelSuccessPanel", &ChallengeLevelsView::uiGroupLevelSuccessPanel)
        .Field("uiGroupFailPanel", &ChallengeLevelsView::uiGroupFailPanel)
        .Field("uiGroup_Foreshadow", &ChallengeLevelsView::uiGroup_Foreshadow)
        .Field("uiGroup_PlayChallengeLevel", &ChallengeLevelsView::uiGroup_PlayChallengeLevel)
        .Field("uiGroup_RewardUnlocked", &ChallengeLevelsView::uiGroup_RewardUnlocked)
        .Field("quitPopUp", &ChallengeLevelsView::quitPopUp);
}

void ChallengeLevelsView::OnCreate() {
    _db = Database();
    ChallengeLevelEvents::OnZoneUnlockedWithRV.Subscribe(this, &ChallengeLevelsView::UnlockNewZoneWithIndex);
}

void ChallengeLevelsView::UnlockNewZoneWithIndex(int index) {
    if (_db) _db->UnlockZone(index);
}

}
