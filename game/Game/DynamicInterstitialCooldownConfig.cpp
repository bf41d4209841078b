/*
 * Supplies interstitial pacing as a remote parameter and finds the entry for a level. The
 * `Describe` functions tie field names to members, `Defaults` fills the test groups, and `Pick`
 * searches one group's list.
 */
#include "game/Game/DynamicInterstitialCooldownConfig.h"

namespace Ostrand::Game {

using namespace Engine;

REMOTE_PARAMETER(DynamicInterstitialCooldownConfig);

void DynamicInterstitialInfo::Describe(TypeBuilder<DynamicInterstitialInfo>& type) {
    type.Field("StartLevelNumber", &DynamicInterstitialInfo::StartLevelNumber)
        .Field("Cooldown", &DynamicInterstitialInfo::Cooldown)
        .Field("ActiveOnFail", &DynamicInterstitialInfo::ActiveOnFail);
}

void DynamicInterstitialInfoList::Describe(TypeBuilder<DynamicInterstitialInfoList>& type) {
    type.Field("CooldownInfos", &DynamicInterstitialInfoList::CooldownInfos);
}

// With starts 1, 10 and 20, level 12 gives the second entry, as 10 <= 12 < 20, and level 25 falls
// through to the last. The pointer leads into `CooldownInfos`, so it holds only until that vector
// changes.
const DynamicInterstitialInfo* DynamicInterstitialInfoList::Pick(int levelNumber) const {
    if (CooldownInfos.empty()) return nullptr;
    for (size_t j = 0; j + 1 < CooldownInfos.size(); ++j)
        if (CooldownInfos[j].StartLevelNumber <= levelNumber && levelNumber < CooldownInfos[j + 1].StartLevelNumber)
            return &CooldownInfos[j];
    // Also for a level below the first start.
    return &CooldownInfos.back();
}

Core::RemoteRules DynamicInterstitialCooldownConfig::Rules() const {
    return {.logName = "DynamicInterstitialCooldDownConfig"};
}

AllTGsDynamicInterstitialData DynamicInterstitialCooldownConfig::Defaults() const {
    AllTGsDynamicInterstitialData values;
    // With a single entry the loop in `Pick` never runs, so this one holds at any level.
    for (DynamicInterstitialInfoList& group : values.TargetGroupInfos)
        group.CooldownInfos = {{DefaultStartLevelNumber, DefaultCooldown, DefaultActiveOnFail}};
    return values;
}

}
