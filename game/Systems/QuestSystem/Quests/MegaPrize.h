#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Rewards/RewardAmount.h"
#include "game/Systems/QuestSystem/QuestMegaPriceSaveData.h"
#include "game/Systems/QuestSystem/Quests/QuestSystemRemoteConfigParameter.h"

#include <memory>

namespace Ostrand::Quests {

class AMegaPrize;

/// The chest that claimed quests fill.
class AMegaPriceDefinition : public Velmor::Core::ADefinition {
public:
    static void Describe(Engine::TypeBuilder<AMegaPriceDefinition>& type);

    /// A new prize, in progress.
    virtual std::unique_ptr<AMegaPrize> CreatePrize() const = 0;

    /// What it is said to hold; the prize itself decides what it pays.
    std::optional<Velmor::Rewards::RewardAmount> CoinReward() const;

private:
    std::vector<Velmor::Rewards::RewardAmount> rewardAmounts;
};

/// A chest on its way to full. The quest screens claim it once it is.
class AMegaPrize : public Engine::Object {
public:
    Engine::Event<> OnPrizeClaimed;
    Engine::Event<> OnProgressUpdated;

    EQuestMegaPriceState CurrentState() const { return _state; }
    int CurrentProgress() const { return _currentProgress; }
    // Without events, for a prize that is restored.
    void SetState(EQuestMegaPriceState state) { _state = state; }
    void SetProgress(int progress) { _currentProgress = progress; }

    /// One step nearer. The step that fills it is told; those past full are not.
    void ProgressMegaPrize();
    /// Tells that it was claimed, and pays.
    virtual void ClaimMegaPrize() { OnPrizeClaimed(); }

    static QuestSystemRemoteConfigData QuestConfig() { return QuestSystemRemoteConfigParameter::Selected(); }

private:
    EQuestMegaPriceState _state = EQuestMegaPriceState::InProgress;
    int _currentProgress = 0;
};

/// The daily quests' chest: the next locked skin of the progression, or coins once there is none.
class DailyQuestMegaPrize final : public AMegaPrize {
public:
    void ClaimMegaPrize() override;
    Velmor::Rewards::RewardAmount GetMegaPriceCoinReward() const;
};

class DailyQuestMegaPrizeDefinition final : public AMegaPriceDefinition {
public:
    std::unique_ptr<AMegaPrize> CreatePrize() const override { return std::make_unique<DailyQuestMegaPrize>(); }
};

}
