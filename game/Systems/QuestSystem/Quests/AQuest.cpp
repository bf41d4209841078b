/*
 * Moves a quest one state at a time, from `NotStarted` through to `DoubleClaimed`. Each step first
 * checks that the quest stands in the state just before and otherwise does nothing, so a repeated
 * call has no effect. The state is set before the step's event is raised, so listeners read the
 * new one.
 */
#include "game/Systems/QuestSystem/Quests/AQuest.h"

#include "framework/Rewards/RewardInstance.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Quests {

using namespace Engine;
using Velmor::Rewards::RewardAmount;
using Velmor::Rewards::RewardInstance;

ENGINE_TYPE(AQuestDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(AQuest, Object);

void AQuestDefinition::Describe(TypeBuilder<AQuestDefinition>& type) {
    type.Field("title", &AQuestDefinition::title)
        .Field("description", &AQuestDefinition::description)
        .Field("maxProgress", &AQuestDefinition::maxProgress)
        .Field("localizationKey", &AQuestDefinition::localizationKey)
        .Field("rewards", &AQuestDefinition::rewards)
        .Field("localizedString", &AQuestDefinition::localizedString);
}

void AQuest::StartQuest() {
    if (_state != EQuestState::NotStarted) return;
    _state = EQuestState::InProgress;
    OnProgressUpdated(_currentProgress, MaxProgress());
}

void AQuest::AddProgress(float amount) {
    if (_state != EQuestState::InProgress) return;
    // Capped at the target: 4 of 5 plus 3 gives 5.
    _currentProgress = std::min(_currentProgress + amount, MaxProgress());
    OnProgressUpdated(_currentProgress, MaxProgress());
    // Progress listeners have by now heard 5 of 5 with the state still `InProgress`; completion is
    // told second.
    if (IsComplete()) CompleteQuest();
}

void AQuest::CompleteQuest() {
    if (_state != EQuestState::InProgress) return;
    _state = EQuestState::Completed;
    // Matters when this is called directly, short of the target.
    _currentProgress = MaxProgress();
    OnQuestCompleted();
}

// A row left open over a change of state, or pressed twice, must not pay twice. What a claim pays and the claim reach
// the file together.
bool AQuest::ClaimRewards() {
    if (_state != EQuestState::Completed) return false;
    // Lives until the function returns, so it also spans whatever the listeners of
    // `OnQuestClaimed` save.
    const Core::SaveGameSystem::OneSave oneSave;
    GrantRewards();
    _state = EQuestState::Claimed;
    OnQuestClaimed();
    return true;
}

bool AQuest::ClaimDoubleRewards() {
    if (_state != EQuestState::Claimed) return false;
    const Core::SaveGameSystem::OneSave oneSave;
    GrantRewards();
    _state = EQuestState::DoubleClaimed;
    OnQuestDoubled();
    return true;
}

void AQuest::GrantRewards() const {
    const int amount = QuestConfig().dailyQuestCoinRewardAmount;
    // With an amount of 50 and two rewards listed, 50 of each is paid.
    for (const RewardAmount& reward : _definition->Rewards())
        RewardInstance({reward.definition, amount}).ProcessReward();
}

}
