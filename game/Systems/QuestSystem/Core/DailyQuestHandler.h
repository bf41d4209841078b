#pragma once

#include "game/Core/Schedule/IScheduleListener.h"
#include "game/Systems/QuestSystem/Core/AQuestHandler.h"
#include "game/Systems/QuestSystem/Core/QuestSystem.h"

namespace Ostrand::Quests {

/// The day's quests and the chest. They come on the first level load at the unlock level, are saved at every change,
/// and are replaced at each local midnight; the chest carries over until it is claimed.
class DailyQuestHandler final : public AQuestHandler, public Core::IScheduleListener {
public:
    DailyQuestHandler(std::vector<LevelBasedPreDefinedQuest> preDefinedQuests,
                      Velmor::Core::DefinitionRef<AMegaPriceDefinition> dailyQuestMegaPrice,
                      std::shared_ptr<const QuestFactory> questFactory);

    /// From the save, in place of the active quests.
    void LoadQuests() override;
    void AddQuest(std::unique_ptr<AQuest> quest) override;
    std::vector<Engine::Ref<AQuest>> GetQuests() const override;
    Engine::Ref<AMegaPrize> GetMegaPrize() const override { return _managedMegaPrize.get(); }
    /// Empty past the end.
    Engine::Ref<AQuest> GetQuest(int index) const;

    /// A new set for the current level, saved.
    void RefreshQuests();
    /// Lets go of the chest, which is replaced by the next one set.
    void ClearMegaPrize();
    /// The chest as the save has it.
    void LoadMegaPrice();

    std::string GetQuestSystemInfo() const { return _managedQuests.empty() ? "inactive" : "active"; }
    std::string GetActiveQuestNames() const;

    /// A new day: a new set, which the screens are told of, so that an open one shows no quest that is gone.
    void TriggerScheduleComplete() override;

private:
    /// Puts right, once and with a warning, what the save holds that the game never writes.
    void MendSave();
    void HandleLevelLoaded(int levelIndex);
    void GenerateQuests();
    void DropQuests();
    void SaveQuests() const;
    void GenerateMegaPrice();
    void SetMegaPrize(std::unique_ptr<AMegaPrize> prize);
    void SaveMegaPrice() const;

    void HandleQuestProgressUpdate(float currentProgress, float maxProgress);
    void HandleQuestStateUpdate();
    void HandleQuestClaimed();
    void HandleMegaPrizeClaim();
    void HandleMegaPrizeProgress();

    std::shared_ptr<const QuestFactory> _questFactory;
    std::vector<LevelBasedPreDefinedQuest> _preDefinedQuests;
    Velmor::Core::DefinitionRef<AMegaPriceDefinition> _dailyQuestMegaPrice;
    std::vector<std::unique_ptr<AQuest>> _managedQuests;
    std::unique_ptr<AMegaPrize> _managedMegaPrize;
    /// The chest last claimed, kept while its claim is still running.
    std::unique_ptr<AMegaPrize> _claimedMegaPrize;
};

}
