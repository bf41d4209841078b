#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::ChallengeLevels {

/// The teaser of challenges for a player who has not reached them: they open early after an advert.
class ClUIGroupForeshadow final : public UI::UIGroup {
public:
    static void Describe(Engine::TypeBuilder<ClUIGroupForeshadow>& type);

    void SetLevelText(int level);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Label> levelTextLocalizeEvent;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Button> notNowButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::LocalizedString levelText; ///< With the variable "_LVL_".
};

}
