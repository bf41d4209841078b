#include "game/UI/ChallengeLevels/CL_UIGroup_RewardUnlocked.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Scene/Entity.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioManager.h"
#include "game/Core/Utility/GameUtility.h"
#include "game/UI/PetCare/PetCarePanels.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::GameUtility::SetActive;

ENGINE_TYPE(CL_UIGroup_RewardUnlocked, UI::UIGroup);

namespace {

constexpr int RewardTitleRepeats = 10;
constexpr float RewardTitleInterval = 0.1f;

}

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

}
