#include "game/UI/ChallengeLevels/ChallengeLevelFailPanel.h"

#include "engine/Scene/Entity.h"
#include "framework/LevelManagement/ILevelManager.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Events/UIPreviewPlayerEvents.h"
#include "game/Core/Settings/SettingsSystem.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/UI/LevelEnd/LevelFailPanel.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::GameUtility::SetActive;
using Tracking::EventIds;
using Velmor::Tracking::Track;

ENGINE_TYPE(ChallengeLevelFailPanel, UI::UIGroup);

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
        .Field("_uiCtrl_ImgCage", &ChallengeLevelFailPanel::_uiCtrl_ImgCage)
        .Field("hint", &ChallengeLevelFailPanel::hint)
        .Field("retryHint", &ChallengeLevelFailPanel::retryHint)
        .Field("reviveHint", &ChallengeLevelFailPanel::reviveHint);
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
    if (hint) hint->SetKey(type == ButtonType::Retry ? retryHint : reviveHint);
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

}
