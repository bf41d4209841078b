#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::ChallengeLevels {

/// Shows what finishing a zone brought.
class CL_UIGroup_RewardUnlocked final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<CL_UIGroup_RewardUnlocked>& type);

    Engine::Button& btnNext() const { return *_btnNext; }
    void Init(const CLRewardBaseDataSO& reward);

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Engine::Button> _btnNext;
    Engine::Ref<Engine::Entity> _goRewardConfetti;
    Engine::Ref<Engine::Label> _txtRewardTitle;
    Engine::Ref<Engine::Image> _imgRewardIconFG;
    Velmor::Audio::Sfx sfx_Applaud;
    Velmor::Audio::Sfx sfx_Confetti;
    Velmor::Audio::Sfx sfx_Bonus;
    Engine::Ref<const CLRewardBaseDataSO> _rewardBaseData;
};

}
