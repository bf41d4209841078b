#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/Slider.h"
#include "engine/Ui/Text/Label.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Systems/QuestSystem/Quests/AQuest.h"

namespace Ostrand::UI {

/// One row of the daily quests: the task, what it pays, how far it is, and the button that its state offers.
class QuestItemView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestItemView>& type);

    void RefreshView(Engine::Ref<Quests::AQuest> quest);

private:
    void OnCreate() override;
    void OnLocaleChanged();
    void ShowTask() const;
    void OnClaimButtonClicked();
    void OnRvButtonClicked();

    Engine::Ref<Engine::Entity> incompleteParent; ///< The progress, while it runs.
    Engine::Ref<Engine::Entity> claimRvParent;    ///< The claim and the advert buttons.
    Engine::Ref<Engine::Entity> completedParent;  ///< The mark of a quest that has paid all it can.
    std::vector<Engine::Ref<Engine::Label>> tasksTexts;
    std::vector<Engine::Ref<Engine::Label>> rewardsTexts;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Label> progressText;
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> rvButton;
    Velmor::Audio::Sfx claimRewardSfx;
    Engine::Ref<Quests::AQuest> _quest;
};

/// "{X}" in a task's text is its target.
std::string QuestTaskText(std::string_view text, float target);

}
