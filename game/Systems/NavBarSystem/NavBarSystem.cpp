/*
 * Answers whether the nav bar is on, from the feature's own config and the remote data together.
 */
#include "game/Systems/NavBarSystem/NavBarSystem.h"

namespace Ostrand::NavBar {

using namespace Engine;

ENGINE_TYPE(NavBarRemoteConfigBus, Core::ARemoteConfigBusOf<NavBarRemoteConfig>);
ENGINE_TYPE(NavBarSystemConfig, Core::FeatureConfig);

REMOTE_PARAMETER(NavBarRemoteConfig);
SYSTEM_CREATOR(NavBarSystemModule, NavBarSystem, NavBarSystemConfig);

void NavBarRemoteData::Describe(TypeBuilder<NavBarRemoteData>& type) {
    type.Field("IsFeatureEnabled", &NavBarRemoteData::IsFeatureEnabled);
}

void NavBarSystemConfig::Describe(TypeBuilder<NavBarSystemConfig>& type) {
    type.Field("remoteConfigBus", &NavBarSystemConfig::remoteConfigBus);
}

bool NavBarSystem::IsEnabled() const {
    // Either switch turns the bar off. The remote one is read only if the feature is enabled, so a
    // disabled feature does not touch the bus here.
    return _config->IsFeatureEnabled() && _config->remoteConfigBus->GetConfigData().Selected().IsFeatureEnabled;
}

}
