#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Localization/LocalizedString.h"
#include "framework/Rewards/RewardAmount.h"
#include "game/Systems/QuestSystem/QuestSaveData.h"
#include "game/Systems/QuestSystem/Quests/QuestSystemRemoteConfigParameter.h"

#include <memory>

namespace Ostrand::Quests {

class AQuest;

/// One kind of task with its target and what a claim pays.
class AQuestDefinition : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<AQuestDefinition>& type);

    /// A new quest of this kind, bound to this definition and already counting its signal.
    virtual std::unique_ptr<AQuest> CreateQuest() const = 0;

    const std::string& Title() const { return title; }
    const std::string& Description() const { return description; }
    float MaxProgress() const { return maxProgress; }
    const std::string& LocalizationKey() const { return localizationKey; }
    /// Only their definitions count: each pays the remote amount.
    const std::vector<Velmor::Rewards::RewardAmount>& Rewards() const { return rewards; }
    /// The task in the current language, with "{X}" where the target goes.
    std::string GetLocalizedString() const { return localizedString.Get(); }

private:
    std::string title;
    std::string description;
    float maxProgress = 1;
    std::string localizationKey;
    std::vector<Velmor::Rewards::RewardAmount> rewards;
    Engine::LocalizedString localizedString;
};

/// One of the day's tasks: it counts while in progress, is completed at its target, then claimed, then perhaps claimed
/// a second time after an advert.
class AQuest : public Engine::Object {
public:
    Engine::Event<float /*current*/, float /*max*/> OnProgressUpdated;
    Engine::Event<> OnQuestCompleted;
    Engine::Event<> OnQuestClaimed;
    Engine::Event<> OnQuestDoubled;

    explicit AQuest(Velmor::Core::DefinitionRef<AQuestDefinition> definition) : _definition(definition) {}

    Velmor::Core::DefinitionRef<AQuestDefinition> Definition() const { return _definition; }
    EQuestState State() const { return _state; }
    float CurrentProgress() const { return _currentProgress; }
    float MaxProgress() const { return _definition->MaxProgress(); }
    // Without events, for a quest that is restored.
    void SetState(EQuestState state) { _state = state; }
    void SetProgress(float progress) { _currentProgress = progress; }

    /// Only from `NotStarted`.
    void StartQuest();
    /// Only while in progress; completes it at the target.
    void AddProgress(float amount);
    bool IsComplete() const { return _currentProgress >= MaxProgress(); }
    /// Only while in progress.
    void CompleteQuest();
    /// Pays, only once it is completed. Whether it did.
    bool ClaimRewards();
    /// Pays again, only once it is claimed. Whether it did.
    bool ClaimDoubleRewards();

    /// The selected test group's numbers, as they are now.
    static QuestSystemRemoteConfigData QuestConfig() { return QuestSystemRemoteConfigParameter::Selected(); }

private:
    void GrantRewards() const;

    Velmor::Core::DefinitionRef<AQuestDefinition> _definition;
    EQuestState _state = EQuestState::NotStarted;
    float _currentProgress = 0;
};

}
