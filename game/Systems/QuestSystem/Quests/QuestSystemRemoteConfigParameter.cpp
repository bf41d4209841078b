/*
 * Registers the remote parameter and maps the daily quest numbers to the text keys under which
 * they are read.
 */
#include "game/Systems/QuestSystem/Quests/QuestSystemRemoteConfigParameter.h"

namespace Ostrand::Quests {

using namespace Engine;

REMOTE_PARAMETER(QuestSystemRemoteConfigParameter);

void QuestSystemRemoteConfigData::Describe(TypeBuilder<QuestSystemRemoteConfigData>& type) {
    // Each key binds the raw field, so a 0 for megaRewardMaxProgress is stored as it comes; only
    // the getter lifts it to 1.
    type.Field("isFeatureEnabled", &QuestSystemRemoteConfigData::isFeatureEnabled)
        .Field("featureUnlockLevel", &QuestSystemRemoteConfigData::featureUnlockLevel)
        .Field("megaRewardMaxProgress", &QuestSystemRemoteConfigData::megaRewardMaxProgress)
        .Field("dailyQuestCoinRewardAmount", &QuestSystemRemoteConfigData::dailyQuestCoinRewardAmount)
        .Field("megaPrizeCoinRewardAmount", &QuestSystemRemoteConfigData::megaPrizeCoinRewardAmount);
}

}
