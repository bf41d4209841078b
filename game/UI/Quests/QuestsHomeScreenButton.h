#pragma once

#include "engine/Ui/Controls/Button.h"
#include "game/Systems/QuestSystem/Core/QuestSystem.h"

namespace Ostrand::UI {

/// The home screen's way to the daily quests. It is there from the first level load on which the quests came until
/// the cat's first move, and wears an exclamation mark while a quest waits to be claimed.
class QuestsHomeScreenButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<QuestsHomeScreenButton>& type);

    void UpdateExclamationMarkStatus();

private:
    void OnCreate() override;
    void OnDailyQuestInitialized();
    void HandleHudButtonClick();
    void HandleLevelLoad(int levelIndex);

    Engine::Ref<Engine::Button> hudButton;
    Engine::Ref<Engine::Entity> exclamationMark;
    bool _dailyQuestInitialized = false;
};

}
