#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "game/UI/Quests/DailyQuestMegaPrizeView.h"
#include "game/UI/Quests/QuestItemView.h"

namespace Ostrand::UI {

/// The day's quests, row by row, the time until the next set, and the chest. It follows every change of the quests,
/// open or not.
class DailyQuestPopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<DailyQuestPopUp>& type);

    void EnablePopUp();
    void DisablePopUp() { HandleCloseButtonClick(); }
    void RefreshUI();

private:
    void OnCreate() override;
    void OnLateFrame() override { UpdateQuestTimer(); }
    void HandleCloseButtonClick();
    void UpdateQuestTimer();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<QuestItemView>> questItemViews; ///< Row i shows quest i.
    Engine::Ref<Engine::Label> timeText;
    Engine::Ref<DailyQuestMegaPrizeView> megaPrizeView;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<Engine::Entity> incompleteParent; ///< While there are quests.
    Engine::Ref<Engine::Entity> completeParent;   ///< While there are none.
    bool _isVisible = false;
    std::vector<Engine::Ref<Quests::AQuest>> _managedQuests;
};

/// Hours, minutes and seconds, each of two digits: 07:05:09. Days and the sign are left out.
std::string FormatQuestTime(Engine::TimeSpan remaining);

}
