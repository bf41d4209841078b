#pragma once

#include "game/Core/Remote/RemoteParameter.h"

#include <algorithm>

namespace Ostrand::Quests {

/// The daily quests' numbers for one test group.
struct QuestSystemRemoteConfigData {
    static void Describe(Engine::TypeBuilder<QuestSystemRemoteConfigData>& type);

    /// At least 1: a prize that were full at 0 would be claimed again the moment it is replaced.
    int MegaRewardMaxProgress() const { return std::max(megaRewardMaxProgress, 1); }

    bool isFeatureEnabled = true;
    int featureUnlockLevel = 8;           ///< The first main level number on which quests come.
    int megaRewardMaxProgress = 8;        ///< Claimed quests that fill the chest: read `MegaRewardMaxProgress`.
    int dailyQuestCoinRewardAmount = 100; ///< Paid through each reward of a quest, at each claim.
    int megaPrizeCoinRewardAmount = 500;  ///< The chest's coins, once every skin is owned.
};

struct AllTGsQuestSystemRemoteConfigData : Core::AllTGsOf<QuestSystemRemoteConfigData> {};

class QuestSystemRemoteConfigParameter final
    : public Core::RemoteParameter<QuestSystemRemoteConfigParameter, AllTGsQuestSystemRemoteConfigData> {
private:
    Core::RemoteRules Rules() const override { return {.logName = "QuestSystem remote config data"}; }
};

}
