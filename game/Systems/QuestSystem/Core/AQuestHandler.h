#pragma once

#include "game/Systems/QuestSystem/Core/QuestFactory.h"

namespace Ostrand::Quests {

/// Decides which quests there are, keeps them, and saves them.
class AQuestHandler : public Engine::Object {
public:
    virtual void LoadQuests() = 0;
    virtual void AddQuest(std::unique_ptr<AQuest> quest) = 0;
    /// In the order shown.
    virtual std::vector<Engine::Ref<AQuest>> GetQuests() const = 0;
    /// Empty while there is none.
    virtual Engine::Ref<AMegaPrize> GetMegaPrize() const = 0;
};

}
