#pragma once

#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/QuestSystem/Quests/MegaPrize.h"
#include "game/UI/MysteryBox/MysteryBoxVisuals.h"

namespace Ostrand::UI {

/// The chest of the daily quests and how full it is. A full one is claimed as soon as it is shown, and the reward
/// screen opens it.
class DailyQuestMegaPrizeView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DailyQuestMegaPrizeView>& type);

    void RefreshView(Engine::Ref<Quests::AMegaPrize> prize);

private:
    void ClaimRewards();

    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Entity> openChestImage;
    Engine::Ref<Engine::Entity> closeChestImage;
    Core::RewardScreenVisuals chestVisuals; ///< What the reward screen opens.
    Engine::Ref<Quests::AMegaPrize> _megaPrize;
};

}
