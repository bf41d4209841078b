/*
 * Defines the remotely set switches and starting levels of the challenge feature, with the values
 * a fresh record has. The record is wrapped by AllTGsOf, and that wrapper, not the plain record,
 * is what the remote parameter carries.
 */
#pragma once

#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::ChallengeLevels {

// A default-made record has the feature on from level 26 and early access off; its early access
// level of 13 is filled in even so.
struct ChallengeLevelConfigData {
    static constexpr int DefaultFeatureEnableLevel = 26;
    static constexpr int DefaultEarlyAccessEnableLevel = 13;
    static constexpr bool DefaultIterativeSuperChallengeEnabled = true;

    static void Describe(Engine::TypeBuilder<ChallengeLevelConfigData>& type);

    bool IsFeatureEnabled = true;
    bool IsIntersitialEnabled = true;
    int FeatureEnableLevel = DefaultFeatureEnableLevel; ///< The main level at which they open.
    bool IsEarlyAccessEnabled = false;
    int EarlyAccessEnableLevel = DefaultEarlyAccessEnableLevel;
    bool IsBackButtonEnabled = true;
    bool IsIterativeSuperChallengeEnabled = DefaultIterativeSuperChallengeEnabled;
};

struct AllTGsChallengeLevelConfigData : Core::AllTGsOf<ChallengeLevelConfigData> {};

class ChallengeLevelRemoteConfigParameter final
    : public Core::RemoteParameter<ChallengeLevelRemoteConfigParameter, AllTGsChallengeLevelConfigData> {};

}
